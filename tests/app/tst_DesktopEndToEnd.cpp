/*
 * Runs the host inside the test process against a mocked desktop and checks both sides: the host's
 * own objects and what reaches the session bus. One SessionBus serves all tests, while each test
 * makes its Host with startHost and cleanup destroys it. Notes and tray items can therefore remain
 * from earlier tests, and counts are compared with one taken beforehand. For the tray menu the
 * path leads from the watcher's item to its menu path and then to the menu's entries, through
 * call(), which keeps the event loop running.
 */
#include "Desktop.h"
#include "Host.h"
#include "ModulePages.h"
#include "connection/Reconnector.h"
#include "pages/sms/SmsPage.h"
#include "services/DialupService.h"
#include "services/MainToolbarService.h"
#include "window/DesktopNotifier.h"
#include "window/MainWindow.h"
#include "window/TrayIcon.h"
#include <UsageRecorder.h>

#include "SessionBus.h"

#include <Database.h>
#include <Settings.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTreeView>
#include <SimulatedBackend.h>
#include <SimulatedMessaging.h>

#include <QtTest>

#include <memory>

namespace {

const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

// One entry of a menu as com.canonical.dbusmenu lays it out, with its label's mnemonic
// marks taken out.
struct MenuEntry {
    // 0 is the root of the menu, which readLayout leaves out of its list, so an entry with this
    // default can also stand for "not found".
    int id = 0;
    QString label;
    bool enabled = true;
};

// Reads one node, its id, its properties and an array of children, and then the children in the
// same way. Parents come before their children and siblings keep their order: a root 0 holding 1
// and 2 gives 1, 2. Reading moves the argument's position on, so the steps must follow the order
// of the fields.
void readLayout(const QDBusArgument& layout, QList<MenuEntry>& entries)
{
    MenuEntry entry;
    QVariantMap properties;
    layout.beginStructure();
    layout >> entry.id >> properties;
    entry.label = properties.value(QStringLiteral("label")).toString().remove(QLatin1Char('_'));
    // The protocol leaves out properties that have their default value, so a missing "enabled"
    // means true.
    entry.enabled = properties.value(QStringLiteral("enabled"), true).toBool();
    if (entry.id != 0)
        entries.append(entry);
    layout.beginArray();
    while (!layout.atEnd()) {
        // A child arrives wrapped in a variant, and its structure is still unread inside it, as a
        // QDBusArgument of its own.
        QDBusVariant child;
        layout >> child;
        readLayout(child.variant().value<QDBusArgument>(), entries);
    }
    layout.endArray();
    layout.endStructure();
}

// The reconnecting's clock, moved on by the test.
class ManualClock : public Reconnector::Clock {
public:
    // The delay is ignored: what is due waits until the test calls fire().
    void start(int, std::function<void()> due) override { m_due = std::move(due); }
    void stop() override { m_due = nullptr; }
    bool isWaiting() const { return bool(m_due); }
    // m_due is emptied before the call, so a new start() made from within it is kept. Something
    // must be waiting, since calling an empty function throws.
    void fire() { std::exchange(m_due, nullptr)(); }

private:
    std::function<void()> m_due;
};

} // namespace

// The host on a real X server, on a session bus where a panel's tray (a StatusNotifierWatcher)
// and the notification service are mocked: it lives in the tray, a message that arrives while
// the window is hidden is one note whose action opens it, a dropped link comes back by itself.
class tst_DesktopEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void messageWhileInTheTray();
    void droppedLinkComesBack();
    void trafficReadOnlyWhileShown();
    void trayMenuOverTheBus();

