/*
 * Builds the window's menus, toolbar and page stack and turns presses into signals for the host.
 * State comes back through the setters, which change check marks, texts and enabling without
 * emitting those request signals. The constructor creates menus and most actions without texts;
 * retranslate() supplies them and can run again after a change of language. Module entries and the
 * connection indicator are added from outside, after which keepToolBarWhole() derives the smallest
 * width of the window.
 */
#include "MainWindow.h"

#include "window/ModulePage.h"

#include "panel/PanelPage.h"
#include "process/LanguageManager.h"
#include "window/ConnectionIndicator.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

// Members are initialized in the order of their declaration, so m_stack exists before the panel
// page takes it as parent, and the menus appear in the bar in the order File, Connection, View,
// Language, Help.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_stack(new QStackedWidget(this))
    , m_panelPage(new PanelPage(m_stack))
    , m_toolBar(new QToolBar(this))
    , m_fileMenu(menuBar()->addMenu(QString()))
    , m_connectionMenu(menuBar()->addMenu(QString()))
    , m_viewMenu(menuBar()->addMenu(QString()))
    , m_languageMenu(menuBar()->addMenu(QString()))
    , m_helpMenu(menuBar()->addMenu(QString()))
    , m_quitAction(new QAction(this))
    , m_connectAction(new QAction(this))
    , m_homeAction(new QAction(this))
    , m_statusBarAction(new QAction(this))
    , m_aboutAction(new QAction(this))
    , m_languageGroup(new QActionGroup(this))
    , m_modemMenu(new QMenu(this))
    , m_modemGroup(new QActionGroup(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    // The theme's icon where the desktop has one, so that window list and menu entry agree.
    setWindowIcon(QIcon::fromTheme(
        QStringLiteral(DIALHARBOR_APP_ID), QIcon(QStringLiteral(":/dialharbor/app-icon.svg"))));
    m_stack->setObjectName(QStringLiteral("mainView"));
    m_stack->addWidget(m_panelPage);
    setCentralWidget(m_stack);

    m_toolBar->setObjectName(QStringLiteral("mainToolbar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // QMainWindow offers this action in its context menu; hidden, it leaves no way there to switch
    // the toolbar off.
    m_toolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_connectionMenu->setObjectName(QStringLiteral("connectionMenu"));
    m_viewMenu->setObjectName(QStringLiteral("viewMenu"));
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));

    m_quitAction->setObjectName(QStringLiteral("quitAction"));
    m_quitAction->setShortcut(QKeySequence::Quit);
    m_quitAction->setMenuRole(QAction::QuitRole);
    connect(m_quitAction, &QAction::triggered, this, &MainWindow::quitRequested);
    m_fileMenu->addAction(m_quitAction);

    m_connectAction->setObjectName(QStringLiteral("connectAction"));
    m_connectAction->setShortcut(Qt::CTRL | Qt::Key_Return);
    // The state is read at the moment of the press. With the link up a press also emits
    // connectRequested, so the receiver has to tell dialling from hanging up by the state. While
    // disconnecting, the action is disabled and emits nothing.
    connect(m_connectAction, &QAction::triggered, this, [this] {
        if (m_connectionState == ModemBackend::State::Connecting)
            emit cancelConnectRequested();
        else
            emit connectRequested();
    });
    m_connectionMenu->addAction(m_connectAction);

    m_homeAction->setObjectName(QStringLiteral("homeAction"));
    m_homeAction->setCheckable(true);
    m_homeAction->setShortcut(Qt::ALT | Qt::Key_Home);
    connect(m_homeAction, &QAction::triggered, this, &MainWindow::homeRequested);
    m_toolBar->addAction(m_homeAction);
    m_toolBar->addSeparator();
    m_viewMenu->addAction(m_homeAction);

    m_statusBarAction->setObjectName(QStringLiteral("statusBarAction"));
    m_statusBarAction->setCheckable(true);
    m_statusBarAction->setChecked(true);
    // Uses triggered rather than toggled, so that a press reports the new check state but
    // setStatusBarShown does not send a request back.
    connect(m_statusBarAction, &QAction::triggered, this, &MainWindow::statusBarRequested);
    m_viewMenu->addAction(m_statusBarAction);

    m_modemMenu->setObjectName(QStringLiteral("modemMenu"));
    m_viewMenu->addSeparator();
    m_viewMenu->addMenu(m_modemMenu);
    for (ModemSettings::Choice choice : { ModemSettings::Choice::Auto,
             ModemSettings::Choice::Simulated, ModemSettings::Choice::System }) {
        QAction* action = m_modemMenu->addAction(QString());
        action->setObjectName(QStringLiteral("modemAction_") + ModemSettings::name(choice));
        action->setCheckable(true);
        // The choice is kept as a number in the action's data; modemAction finds the entry by it
        // and retranslate gets the title from it.
        action->setData(int(choice));
        // An action group is exclusive by default, so checking one modem entry clears the others.
        m_modemGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice] { emit modemRequested(choice); });
    }

    m_languageGroup->setExclusive(true);
    const QVector<LanguageManager::Language> languages = LanguageManager::languages();
    for (const LanguageManager::Language& language : languages) {
        // A language is listed under its own name, which is why retranslate leaves these entries
        // alone.
        QAction* action = m_languageMenu->addAction(language.nativeName);
        action->setObjectName(QStringLiteral("languageAction_") + language.code);
        action->setData(language.code);
        action->setCheckable(true);
        m_languageGroup->addAction(action);
        // The lambda outlives the list of languages, so it captures a copy of the code instead of
        // a reference into the list.
        const QString code = language.code;
        connect(action, &QAction::triggered, this, [this, code] { emit languageRequested(code); });
    }

    // The help pop-up's entries go in front of this separator (HelpMenuActions).
    m_aboutAction->setObjectName(QStringLiteral("aboutAction"));
    m_aboutAction->setMenuRole(QAction::AboutRole);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_aboutAction);

    statusBar()->setObjectName(QStringLiteral("statusBar"));
    connect(m_stack, &QStackedWidget::currentChanged, this, &MainWindow::updateHomeCheck);
    // The panel page became current when it was added to the stack, before the signal was
    // connected, so the first check mark has to be set by hand.
    updateHomeCheck();

    resize(defaultSize());
    retranslate();
}

