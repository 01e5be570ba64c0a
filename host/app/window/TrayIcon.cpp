/*
 * Puts a state icon with a menu into the system tray and lets it stand in for a hidden window. The
 * modem's signals, the window's events seen by the event filter and the unread count all lead to
 * retranslate() or update(), which work out captions, icon and tool tip afresh from the current
 * state. The menu exists from construction on, but the tray icon only from the first show() that
 * finds a tray, so m_tray may be null until then. Quitting and reading messages are only
 * signalled.
 */
#include "TrayIcon.h"

#include "ConnectionStatusLabel.h"
#include "MainWindow.h"
#include "OutsideText.h"

#include <Settings.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {

QColor markColor(ModemBackend::State state)
{
    switch (state) {
    case ModemBackend::State::Connected:
        return QColor(0x2e, 0x9e, 0x44);
    case ModemBackend::State::Connecting:
    case ModemBackend::State::Disconnecting:
        return QColor(0xe0, 0xa0, 0x00);
    case ModemBackend::State::Disconnected:
        break;
    }
    // Grey for Disconnected, and for a value that the switch does not name.
    return QColor(0x8a, 0x8a, 0x8a);
}

} // namespace

// m_menu is declared before m_windowAction, so the menu exists when the initialiser list adds its
// first action. The other actions wait for the body, which puts the separators between them.
TrayIcon::TrayIcon(ActiveModem* dialup, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_dialup(dialup)
    , m_window(window)
    , m_available(&QSystemTrayIcon::isSystemTrayAvailable)
    , m_menu(std::make_unique<QMenu>())
    , m_windowAction(m_menu->addAction(QString()))
    , m_connect(nullptr)
    , m_messages(nullptr)
    , m_quit(nullptr)
{
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_windowAction->setObjectName(QStringLiteral("trayWindowAction"));
    m_menu->addSeparator();
    m_connect = m_menu->addAction(QString());
    m_connect->setObjectName(QStringLiteral("trayConnectAction"));
    m_messages = m_menu->addAction(QString());
    m_messages->setObjectName(QStringLiteral("trayMessagesAction"));
    m_menu->addSeparator();
    m_quit = m_menu->addAction(QString());
    m_quit->setObjectName(QStringLiteral("trayQuitAction"));

    connect(m_windowAction, &QAction::triggered, this, &TrayIcon::toggleWindow);
    connect(m_connect, &QAction::triggered, this, [this] {
        if (!m_dialup)
            return;
        // The same test picks the entry's caption in update(), so a click does what the caption
        // says.
        if (m_dialup->canCancel())
            m_dialup->cancelConnecting();
        else
            m_dialup->toggleLink();
    });
    connect(m_messages, &QAction::triggered, this, [this] {
        showWindow();
        emit messagesRequested();
    });
    connect(m_quit, &QAction::triggered, this, [this] {
        // Set before the signal, so that a close made in answer to it passes the event filter
        // instead of hiding the window.
        allowClose();
        emit quitRequested();
    });
    if (dialup) {
        connect(dialup, &ActiveModem::stateChanged, this, &TrayIcon::update);
        connect(dialup, &ActiveModem::backendChanged, this, &TrayIcon::update);
    }
    // The window's events reach eventFilter() before the window itself from here on.
    if (window)
        window->installEventFilter(this);
    retranslate();
}

TrayIcon::~TrayIcon()
{
    // The menu goes after the entry that shows it.
    m_tray.reset();
}

bool TrayIcon::show()
{
    if (!m_available())
        return false;
    if (!m_tray) {
        m_tray = std::make_unique<QSystemTrayIcon>();
        m_tray->setContextMenu(m_menu.get());
        connect(m_tray.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    toggleWindow();
            });
        // Earlier calls of update() passed over the icon, as m_tray was still null.
        update();
    }
    m_tray->show();
    // The window's close only hides it now; Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    return true;
}

bool TrayIcon::isShown() const
{
    // The tray is asked for again each time, since it can go away while the icon still counts as
    // visible.
    return m_tray && m_tray->isVisible() && m_available();
}

void TrayIcon::setUnreadCount(int count)
{
    m_unread = qMax(0, count);
    retranslate();
}

