// The least a Qt program does to sit idle with a window out of sight: six buttons in a window
// shown minimized, and the event loop. The floor that the host's idle cost is measured against.

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    for (int i = 0; i < 6; ++i)
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window));
    window.resize(800, 600);
    window.showMinimized();
    return app.exec();
}