private:
    void startHost();
    // The menu that the panel reads from the tray's entry over the bus.
    QList<MenuEntry> trayMenu();
    // True means that the call was answered; whether the entry did its work is for the caller to
    // check.
    bool clickTrayMenu(int id);
    // The entry is served in this process: a call waits with the event loop running.
    QDBusMessage call(const QDBusMessage& message);
    // trayMenuOverTheBus fills in both before it uses trayMenu() and clickTrayMenu(), which send
    // their calls there.
    QString m_menuService;
    QString m_menuPath;

    // Declared before m_host and so destroyed after it: the bus outlives the host that talks to
    // it.
    std::unique_ptr<SessionBus> m_session;
    std::unique_ptr<Host> m_host;
};

void tst_DesktopEndToEnd::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
        "runs under a real X server (xvfb-run), not on the offscreen platform");
    m_session = std::make_unique<SessionBus>(SessionBus::Daemon::Given);
    QVERIFY2(m_session->error().isEmpty(), qPrintable(m_session->error()));
    // Both mocks are up before a host starts, so it finds a tray and a notification service.
    QVERIFY(m_session->startTrayWatcher());
    QVERIFY(m_session->startNotifications());
    // From here on QStandardPaths answers with its test locations, before init() removes the
    // database and clears the settings.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_DesktopEndToEnd::init()
{
    // cleanup() has destroyed the previous host by now, so the next one starts with a new database
    // and default settings.
    QFile::remove(Database::defaultFileName());
    Settings::hostFile().clear();
}

void tst_DesktopEndToEnd::cleanup()
{
    m_host.reset();
}

void tst_DesktopEndToEnd::startHost()
{
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.language = QStringLiteral("en");
    options.modem = QStringLiteral("simulated");
    options.stepInterval = 0;
    m_host = std::make_unique<Host>(options);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
    // The notifier is not there at once. Waiting for it keeps a test from causing an event before
    // anything can turn it into a note.
    QTRY_VERIFY(m_host->desktop()->notifier());
}

void tst_DesktopEndToEnd::messageWhileInTheTray()
{
    startHost();
    // The entry is in the panel's tray, over D-Bus.
    QVERIFY(m_host->desktop()->tray()->isShown());
    QTRY_COMPARE(m_session->trayItems().size(), 1);

    MainWindow* window = m_host->window();
    // close() gives false because the window refuses to close: it hides, and the program lives on
    // in the tray.
    QVERIFY(!window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(m_host->desktop()->tray()->isShown());

    const int before = m_session->notifications().size();
    m_host->dialup()->simulation()->simulatedMessaging()->receive(
        QStringLiteral("+4915112345"), QStringLiteral("Your parcel is at the station."));
    QVERIFY(m_session->waitForNotifications(before + 1));
    // Leaves time for a surplus note to arrive, so that the count below can show that one message
    // makes one note.
    QTest::qWait(200);
    const QList<SessionBus::Notification> notes = m_session->notifications();
    QCOMPARE(notes.size(), before + 1);
    // The sender and the text stand between Unicode isolates, which keep right-to-left text in
    // them from reordering the words around it.
    QCOMPARE(notes.constLast().summary, QStringLiteral("New message from \u2068+4915112345\u2069"));
    QCOMPARE(notes.constLast().body, QStringLiteral("\u2068Your parcel is at the station.\u2069"));
    // The simulation begins with one unread message, the count that the tray menu test reads, and
    // the one just received makes 2.
    QCOMPARE(m_host->desktop()->tray()->messagesAction()->text(),
        QStringLiteral("&Messages (2 unread)"));

    // The template numbers its notes from 1.
    QVERIFY(m_session->invokeAction(uint(notes.size()), QStringLiteral("default")));
    // The note's default action shows the window, turns to the messages page and selects the very
    // message it announced.
    QTRY_VERIFY(window->isVisible());
    SmsPage* sms = m_host->pages()->sms();
    QTRY_VERIFY(sms->isVisible());
    auto* list = sms->findChild<QTreeView*>(QStringLiteral("messageList"));
    QVERIFY(list && list->currentIndex().isValid());
    QCOMPARE(list->currentIndex().siblingAtColumn(1).data().toString(),
        QStringLiteral("Your parcel is at the station."));

    // Shown on the page in front of the user, the next one is no note.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    m_host->dialup()->simulation()->simulatedMessaging()->receive(
        QStringLiteral("+4915112345"), QStringLiteral("Second."));
    // The absence of a note gives no signal to wait for, so a fixed time has to pass.
    QTest::qWait(500);
    QCOMPARE(m_session->notifications().size(), before + 1);
}

