/*
 * Checks what DesktopNotifier sends to the notification service: the fields of a note, how outside
 * text is wrapped and escaped, which earlier note a new one replaces, and the signal that an
 * action brings back. One bus serves the whole run, while the service and the notifier start
 * afresh around each test, so the numbering of notes begins again. A test asks for a note, waits
 * until the service has recorded the expected number of calls, then reads the records in order of
 * arrival. Where a note must not come, a fixed wait gives it time to show up.
 */
#include "SessionBus.h"
#include "ShownText.h"

#include "window/DesktopNotifier.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The notes on a session bus of the test's own, where python-dbusmock plays the desktop's
// notification service.
class tst_DesktopNotifier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void messageNote();
    void bodyMarkupFollowsTheService_data();
    void bodyMarkupFollowsTheService();
    void outsideTextIsIsolated_data();
    void outsideTextIsIsolated();
    void repeatedNotesReplaceTheirOwn();
    void noteClosedIsNotReplaced();
    void actionOpensTheMessage_data();
    void actionOpensTheMessage();
    void nothingForWhatTheWindowShows();
    void withoutServiceNothingIsSentUntilItComes();
    void firstWords_data();
    void firstWords();

private:
    // Declared before the notifier and so destroyed after it: the notifier works on this bus's
    // connection.
    std::unique_ptr<SessionBus> m_bus;
    std::unique_ptr<DesktopNotifier> m_notifier;
};

void tst_DesktopNotifier::initTestCase()
{
    m_bus = std::make_unique<SessionBus>();
    // A failure here makes Qt Test skip the test functions, so none of them runs without a bus.
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
}

void tst_DesktopNotifier::init()
{
    QVERIFY(m_bus->startNotifications());
    m_notifier = std::make_unique<DesktopNotifier>(m_bus->connection());
}

void tst_DesktopNotifier::cleanup()
{
    // The notifier goes first, so it never sees its service leave the bus between tests.
    m_notifier.reset();
    m_bus->stopNotifications();
}

void tst_DesktopNotifier::messageNote()
{
    m_notifier->notifyMessage(QStringLiteral("7"), QStringLiteral("Anna Berg"),
        QStringLiteral("See you at the station at eight"));
    QVERIFY(m_bus->waitForNotifications(1));
    const SessionBus::Notification note = m_bus->notifications().constFirst();
    QCOMPARE(note.appName, QStringLiteral("DialHarbor"));
    // A replaces id of 0 asks the service for a new note instead of changing one already shown.
    QCOMPARE(note.replacesId, 0u);
    QCOMPARE(note.icon, QStringLiteral(DIALHARBOR_APP_ID));
    // U+2068 and U+2069 open and close a directional isolate around the sender, so the name cannot
    // reorder the fixed words before it.
    QCOMPARE(note.summary, QStringLiteral("New message from \u2068Anna Berg\u2069"));
    QCOMPARE(note.body, QStringLiteral("\u2068See you at the station at eight\u2069"));
    // "default" is the action key the service reports when the note itself is clicked.
    QVERIFY(note.actions.contains(QStringLiteral("default")));
    // The action list alternates key and label, so an odd length would mean a key without its
    // label.
    QCOMPARE(note.actions.size() % 2, 0);
    QCOMPARE(note.hints.value(QStringLiteral("desktop-entry")).toString(),
        QStringLiteral(DIALHARBOR_APP_ID));
    QCOMPARE(
        note.hints.value(QStringLiteral("category")).toString(), QStringLiteral("im.received"));
}

void tst_DesktopNotifier::bodyMarkupFollowsTheService_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    const QStringList plain { QStringLiteral("body"), QStringLiteral("actions") };
    QTest::newRow("markup escaped")
        << QStringList() << "\u2068&lt;b&gt;Win&lt;/b&gt; &amp; more\u2069";
    // This list lacks "body-markup", by which a service says that it parses markup in the body.
    // Escaping would then be visible: the reader would see &lt;b&gt; instead of <b>.
    QTest::newRow("plain as it is") << plain << "\u2068<b>Win</b> & more\u2069";
}

// A message's words are shown as they came, never as markup.
void tst_DesktopNotifier::bodyMarkupFollowsTheService()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    // init() has already started a service and a notifier. Both are replaced, so that the new
    // notifier meets only a service with the row's capabilities.
    m_notifier.reset();
    m_bus->stopNotifications();
    QVERIFY(m_bus->startNotifications(capabilities));
    m_notifier = std::make_unique<DesktopNotifier>(m_bus->connection());
    m_notifier->notifyMessage(
        QStringLiteral("1"), QStringLiteral("+4912345"), QStringLiteral("<b>Win</b> & more"));
    QVERIFY(m_bus->waitForNotifications(1));
    QCOMPARE(m_bus->notifications().constFirst().body, body);
}

