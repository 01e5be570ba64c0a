/*
 * Takes the host's SMS and phonebook pages through a conversation with simulated clicks and keys,
 * while mock services play the modem. The first test is one long sequence in which each stage
 * needs the one before: contact, incoming message, reading, reply, deletion. It restarts the host
 * twice on the way; the mock modem keeps running, so whatever the new host still knows was stored
 * by the old one or read from the modem. The second test follows the notice on the SMS page from a
 * locked SIM to a modem that is ready.
 */
#include "Host.h"
#include "ModulePages.h"
#include "Records.h"
#include "SystemBackend.h"
#include "connection/ModemController.h"
#include "pages/sms/SmsPage.h"
#include "services/DialupService.h"
#include "services/MainToolbarService.h"
#include "window/MainWindow.h"

#include "MockBus.h"
#include "MockMessaging.h"

#include <ContactStore.h>
#include <Database.h>
#include <Settings.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

#include <memory>

using Service = MockBus::Service;

// The host on a real X server with the system's modem played by the mocks: a message arrives,
// the SMS entry counts it, it is read, answered to a contact found by the recipient field's
// completion, and deleted.
class tst_MessagesEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void receiveReadReplyDelete();
    void lockedSimIsExplained();

private:
    // Looks in the window of the current host and gives null when nothing has that name and type.
    // Pointers obtained this way die with the host, so they have to be fetched again after
    // startHost().
    template <typename T>
    T* find(const char* name) const
    {
        return m_host->window()->findChild<T*>(QLatin1String(name));
    }
    void startHost();
    void click(QAction* action);
    void click(const char* buttonName);

    // The messages work on the bus and the host uses both, so destruction in reverse order takes
    // them down safely.
    std::unique_ptr<MockBus> m_bus;
    std::unique_ptr<MockMessaging> m_messages;
    std::unique_ptr<Host> m_host;
};

void tst_MessagesEndToEnd::initTestCase()
{
    // Checked first: a failure in initTestCase() keeps the tests from running at all on another
    // platform.
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
        "runs under a real X server (xvfb-run), not on the offscreen platform");
    QStandardPaths::setTestModeEnabled(true);
    // A contact left by an earlier run would spoil the count of exactly one. Test mode is already
    // on, so paths taken from QStandardPaths are the test ones.
    QFile::remove(Database::defaultFileName());
    Settings::hostFile().clear();
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
    m_messages = std::make_unique<MockMessaging>(*m_bus);
}

void tst_MessagesEndToEnd::cleanup()
{
    m_host.reset();
    m_bus->stop(Service::NetworkManager);
    m_bus->stop(Service::ModemManager);
}

// Also used in the middle of a test to restart the host, with the services and their messages left
// as they are.
void tst_MessagesEndToEnd::startHost()
{
    // Assigning the new host alone would build it while the old one still lives, and two hosts
    // would share the database and settings for a moment.
    m_host.reset();
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.language = QStringLiteral("en");
    options.modem = QStringLiteral("system");
    m_host = std::make_unique<Host>(options);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
    // Typing goes to the focused field, which needs the window active.
    m_host->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host->window()));
    // The page gets its messaging object some time after the window shows, so the pointer is
    // tested before it is used.
    QTRY_VERIFY(
        m_host->pages()->sms()->messaging() && m_host->pages()->sms()->messaging()->isAvailable());
}