void tst_DesktopEndToEnd::droppedLinkComesBack()
{
    // Saved before the host starts, because init() has just cleared the settings.
    Reconnector::saveSettings({ false, true });
    startHost();
    auto clock = std::make_unique<ManualClock>();
    // The reconnector takes over the clock; this pointer stays usable for as long as it keeps it.
    ManualClock* manual = clock.get();
    m_host->desktop()->reconnector()->setClock(std::move(clock));
    m_host->window()->hide();

    DialupService* dialup = m_host->dialup();
    dialup->simulation()->connectNow();
    const int before = m_session->notifications().size();
    // The reason given here is what the note shows as its body.
    dialup->simulation()->dropLink(QStringLiteral("The network ended the link."));
    QVERIFY(m_session->waitForNotifications(before + 1));
    QCOMPARE(m_session->notifications().constLast().summary, QStringLiteral("Connection lost"));
    QCOMPARE(m_session->notifications().constLast().body,
        QStringLiteral("\u2068The network ended the link.\u2069"));
    // The next attempt is waiting on the clock, so fire() starts it at once and the test spends no
    // real time on the delay.
    QVERIFY(manual->isWaiting());
    manual->fire();
    QTRY_COMPARE(dialup->state(), DialupService::State::Connected);
    QCOMPARE(
        m_host->window()->statusBar()->currentMessage(), QStringLiteral("The connection is back."));
    QCOMPARE(m_host->desktop()->tray()->connectAction()->text(), QStringLiteral("&Disconnect"));
}

void tst_DesktopEndToEnd::trafficReadOnlyWhileShown()
{
    startHost();
    SimulatedBackend* simulation = m_host->dialup()->simulation();
    simulation->connectNow();
    MainWindow* window = m_host->window();
    auto* indicator = window->findChild<QLabel*>(QStringLiteral("connectionIndicator"));
    QVERIFY(indicator);
    // While the window is shown the traffic is read every second; otherwise the slower pace of
    // UsageRecorder is enough.
    QCOMPARE(simulation->trafficInterval(), 1000);
    const QString before = indicator->text();
    QTRY_VERIFY(indicator->text() != before);

    window->hide();
    QCOMPARE(simulation->trafficInterval(), UsageRecorder::DefaultInterval);
    const QString hidden = indicator->text();
    // Longer than two of the one-second intervals: had the faster reading gone on, the text would
    // have changed by now.
    QTest::qWait(2200);
    QCOMPARE(indicator->text(), hidden);

    // A minimized window still counts as visible for Qt, so this case is checked apart from the
    // hidden one.
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    QCOMPARE(simulation->trafficInterval(), UsageRecorder::DefaultInterval);

    TrayIcon::bringToFront(window);
    QTRY_VERIFY(window->isVisible() && !window->isMinimized());
    QCOMPARE(simulation->trafficInterval(), 1000);
    QTRY_VERIFY(indicator->text() != hidden);
}

QDBusMessage tst_DesktopEndToEnd::call(const QDBusMessage& message)
{
    // A blocking call would wait for an answer that this same thread has to give. The call's own
    // limit of 5000 ms ends before the wait of 6000 ms, so silence normally comes back as an error
    // reply.
    const QDBusPendingCall pending = m_session->connection().asyncCall(message, 5000);
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 6000))
        qWarning("%s: no answer", qPrintable(message.member()));
    return pending.reply();
}