void tst_DesktopNotifier::outsideTextIsIsolated_data()
{
    // The shared rows must bring the "text" column with them, since none is added here and the row
    // below needs it.
    ShownText::addMarkupRows();
    // Would turn the rest of the line around where it is not isolated.
    QTest::newRow("right-to-left override") << QStringLiteral("\u202eknaB");
}

// A sender, a message and a reason come from outside: the service shows them as they are, and
// their direction marks end with them.
void tst_DesktopNotifier::outsideTextIsIsolated()
{
    QFETCH(QString, text);
    const QString isolated = QChar(0x2068) + text + QChar(0x2069);
    m_notifier->notifyMessage(QStringLiteral("1"), text, text);
    m_notifier->notifyLinkLost(text);
    QVERIFY(m_bus->waitForNotifications(2));
    // Both waited for the service's capabilities, and went out in either order.
    QList<SessionBus::Notification> notes = m_bus->notifications();
    // Puts the message note first, so the checks below can use fixed positions.
    if (notes.at(0).summary == QLatin1String("Connection lost"))
        notes.swapItemsAt(0, 1);
    // The template takes markup in the body, never in the summary.
    QCOMPARE(notes.at(0).summary, QStringLiteral("New message from ") + isolated);
    // Read back as rich text, the escaped body must give the very characters that were sent,
    // isolates included.
    QCOMPARE(ShownText::of(notes.at(0).body, Qt::RichText), isolated);
    QCOMPARE(notes.at(1).summary, QStringLiteral("Connection lost"));
    QCOMPARE(ShownText::of(notes.at(1).body, Qt::RichText), isolated);
}

// Each topic keeps the number of its own last note. Here the link note gets 1 and the first
// allowance note 2; the second allowance note then replaces 2, and the second link note replaces
// 1, although note 2 is the newer one.
void tst_DesktopNotifier::repeatedNotesReplaceTheirOwn()
{
    m_notifier->notifyLinkLost(QStringLiteral("The modem was removed."));
    QVERIFY(m_bus->waitForNotifications(1));
    // The second before the service has answered the first: it waits, then replaces it.
    m_notifier->notifyAllowance(QStringLiteral("80 % used."));
    m_notifier->notifyAllowance(QStringLiteral("100 % used."));
    QVERIFY(m_bus->waitForNotifications(3));
    m_notifier->notifyLinkLost(QStringLiteral("The network ended the link."));
    QVERIFY(m_bus->waitForNotifications(4));
    // Time for a surplus call to arrive before the notes are counted.
    QTest::qWait(200);

    const QList<SessionBus::Notification> notes = m_bus->notifications();
    QCOMPARE(notes.size(), 4);
    QCOMPARE(notes.at(0).summary, QStringLiteral("Connection lost"));
    QCOMPARE(notes.at(0).body, QStringLiteral("\u2068The modem was removed.\u2069"));
    QCOMPARE(notes.at(0).replacesId, 0u);
    QCOMPARE(notes.at(1).summary, QStringLiteral("Data allowance"));
    // The allowance text is expected without isolates, unlike the reason for a lost link.
    QCOMPARE(notes.at(1).body, QStringLiteral("80 % used."));
    QCOMPARE(notes.at(1).replacesId, 0u);
    // The template numbers its notes from 1.
    QCOMPARE(notes.at(2).body, QStringLiteral("100 % used."));
    QCOMPARE(notes.at(2).replacesId, 2u);
    QCOMPARE(notes.at(3).body, QStringLiteral("\u2068The network ended the link.\u2069"));
    QCOMPARE(notes.at(3).replacesId, 1u);
}

void tst_DesktopNotifier::noteClosedIsNotReplaced()
{
    m_notifier->notifyLinkLost(QString());
    QVERIFY(m_bus->waitForNotifications(1));
    // An empty reason gives a standard sentence, which carries no isolates.
    QCOMPARE(m_bus->notifications().constFirst().body,
        QStringLiteral("The mobile broadband connection ended unexpectedly."));
    // Closes the note over D-Bus behind the notifier's back, so it can learn of this only from the
    // service's signal.
    QDBusMessage close
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("CloseNotification"));
    // The method takes an unsigned 32-bit number; a plain 1 would be sent as a signed one and not
    // match its signature.
    close << 1u;
    QCOMPARE(m_bus->connection().call(close).type(), QDBusMessage::ReplyMessage);
    // Lets the signal about the closed note reach the notifier. Without it the next note could
    // still ask to replace number 1.
    QTest::qWait(200);
    m_notifier->notifyLinkLost(QString());
    QVERIFY(m_bus->waitForNotifications(2));
    QCOMPARE(m_bus->notifications().at(1).replacesId, 0u);
}

