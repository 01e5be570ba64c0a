// The host's first frame built by hand: a main window with the same menus and entries, the
// toolbar with its module entries and connection state, the status bar, the mark and the six
// pictured buttons of the panel, linked against the same Qt modules, painted and grabbed as
// the host's screenshot mode does. None of the host's own work: no plugin, no translations, no
// services, no settings, no records.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QToolBar>
#include <QVBoxLayout>

// Linked as the host is, though the frame needs neither.
#include <QDBusConnection>
#include <QSqlDatabase>

#include <cstdio>
#include <utility>

namespace {

QAction* entry(QMenu* menu, const char* text)
{
    return menu->addAction(QString::fromUtf8(text));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_like_window FILE.png\n");
        return 2;
    }
    // The modules the host links, referred to so that the linker keeps them, never called.
    const void* volatile linked[] = { reinterpret_cast<const void*>(&QSqlDatabase::drivers),
        reinterpret_cast<const void*>(&QDBusConnection::sessionBus) };
    (void)linked;
    Q_INIT_RESOURCE(like_window);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("DialHarbor"));
    window.setWindowIcon(QIcon(QStringLiteral(":/dialharbor/app-icon.svg")));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    entry(file, "&Quit")->setShortcut(QKeySequence::Quit);
    QMenu* connection = window.menuBar()->addMenu(QStringLiteral("&Connection"));
    entry(connection, "&Connect")->setShortcut(Qt::CTRL | Qt::Key_Return);
    QMenu* view = window.menuBar()->addMenu(QStringLiteral("&View"));
    QAction* home = entry(view, "Home");
    home->setCheckable(true);
    home->setChecked(true);
    QList<QAction*> modules;
    for (const char* title : { "SMS", "Phonebook", "Charge", "Settings" }) {
        modules.append(entry(view, title));
        modules.last()->setCheckable(true);
    }
    view->addSeparator();
    QAction* statusBarShown = entry(view, "&Status bar");
    statusBarShown->setCheckable(true);
    view->addSeparator();
    QMenu* modem = view->addMenu(QStringLiteral("&Modem"));
    auto* modems = new QActionGroup(&window);
    for (const char* title : { "&Automatic", "&Demo modem", "&System modem" }) {
        QAction* action = entry(modem, title);
        action->setCheckable(true);
        modems->addAction(action);
    }
    QMenu* language = window.menuBar()->addMenu(QStringLiteral("&Language"));
    auto* languages = new QActionGroup(&window);
    for (const char* title : { "English", "Deutsch", "Français" }) {
        QAction* action = entry(language, title);
        action->setCheckable(true);
        languages->addAction(action);
    }
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    entry(help, "Help topics")->setShortcut(QKeySequence::HelpContents);
    help->addSeparator();
    entry(help, "Harbor Mobile home page");
    entry(help, "Online shop");
    help->addSeparator();
    entry(help, "Check for updates");
    entry(help, "Update settings");
    help->addSeparator();
    entry(help, "&About DialHarbor");

    QToolBar* toolBar = window.addToolBar(QStringLiteral("Main toolbar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addAction(home);
    toolBar->addSeparator();
    toolBar->addActions(modules);
    auto* gap = new QWidget(toolBar);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(gap);
    auto* state = new QLabel(QStringLiteral("Disconnected"), toolBar);
    QFont bold = state->font();
    bold.setBold(true);
    state->setFont(bold);
    toolBar->addWidget(state);
    // Shown on the module pages; the first frame is the panel's.
    window.statusBar()->hide();

    auto* panel = new QWidget(&window);
    auto* layout = new QHBoxLayout(panel);
    auto* mark = new QLabel(panel);
    QSvgRenderer logo(QStringLiteral(":/dialharbor/logo.svg"));
    QPixmap picture(logo.defaultSize());
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        logo.render(&painter);
    }
    mark->setPixmap(picture);
    mark->setAlignment(Qt::AlignCenter);
    layout->addWidget(mark, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    const std::pair<const char*, const char*> panelButtons[]
        = { { "Connect", "dialup" }, { "SMS", "sms" }, { "Phonebook", "phonebook" },
              { "Charge", "charge" }, { "Settings", "settings" }, { "Help", "help" } };
    for (const auto& [title, picture] : panelButtons) {
        auto* button = new QPushButton(
            QIcon(QStringLiteral(":/dialharbor/icons/%1.svg").arg(QLatin1String(picture))),
            QString::fromUtf8(title), panel);
        button->setFont(bold);
        button->setIconSize(QSize(20, 20));
        button->setMinimumSize(240, 42);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons, 1);
    window.setCentralWidget(panel);

    window.resize(760, 560);
    window.show();
    // The same rounds of posted events as the host's screenshot mode before it grabs.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
