// The least a Qt program does to put six buttons on the screen and take a picture of them: the
// floor that the host's screenshot mode is measured against.

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_minimal_window FILE.png\n");
        return 2;
    }

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    for (int i = 0; i < 6; ++i)
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window));
    window.resize(800, 600);
    window.show();
    // The same rounds of posted events as the host's screenshot mode before it grabs.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