void tst_MessagesEndToEnd::click(QAction* action)
{
    QVERIFY(action);
    // Clicks the button the toolbar made for the action, not the action itself, so the test also
    // fails when the action is not on the toolbar.
    QWidget* button = m_host->window()->mainToolBar()->widgetForAction(action);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_MessagesEndToEnd::click(const char* buttonName)
{
    auto* button = find<QPushButton>(buttonName);
    // A simulated click on a hidden or disabled button would have no effect and show up much
    // later; here the failure names the button.
    QVERIFY2(button && button->isVisible() && button->isEnabled(), buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_MessagesEndToEnd::receiveReadReplyDelete()
{
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    QVERIFY(m_messages->install());
    QVERIFY(m_bus->addModemDevice());

    startHost();

    // A contact, typed into the phonebook.
    QAction* phonebookAction = m_host->mainToolbar()->action(ModuleCatalog::Module::Phonebook);
    click(phonebookAction);
    QTRY_VERIFY(find<QLineEdit>("contactName")->isVisible());
    QTest::keyClicks(find<QLineEdit>("contactName"), QStringLiteral("Ana Lima"));
    QTest::keyClicks(find<QPlainTextEdit>("contactNumbers"), QStringLiteral("0912 345 678"));
    click("saveContactButton");
    // The contact must be stored before the message comes, or there would be no name to show for
    // its number.
    QTRY_COMPARE(m_host->records()->contacts()->contacts().size(), 1);

    // A message from her, in the international form of her number.
    QAction* smsAction = m_host->mainToolbar()->action(ModuleCatalog::Module::Sms);
    // The phonebook has 0912 345 678 and the message +351912345678. They share just the digits
    // 912345678, so the name appears only if prefixes and spaces are bridged.
    const QString received
        = m_messages->deliver(QStringLiteral("+351912345678"), QStringLiteral("Ferry at 6?"));
    QVERIFY(!received.isEmpty());
    QTRY_VERIFY2(smsAction->text().endsWith(QLatin1String("(1)")), qPrintable(smsAction->text()));
    // The expected text includes U+2068 and U+2069, the invisible marks that isolate the name's
    // writing direction from the sentence around it.
    QTRY_COMPARE(m_host->window()->statusBar()->currentMessage(),
        QStringLiteral("New message from \u2068Ana Lima\u2069"));

    click(smsAction);
    auto* list = find<QTreeView>("messageList");
    QTRY_VERIFY(list->isVisible());
    QTRY_COMPARE(list->model()->rowCount(), 1);
    const QModelIndex item = list->model()->index(0, 0);
    QCOMPARE(item.data().toString(), QStringLiteral("Ana Lima"));
    // Bold marks an unread message; the same check is negated once it has been opened.
    QVERIFY(item.data(Qt::FontRole).value<QFont>().bold());
    // Item views take mouse events on their viewport, and visualRect() is in the viewport's
    // coordinates.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(item).center());
    QTRY_COMPARE(find<QTextBrowser>("messageText")->toPlainText(), QStringLiteral("Ferry at 6?"));
    // Opening the message is what marks it read, so the count disappears from the button.
    QTRY_COMPARE(smsAction->text(), QStringLiteral("SMS"));
    QVERIFY(!list->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());

    // Read stays read in the next run, though the modem keeps no such flag.
    startHost();
    QTRY_COMPARE(m_host->pages()->sms()->messaging()->messages().size(), 1);
    QCOMPARE(m_host->pages()->sms()->messaging()->unreadCount(), 0);
    // The former action was deleted with the old host, and so was the list below.
    smsAction = m_host->mainToolbar()->action(ModuleCatalog::Module::Sms);
    QCOMPARE(smsAction->text(), QStringLiteral("SMS"));
    click(smsAction);
    list = find<QTreeView>("messageList");
    QTRY_COMPARE(list->model()->rowCount(), 1);
    QVERIFY(!list->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());

    // The answer, to the number the completion finds for her name.
    click("newMessageButton");
    auto* recipient = find<QLineEdit>("recipientField");
    // Waits for the focus, since completion works on what is typed into the focused field.
    QTRY_VERIFY(recipient->hasFocus());
    // Small letters from the second word: the completion has to match inside "Ana Lima" and ignore
    // case.
    QTest::keyClicks(recipient, QStringLiteral("lima"));
    QAbstractItemView* popup = recipient->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    // Down moves to the first match and Return takes it; the keys go to the popup, which is a
    // widget of its own.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_COMPARE(recipient->text(), QStringLiteral("Ana Lima <0912 345 678>"));
    auto* text = find<QPlainTextEdit>("composeText");
    QTest::keyClicks(text, QStringLiteral("Yes, see you "));
    // Key events carry Latin-1 alone; the euro sign comes as an input method would give it.
    text->insertPlainText(QStringLiteral("€"));
    QTest::keyClicks(text, QStringLiteral("5 ferry"));
    // 13 characters, the euro sign and 7 more make 21. In the GSM alphabet the euro sign takes two
    // places, so 22 of 160 are used and 138 are left; a plain count would give 139.
    QVERIFY2(find<QLabel>("partCounter")
                 ->text()
                 .startsWith(QStringLiteral("21 characters · 1 message · room for 138 more")),
        qPrintable(find<QLabel>("partCounter")->text()));
    click("sendButton");
    QTRY_COMPARE(find<QLabel>("sendStatus")->text(), QStringLiteral("Sent."));
    QVERIFY(text->toPlainText().isEmpty());
    const QStringList onModem = m_messages->paths();
    // The received message and the sent one; the newest path is last, so constLast() is the reply.
    QCOMPARE(onModem.size(), 2);
    // The number goes out without the spaces it has in the phonebook.
    QCOMPARE(m_messages->numberAndText(onModem.constLast()),
        (QStringList { QStringLiteral("0912345678"), QStringLiteral("Yes, see you €5 ferry") }));
    QTRY_COMPARE(list->model()->rowCount(), 2);

    // The received one deleted, after the question.
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        // The match is exact: the reply's row reads "To" before the name, so it is not selected,
        // whatever the sort order.
        if (list->model()->index(i, 0).data().toString() == QLatin1String("Ana Lima"))
            list->setCurrentIndex(list->model()->index(i, 0));
    }
    // Queued before the click, because a modal question may hold the click in an event loop of its
    // own until it is answered. Without the timer nobody would press Yes.
    QTimer::singleShot(0, this, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box)
            box->button(QMessageBox::Yes)->click();
    });
    click("deleteMessageButton");
    // Checked on the modem first and then in the list, so a row that is merely hidden does not
    // pass.
    QTRY_VERIFY(!m_messages->paths().contains(received));
    QTRY_COMPARE(list->model()->rowCount(), 1);
    QCOMPARE(
        list->model()->index(0, 0).data().toString(), QStringLiteral("To \u2068Ana Lima\u2069"));

    // The modem keeps no time for what it sent: the next run shows the one this run gave.
    const QString sentAt = list->model()->index(0, 2).data().toString();
    QVERIFY(!sentAt.isEmpty());
    startHost();
    click(m_host->mainToolbar()->action(ModuleCatalog::Module::Sms));
    list = find<QTreeView>("messageList");
    QTRY_COMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, 2).data().toString(), sentAt);
}