void tst_DesktopNotifier::actionOpensTheMessage_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("the note clicked") << "default";
    QTest::newRow("its Open button") << "open";
}

void tst_DesktopNotifier::actionOpensTheMessage()
{
    QFETCH(QString, action);
    QSignalSpy activated(m_notifier.get(), &DesktopNotifier::activated);
    // Takes number 1, so the message note gets 2 and the action has to be matched to the right one
    // of two notes.
    m_notifier->notifyAllowance(QStringLiteral("80 % used."));
    QVERIFY(m_bus->waitForNotifications(1));
    m_notifier->notifyMessage(QStringLiteral("m-42"), QStringLiteral("Anna"), QStringLiteral("Hi"));
    QVERIFY(m_bus->waitForNotifications(2));
    // The notifier knows the note's number only once the service's reply is in, which may be after
    // the call was recorded.
    QTest::qWait(100);

    // Another program's note with the same number is none of ours, nor an unknown action.
    QVERIFY(m_bus->invokeAction(2, QStringLiteral("snooze")));
    QVERIFY(m_bus->invokeAction(2, action));
    QVERIFY(activated.wait(5000));
    // "snooze" was invoked first, so a signal for it would be counted here too.
    QCOMPARE(activated.size(), 1);
    QCOMPARE(
        activated.at(0).at(0).value<DesktopNotifier::Topic>(), DesktopNotifier::Topic::Message);
    QCOMPARE(activated.at(0).at(1).toString(), QStringLiteral("m-42"));
}

void tst_DesktopNotifier::nothingForWhatTheWindowShows()
{
    // The predicate is asked by topic: messages count as already shown in the window, while other
    // topics still get their notes.
    m_notifier->setShownInWindow(
        [](DesktopNotifier::Topic topic) { return topic == DesktopNotifier::Topic::Message; });
    m_notifier->notifyMessage(QStringLiteral("1"), QStringLiteral("Anna"), QStringLiteral("Hi"));
    m_notifier->notifySimLocked(ModemBackend::Unlock::Pin);
    QVERIFY(m_bus->waitForNotifications(1));
    // The two notes may go out in either order, so a message note could still follow the SIM note.
    QTest::qWait(300);
    const QList<SessionBus::Notification> notes = m_bus->notifications();
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.constFirst().summary, QStringLiteral("The SIM card needs its PIN"));
}

void tst_DesktopNotifier::withoutServiceNothingIsSentUntilItComes()
{
    // The notifier from init() stays, and now has to cope with a service that is gone.
    m_bus->stopNotifications();
    m_notifier->notifyMessage(QStringLiteral("1"), QStringLiteral("Anna"), QStringLiteral("Lost"));
    QTest::qWait(300);
    QVERIFY(m_bus->startNotifications());
    // If the first note had been queued, it would be sent now that the service is back.
    QTest::qWait(300);
    QVERIFY(m_bus->notifications().isEmpty());
    // The service asked again for the next note, which it shows alone.
    m_notifier->notifyMessage(QStringLiteral("2"), QStringLiteral("Anna"), QStringLiteral("Here"));
    QVERIFY(m_bus->waitForNotifications(1));
    QTest::qWait(200);
    QCOMPARE(m_bus->notifications().size(), 1);
    QCOMPARE(m_bus->notifications().constFirst().body, QStringLiteral("\u2068Here\u2069"));
}

void tst_DesktopNotifier::firstWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::newRow("short") << "Hello there"
                           << "Hello there";
    // Line breaks and double blanks each become one blank, so the text fits on a single line.
    QTest::newRow("lines joined") << "Hello\n\nthere  you"
                                  << "Hello there you";
    // Ten characters with the blank. Eight words make 80, or 79 without the last blank, and the
    // ninth would pass the limit, so the cut falls after the eighth. A word of 100 characters has
    // no blank to cut at and is cut at 80; the ellipsis comes on top of that.
    const QString word = QStringLiteral("abcdefghi ");
    QTest::newRow("cut at a word") << word.repeated(10) << word.repeated(8).trimmed() + "…";
    QTest::newRow("one long word")
        << QString(100, QLatin1Char('x')) << QString(80, QLatin1Char('x')) + "…";
}

void tst_DesktopNotifier::firstWords()
{
    QFETCH(QString, text);
    QFETCH(QString, words);
    QCOMPARE(DesktopNotifier::firstWords(text), words);
}

// An event loop is enough here, so no GUI application is created.
QTEST_GUILESS_MAIN(tst_DesktopNotifier)
#include "tst_DesktopNotifier.moc"