QString MainWindow::connectText(ModemBackend::State state)
{
    // There is no default label, so compilers that warn about unhandled enumerators can point here
    // when a state is added. Disconnecting leaves the switch and shows the indicator's wording, as
    // there is nothing a press could do.
    switch (state) {
    case ModemBackend::State::Disconnected:
        return tr("&Connect");
    case ModemBackend::State::Connected:
        return tr("&Disconnect");
    case ModemBackend::State::Connecting:
        // A press gives the attempt up.
        return tr("&Cancel connecting");
    case ModemBackend::State::Disconnecting:
        break;
    }
    return ConnectionIndicator::step(state);
}

QSize MainWindow::defaultSize()
{
    return QSize(760, 560);
}

QAction* MainWindow::languageAction(const QString& code) const
{
    const QList<QAction*> actions = m_languageGroup->actions();
    for (QAction* action : actions) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

// Both insertions go directly in front of the status bar entry, which gives Home, the modules, a
// separator, Status bar. A second call would put its entries behind the first separator and add
// another.
void MainWindow::addModuleActions(const QList<QAction*>& actions)
{
    m_viewMenu->insertActions(m_statusBarAction, actions);
    m_viewMenu->insertSeparator(m_statusBarAction);
}

// Call this once the toolbar has its other entries: what is added later lands to the right of the
// indicator and misses the focus policy set here.
void MainWindow::setConnectionIndicator(QWidget* indicator)
{
    auto* gap = new QWidget(m_toolBar);
    // The empty widget takes all spare width and so pushes the indicator to the right edge.
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(gap);
    m_toolBar->addWidget(indicator);
    // Tool buttons take no focus by default, which leaves a keyboard user only the shortcuts.
    const QList<QAction*> actions = m_toolBar->actions();
    for (QAction* action : actions) {
        // Separators and the added widgets are not tool buttons; the cast gives null for them and
        // they keep their own focus policy.
        if (auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(action)))
            button->setFocusPolicy(Qt::TabFocus);
    }
    keepToolBarWhole();
}