QString TrayIcon::toolTip() const
{
    if (!m_dialup)
        return tr("DialHarbor");
    // Without the traffic, which the tool tip would have to follow every second.
    const QString state = m_dialup->state() == ActiveModem::State::Connected
        ? tr("Connected")
        : ConnectionStatusLabel::describeState(*m_dialup);
    return tr("DialHarbor") + QLatin1Char('\n') + ConnectionStatusLabel::describe(*m_dialup, state);
}

QIcon TrayIcon::icon(ModemBackend::State state)
{
    const QIcon base(QStringLiteral(":/dialharbor/app-icon.svg"));
    QIcon icon;
    for (const int size : { 16, 22, 24, 32, 48, 64 }) {
        QPixmap pixmap = base.pixmap(QSize(size, size));
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The mark takes the lower right quarter: at size 32 its diameter is 16, its square starts
        // at (16, 16) and its white outline is 2 wide. At size 16 the outline is 1, the least
        // used.
        const qreal diameter = size * 0.5;
        const QRectF mark(size - diameter, size - diameter, diameter, diameter);
        painter.setPen(QPen(Qt::white, qMax(1.0, size / 16.0)));
        painter.setBrush(markColor(state));
        painter.drawEllipse(mark.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void TrayIcon::toggleWindow()
{
    if (!m_window)
        return;
    // Qt counts a minimized window as visible, so that is tested separately; a click then restores
    // it rather than hiding it.
    if (m_window->isVisible() && !m_window->isMinimized())
        m_window->hide();
    else
        showWindow();
    retranslate();
}

void TrayIcon::retranslate()
{
    const bool shown = m_window && m_window->isVisible() && !m_window->isMinimized();
    m_windowAction->setText(shown ? tr("&Hide DialHarbor") : tr("&Show DialHarbor"));
    m_messages->setText(
        m_unread > 0 ? tr("&Messages (%n unread)", nullptr, m_unread) : tr("&Messages"));
    m_quit->setText(MainWindow::tr("&Quit"));
    update();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        retranslate();
        emit windowShownChanged(m_window->isVisible() && !m_window->isMinimized());
        break;
    case QEvent::Close:
        if (m_quitting)
            break;
        if (!isShown()) {
            // The tray went away after it took the window's place: closing ends the program.
            if (!QApplication::quitOnLastWindowClosed())
                emit quitRequested();
            break;
        }
        // Ignoring the event keeps the window from closing, and returning true keeps the event
        // from the window's own handler. hide() sends a Hide event through this filter, so
        // windowShownChanged() is emitted before keptRunning().
        event->ignore();
        m_window->hide();
        sayKeptRunning();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Relies on the caller having seen isShown() true, which means that m_tray is not null.
void TrayIcon::sayKeptRunning()
{
    // Said once for good: the user knows from then on where the program went.
    const QString said = Settings::key(Settings::Key::KeptRunningSaid);
    QSettings file = Settings::hostFile();
    if (file.value(said, false).toBool())
        return;
    file.setValue(said, true);
    const QString text
        = tr("DialHarbor keeps running in the tray. Choose Quit in its menu to end it.");
    m_tray->showMessage(tr("DialHarbor"), text, m_tray->icon());
    emit keptRunning(text);
}

void TrayIcon::update()
{
    if (!m_dialup)
        return;
    const ActiveModem::State state = m_dialup->state();
    m_connect->setText(m_dialup->canCancel() ? tr("C&ancel") : MainWindow::connectText(state));
    // While connecting or disconnecting, the entry is greyed out unless the attempt can be
    // cancelled.
    m_connect->setEnabled(state == ActiveModem::State::Disconnected
        || state == ActiveModem::State::Connected || m_dialup->canCancel());
    if (m_tray) {
        m_tray->setIcon(icon(state));
        // The operator's name comes from the network.
        m_tray->setToolTip(OutsideText::toolTip(toolTip()));
    }
}

void TrayIcon::showWindow()
{
    bringToFront(m_window);
}

void TrayIcon::bringToFront(QWidget* window)
{
    if (!window)
        return;
    window->show();
    // Clears the minimized bit alone, so a window that was maximized before comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}