QList<MenuEntry> tst_DesktopEndToEnd::trayMenu()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        m_menuService, m_menuPath, MenuInterface, QStringLiteral("GetLayout"));
    // Asks from the root 0, to any depth with -1, and for all properties with the empty list.
    get << 0 << -1 << QStringList();
    const QDBusMessage reply = call(get);
    QList<MenuEntry> entries;
    // A good answer has two parts, the layout's revision and the layout. Otherwise the list stays
    // empty, and the caller's comparison fails.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
        qWarning("GetLayout: %s", qPrintable(reply.errorMessage()));
        return entries;
    }
    readLayout(reply.arguments().at(1).value<QDBusArgument>(), entries);
    return entries;
}

bool tst_DesktopEndToEnd::clickTrayMenu(int id)
{
    QDBusMessage event = QDBusMessage::createMethodCall(
        m_menuService, m_menuPath, MenuInterface, QStringLiteral("Event"));
    // The event's data means nothing for a click but must be a variant, and the time must be
    // unsigned, hence 0u: the types make up the call's signature.
    event << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
    return call(event).type() == QDBusMessage::ReplyMessage;
}

// What the panel does with the entry: it finds the item registered with the watcher, reads its
// menu over com.canonical.dbusmenu and sends the user's clicks back.
void tst_DesktopEndToEnd::trayMenuOverTheBus()
{
    // Every host of this test registered its own entry.
    const int before = m_session->trayItems().size();
    startHost();
    QTRY_COMPARE(m_session->trayItems().size(), before + 1);
    // The newest item comes last, and its text serves as the bus name to call.
    m_menuService = m_session->trayItems().constLast();
    QDBusMessage get = QDBusMessage::createMethodCall(m_menuService, ItemPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Menu");
    const QDBusMessage menu = call(get);
    QVERIFY2(menu.type() == QDBusMessage::ReplyMessage,
        qPrintable(m_menuService + QLatin1Char(' ') + menu.errorMessage()));
    // Get wraps the property in a variant, so the object path has to be taken out of it first.
    m_menuPath = qvariant_cast<QDBusVariant>(menu.arguments().value(0))
                     .variant()
                     .value<QDBusObjectPath>()
                     .path();
    QVERIFY(!m_menuPath.isEmpty());

    const auto labels = [](const QList<MenuEntry>& entries) {
        QStringList texts;
        for (const MenuEntry& entry : entries) {
            // Separators have no label and are passed over.
            if (!entry.label.isEmpty())
                texts.append(entry.label);
        }
        return texts;
    };
    const auto find = [](const QList<MenuEntry>& entries, const QString& label) {
        for (const MenuEntry& entry : entries) {
            if (entry.label == label)
                return entry;
        }
        return MenuEntry();
    };
    QList<MenuEntry> entries = trayMenu();
    // The window is shown, so the first entry offers to hide it.
    QCOMPARE(labels(entries),
        QStringList({ QStringLiteral("Hide DialHarbor"), QStringLiteral("Connect"),
            QStringLiteral("Messages (1 unread)"), QStringLiteral("Quit") }));
    const MenuEntry connectEntry = find(entries, QStringLiteral("Connect"));
    QVERIFY(connectEntry.enabled);

    DialupService* dialup = m_host->dialup();
    QVERIFY(clickTrayMenu(connectEntry.id));
    QTRY_COMPARE(dialup->state(), DialupService::State::Connected);
    // The panel reads the menu again on the change and finds the entry's new text.
    QTRY_COMPARE(find(trayMenu(), QStringLiteral("Disconnect")).id, connectEntry.id);

    // The spy has to listen before the click. The host asks to quit by this signal, and the test
    // process carries on to see the window hidden.
    QSignalSpy quit(m_host.get(), &Host::quitRequested);
    QVERIFY(clickTrayMenu(find(trayMenu(), QStringLiteral("Quit")).id));
    QTRY_COMPARE(quit.size(), 1);
    QVERIFY(!m_host->window()->isVisible());
}

QTEST_MAIN(tst_DesktopEndToEnd)
#include "tst_DesktopEndToEnd.moc"