// A narrower window would fold the toolbar's last entries, the indicator among them, into its
// extension menu, or make a module page scroll sideways with its buttons cut at the right.
void MainWindow::keepToolBarWhole()
{
    // Starts from the toolbar and grows to the widest scroll area found. With a toolbar of 500,
    // content of at least 600, a frame of 1, margins of 24 on each side and a scroll bar of 16,
    // the area needs 600 + 2 + 48 + 16 = 666, which becomes the minimum.
    int width = m_toolBar->sizeHint().width();
    for (ModulePage* page :
        m_stack->findChildren<ModulePage*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QMargins margins = page->layout() ? page->layout()->contentsMargins() : QMargins();
        const auto areas = page->findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        for (QScrollArea* area : areas) {
            // An area without a widget has no content to measure. A page that builds its content
            // on first showing likewise adds nothing until this method runs after that.
            if (area->widget())
                width = qMax(width,
                    area->widget()->minimumSizeHint().width() + 2 * area->frameWidth()
                        + margins.left()
                        + margins.right()
                        // A short window scrolls the page up and down, beside its bar.
                        + area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area));
        }
    }
    // Replaces the earlier minimum, so the limit can also shrink, for example when a new language
    // has shorter texts.
    setMinimumWidth(width);
}

void MainWindow::setConnectionState(ModemBackend::State state)
{
    m_connectionState = state;
    updateConnectAction();
}

void MainWindow::setCurrentLanguage(const QString& code)
{
    // setChecked does not emit triggered, so no languageRequested follows. For an unknown code the
    // previous check mark stays.
    if (QAction* action = languageAction(code))
        action->setChecked(true);
}

QAction* MainWindow::modemAction(ModemSettings::Choice choice) const
{
    const QList<QAction*> actions = m_modemGroup->actions();
    for (QAction* action : actions) {
        if (action->data().toInt() == int(choice))
            return action;
    }
    return nullptr;
}

void MainWindow::setCurrentModem(ModemSettings::Choice choice)
{
    if (QAction* action = modemAction(choice))
        action->setChecked(true);
}

void MainWindow::setModemChoiceEnabled(bool enabled)
{
    // Disables the entries of the group, not the submenu, which can still be opened to see the
    // current choice.
    m_modemGroup->setEnabled(enabled);
}

void MainWindow::setStatusBarShown(bool shown)
{
    m_statusBarAction->setChecked(shown);
}

QString MainWindow::productName()
{
    return tr("DialHarbor");
}

// Does not adjust the window's minimum width; keepToolBarWhole has to be called once the toolbar's
// texts have all changed.
void MainWindow::retranslate()
{
    setWindowTitle(productName());
    m_toolBar->setWindowTitle(tr("Main toolbar"));
    m_fileMenu->setTitle(tr("&File"));
    m_connectionMenu->setTitle(tr("&Connection"));
    m_viewMenu->setTitle(tr("&View"));
    m_languageMenu->setTitle(tr("&Language"));
    m_helpMenu->setTitle(tr("&Help"));
    m_quitAction->setText(tr("&Quit"));
    m_homeAction->setText(tr("Home"));
    m_homeAction->setToolTip(tr("Back to the main panel"));
    m_statusBarAction->setText(tr("&Status bar"));
    m_modemMenu->setTitle(tr("&Modem"));
    const QList<QAction*> modemActions = m_modemGroup->actions();
    for (QAction* action : modemActions)
        action->setText(ModemSettings::title(ModemSettings::Choice(action->data().toInt())));
    updateConnectAction();
    m_aboutAction->setText(tr("&About DialHarbor"));
}

void MainWindow::showAbout()
{
    // The box shows this text as HTML, so the version is escaped before it is put in.
    QMessageBox::about(this, tr("About DialHarbor"),
        tr("<p><b>DialHarbor</b> %1</p><p>A connection manager for 3G modems, built around its "
           "main panel plugin.</p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped()));
}

// While connecting a press gives up; while disconnecting it would be ignored, so the entry says
// what is happening.
void MainWindow::updateConnectAction()
{
    m_connectAction->setText(connectText(m_connectionState));
    // Disabling the action also switches off its shortcut, so Ctrl+Return has no effect until the
    // link is down.
    m_connectAction->setEnabled(m_connectionState != ModemBackend::State::Disconnecting);
}

void MainWindow::updateHomeCheck()
{
    // Runs on each change of the stack's current page, so Home is also cleared when a module page
    // is opened by other means than the toolbar.
    m_homeAction->setChecked(m_stack->currentWidget() == m_panelPage);
}
