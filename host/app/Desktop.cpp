/*
 * Ties the tray, the reconnector and the notifier to the services and pages. Events from the
 * dial-up service, the records and the pages pass through handlers here to the status bar, the
 * notifier or both. The notifier does not exist until startAfterFirstFrame(), so each handler
 * tests for it first. In the other direction, a note that is activated comes back through
 * openNote(), which brings up the window and the page that belongs to it.
 */
#include "Desktop.h"

#include "ModulePages.h"
#include "Records.h"
#include "connection/ModemController.h"
#include "connection/Reconnector.h"
#include "pages/sms/SmsPage.h"
#include "services/DialupService.h"
#include "services/MainToolbarService.h"
#include "services/StatusBarService.h"
#include "window/ConnectionIndicator.h"
#include "window/MainWindow.h"
#include "window/ModulePage.h"
#include "window/TrayIcon.h"

#include <SystemBackend.h>
#include <UsageAllowance.h>
#include <UsageRecorder.h>
#include <UsageStore.h>

#include <QStackedWidget>

using Module = ModuleCatalog::Module;
using Topic = DesktopNotifier::Topic;

Desktop::Desktop(MainWindow* window, MainToolbarService* toolbar, StatusBarService* statusBar,
    DialupService* dialup, ModemController* modem, Records* records, ModulePages* pages,
    QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_toolbar(toolbar)
    , m_statusBar(statusBar)
    , m_dialup(dialup)
    , m_modem(modem)
    , m_records(records)
    , m_pages(pages)
    , m_reconnector(std::make_unique<Reconnector>(dialup))
{
    // The stored settings count from the start; later changes arrive through
    // reconnectSettingsChanged below.
    m_reconnector->setSettings(Reconnector::loadSettings());
    // Answers with the reason not to connect, or with an empty string: at 99 percent used it is
    // empty, at 100 or more it is the text. Usage is looked up under the key of the modem in use,
    // so simulated traffic is not held against the system's allowance. The test is made anew at
    // each call, with the current date.
    m_reconnector->setBarrier([this]() -> QString {
        UsageAllowance* allowance = m_records ? m_records->allowance() : nullptr;
        if (allowance
            && allowance->percentUsed(m_dialup->usesSimulation()
                       ? QLatin1String(UsageStore::Simulated)
                       : QLatin1String(UsageStore::System),
                   QDate::currentDate())
                >= 100)
            return tr("the data allowance for this period is used up.");
        return QString();
    });
    connect(m_reconnector.get(), &Reconnector::said, statusBar, &StatusBarService::showMessage);
    connect(pages, &ModulePages::reconnectSettingsChanged, m_reconnector.get(),
        &Reconnector::setSettings);
    // The status bar gets a general sentence when no reason is given, while the notifier gets the
    // reason as it came, even empty. Before the first frame the status bar alone tells of the
    // loss.
    connect(dialup, &DialupService::linkLost, this, [this](const QString& reason) {
        m_statusBar->showMessage(reason.isEmpty() ? tr("The connection was lost.") : reason);
        if (m_notifier)
            m_notifier->notifyLinkLost(reason);
    });
    connect(dialup, &DialupService::unlockRequired, this, [this](ModemBackend::Unlock kind) {
        if (m_notifier)
            m_notifier->notifySimLocked(kind);
    });
    connect(records, &Records::allowanceWarning, this, [this](const QString& text) {
        if (m_notifier)
            m_notifier->notifyAllowance(text);
    });
    connect(pages, &ModulePages::messageReceived, this,
        [this](const QString& id, const QString& sender, const QString& text) {
            if (m_notifier)
                m_notifier->notifyMessage(id, sender, text);
        });

    m_tray = std::make_unique<TrayIcon>(dialup, window);
    connect(pages, &ModulePages::unreadCountChanged, m_tray.get(), &TrayIcon::setUnreadCount);
    connect(m_tray.get(), &TrayIcon::messagesRequested, this,
        [this] { m_toolbar->showModule(Module::Sms); });
    connect(m_tray.get(), &TrayIcon::windowShownChanged, this, &Desktop::followWindowShown);
    connect(m_tray.get(), &TrayIcon::keptRunning, statusBar, &StatusBarService::showMessage);
}

Desktop::~Desktop()
{
    // The handlers connected in the constructor stay connected until the QObject base is
    // destroyed. reset() leaves a null pointer for them to test, so a signal sent while the
    // reconnector goes produces no note.
    m_notifier.reset();
    m_reconnector.reset();
}

void Desktop::startAfterFirstFrame()
{
    // A second call keeps the notifier there is, and with it the single connection to openNote().
    if (!m_notifier) {
        m_notifier = std::make_unique<DesktopNotifier>();
        m_notifier->setShownInWindow([this](Topic topic) { return isShownInWindow(topic); });
        connect(m_notifier.get(), &DesktopNotifier::activated, this, &Desktop::openNote);
    }
    startConnecting();
}

void Desktop::startConnecting()
{
    // Connecting at the start waits until the modem in use is known: the system's once it has
    // looked for its modem.
    if (m_modem->choice() == ModemSettings::Choice::Simulated) {
        m_reconnector->start();
        return;
    }
    connect(m_modem, &ModemController::systemBackendChanged, m_reconnector.get(),
        [this](SystemBackend* system) {
            // Queued, so that start() runs in a later turn of the event loop, after the backend
            // has returned from emitting the signal. With the reconnector as context, both
            // connections end when it does.
            connect(system, &SystemBackend::settled, m_reconnector.get(), &Reconnector::start,
                Qt::QueuedConnection);
        });
}

void Desktop::followWindowShown(bool shown)
{
    // Else only as often as the usage record needs it.
    m_dialup->setTrafficInterval(shown ? 1000 : UsageRecorder::DefaultInterval);
    // The indicator is looked up in the window at each call, and without one only the traffic
    // interval changes.
    if (auto* indicator = m_window->findChild<ConnectionIndicator*>())
        indicator->setShown(shown);
}

bool Desktop::isShownInWindow(Topic topic) const
{
    // Being visible is not enough: a window that lies behind another program's is not active, and
    // so counts as not showing anything.
    if (!m_window || !m_window->isVisible() || m_window->isMinimized()
        || !m_window->isActiveWindow())
        return false;
    // A message or allowance counts as shown only while its own page is the current one; with the
    // SMS page in view, Message gives true and Allowance false.
    const QWidget* current = m_window->stack()->currentWidget();
    switch (topic) {
    case Topic::Message:
        return current == m_toolbar->page(Module::Sms);
    case Topic::Allowance:
        return current == m_toolbar->page(Module::Charge);
    case Topic::LinkLost:
    case Topic::SimLocked:
        // The toolbar's indicator and the PIN dialog show them on every page.
        return true;
    }
    return false;
}

void Desktop::openNote(Topic topic, const QString& target)
{
    // Comes first for every topic, since changing the page of a hidden or minimized window would
    // show the user nothing.
    TrayIcon::bringToFront(m_window);
    switch (topic) {
    case Topic::Message:
        // The page is brought into view before the message is opened in it. Only this topic uses
        // target.
        m_toolbar->showModule(Module::Sms);
        m_pages->sms()->open(target);
        break;
    case Topic::Allowance:
        m_toolbar->showModule(Module::Charge);
        break;
    // These have no page of their own, so the window in front is enough.
    case Topic::LinkLost:
    case Topic::SimLocked:
        break;
    }
}