void tst_MessagesEndToEnd::lockedSimIsExplained()
{
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75, QStringLiteral("1234")));
    QVERIFY(m_messages->install());
    QVERIFY(m_bus->addModemDevice());
    // Put on the modem before the host starts, so it has to be found by listing and not by a
    // signal of arrival.
    QVERIFY(m_messages->store(QStringLiteral("+33612345678"), QStringLiteral("Salut")));

    // Returning from here needs messaging to be available, so that already holds with a locked
    // SIM; the notice tells what is still in the way.
    startHost();
    click(m_host->mainToolbar()->action(ModuleCatalog::Module::Sms));
    auto* notice = find<QLabel>("smsNotice");
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(notice->text(),
        QStringLiteral("The SIM card is locked: unlock it to read and send messages."));

    // Unlocked, and enabled as NetworkManager does: the notice gives way to the messages.
    auto* backend = qobject_cast<SystemBackend*>(m_host->dialup()->backend());
    QVERIFY(backend);
    backend->sendPin(QStringLiteral("1234"));
    // The right PIN alone is not enough: between unlocking and enabling the page shows a second
    // reason.
    QTRY_COMPARE(notice->text(),
        QStringLiteral("The modem is not ready for messages: it is still starting, or mobile "
                       "broadband is switched off."));
    // The mock does not enable the modem by itself, which lets the test see the notice in between.
    QVERIFY(m_bus->enableModem());
    QTRY_VERIFY(!notice->isVisible());
    // The message stored at the start appears without a restart of the host.
    QTRY_COMPARE(find<QTreeView>("messageList")->model()->rowCount(), 1);
}

QTEST_MAIN(tst_MessagesEndToEnd)
#include "tst_MessagesEndToEnd.moc"
