/*
 * Drives the SMS and phonebook pages through their named child widgets and checks what the labels,
 * lists and stores then hold. The contact store works on the database, and the pages take raw
 * pointers to the objects below them, so pages are built last and destroyed first. Input goes in
 * as clicks and keys or as direct calls, and answers that arrive later are awaited through the
 * event loop.
 */
#include "pages/phonebook/PhonebookPage.h"
#include "pages/sms/SmsPage.h"
#include "services/DialupService.h"

#include <ContactStore.h>
#include <Database.h>
#include <SimulatedBackend.h>
#include <SimulatedMessaging.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

// The SMS and phonebook pages on the simulated modem and a database in a temporary folder:
// what the user sees when sending fails, when input is wrong, when a file is bad.
class tst_MessagePages : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before and cleanup after each test function and each data row, so no test
    // sees the messages or contacts of another.
    void init();
    void cleanup();

    void failedSendKeepsTheDraft();
    void wrongRecipientIsExplained_data();
    void wrongRecipientIsExplained();
    void partCounterFollowsTheText();
    void declinedDeleteKeepsTheMessage();
    void contactsGoOutAndComeBackAsVCard();
    void brokenVCardImportsNothing();
    void damagedDatabaseIsKeptAside();
    void writeToAContact();

private:
    // Looks up a widget by object name and type at any depth below the page. The result is null
    // when either differs, and the tests use it directly, so a widget renamed in a page must be
    // renamed here too.
    template <typename T>
    T* find(QWidget* page, const char* name) const
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    void createPages();
    SimulatedMessaging* simulation() { return m_dialup->simulation()->simulatedMessaging(); }
    void answerNextQuestion(QMessageBox::StandardButton button);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<ContactStore> m_contacts;
    std::unique_ptr<SmsPage> m_sms;
    std::unique_ptr<PhonebookPage> m_phonebook;
};

void tst_MessagePages::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dialup = std::make_unique<DialupService>();
    simulation()->setSendDelay(10);
    m_database = std::make_unique<Database>();
    QVERIFY(m_database->open(m_dir->filePath(QStringLiteral("dialharbor.sqlite"))));
    createPages();
}

void tst_MessagePages::cleanup()
{
    // Users go before what they use: the pages, then the store, then the database, and the folder
    // last, when no open database file is left in it.
    m_phonebook.reset();
    m_sms.reset();
    m_contacts.reset();
    m_database.reset();
    m_dialup.reset();
    m_dir.reset();
}

void tst_MessagePages::createPages()
{
    // Both pages go first because they hold a pointer to the store that is replaced below. The
    // database may be one that failed to open, as in damagedDatabaseIsKeptAside.
    m_phonebook.reset();
    m_sms.reset();
    m_contacts = std::make_unique<ContactStore>(*m_database);
    m_sms = std::make_unique<SmsPage>(m_dialup.get(), m_contacts.get());
    m_phonebook = std::make_unique<PhonebookPage>(m_database.get(), m_contacts.get());
    m_sms->show();
    m_phonebook->show();
}

// Must be called before the click that raises the question: the box's own event loop holds up that
// click until it is answered, and the zero timer fires inside that loop. Without an open message
// box it does nothing.
void tst_MessagePages::answerNextQuestion(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, this, [button] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(button)->click();
    });
}

void tst_MessagePages::failedSendKeepsTheDraft()
{
    simulation()->setRefusal(QStringLiteral("no credit"));
    m_sms->compose(QStringLiteral("+4917012345678"));
    auto* text = find<QPlainTextEdit>(m_sms.get(), "composeText");
    text->setPlainText(QStringLiteral("Call me"));
    auto* send = find<QPushButton>(m_sms.get(), "sendButton");
    auto* status = find<QLabel>(m_sms.get(), "sendStatus");

    QTest::mouseClick(send, Qt::LeftButton);
    QVERIFY(status->text().startsWith(QLatin1String("Sending")));
    // One message at a time.
    QVERIFY(!send->isEnabled());
    QTRY_VERIFY(status->text().contains(QLatin1String("no credit")));
    QCOMPARE(text->toPlainText(), QStringLiteral("Call me"));
    QVERIFY(send->isEnabled());

    // Neither the recipient nor the text is entered again, so this send succeeds only if the
    // refused one left both in place.
    simulation()->setRefusal(QString());
    QTest::mouseClick(send, Qt::LeftButton);
    QTRY_COMPARE(status->text(), QStringLiteral("Sent."));
    QVERIFY(text->toPlainText().isEmpty());
    // One message that the simulation starts with, plus the one sent: the refused attempt adds no
    // row.
    QTRY_COMPARE(find<QTreeView>(m_sms.get(), "messageList")->model()->rowCount(), 2);
}

void tst_MessagePages::wrongRecipientIsExplained_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("none") << ""
                          << "Hi"
                          << "Enter the number";
    QTest::newRow("a name the phonebook does not know") << "Bob"
                                                        << "Hi"
                                                        << "“Bob”";
    QTest::newRow("empty message") << "+4917012345678"
                                   << ""
                                   << "empty";
}

void tst_MessagePages::wrongRecipientIsExplained()
{
    QFETCH(QString, recipient);
    QFETCH(QString, text);
    QFETCH(QString, mentions);
    QSignalSpy sent(simulation(), &Messaging::sendFinished);
    find<QLineEdit>(m_sms.get(), "recipientField")->setText(recipient);
    find<QPlainTextEdit>(m_sms.get(), "composeText")->setPlainText(text);
    QTest::mouseClick(find<QPushButton>(m_sms.get(), "sendButton"), Qt::LeftButton);
    const QString status = find<QLabel>(m_sms.get(), "sendStatus")->text();
    QVERIFY2(status.contains(mentions), qPrintable(status));
    // A send reports through the event loop, so without this wait the count would be zero even if
    // one had started.
    QTest::qWait(50);
    QCOMPARE(sent.count(), 0);
}

void tst_MessagePages::partCounterFollowsTheText()
{
    auto* text = find<QPlainTextEdit>(m_sms.get(), "composeText");
    auto* counter = find<QLabel>(m_sms.get(), "partCounter");
    // 161 is one more than a single message in the GSM alphabet holds. Split messages carry 153
    // characters each, so two hold 306, and 306 - 161 = 145 are left.
    text->setPlainText(QString(161, QLatin1Char('a')));
    QCOMPARE(counter->text(), QStringLiteral("Characters: 161 · Messages: 2 · Left: 145"));
    // Cyrillic is outside the GSM alphabet, so the limit drops to 70, and 70 - 6 = 64 are left.
    text->setPlainText(QStringLiteral("Привет"));
    QCOMPARE(counter->text(),
        QStringLiteral(
            "Characters: 6 · Messages: 1 · Left: 64 · special characters: 70 per message"));
}

void tst_MessagePages::declinedDeleteKeepsTheMessage()
{
    auto* list = find<QTreeView>(m_sms.get(), "messageList");
    QCOMPARE(list->model()->rowCount(), 1);
    list->setCurrentIndex(list->model()->index(0, 0));
    answerNextQuestion(QMessageBox::No);
    QTest::mouseClick(find<QPushButton>(m_sms.get(), "deleteMessageButton"), Qt::LeftButton);
    QCOMPARE(simulation()->messages().size(), 1);

    // No row is selected again, so the declined question must also have left the selection in
    // place.
    answerNextQuestion(QMessageBox::Yes);
    QTest::mouseClick(find<QPushButton>(m_sms.get(), "deleteMessageButton"), Qt::LeftButton);
    QVERIFY(simulation()->messages().isEmpty());
    QCOMPARE(list->model()->rowCount(), 0);
}

void tst_MessagePages::contactsGoOutAndComeBackAsVCard()
{
    // The values strain the format: letters outside ASCII, two numbers for one contact, and a
    // comma, semicolon and line break, which vCard has to escape in a note.
    QVector<Contact> contacts(2);
    contacts[0].name = QStringLiteral("Zoë Ørsted");
    contacts[0].numbers
        = QStringList { QStringLiteral("+45 20 12 34 56"), QStringLiteral("22222") };
    contacts[0].note = QStringLiteral("Ferry, mornings;\nnot Sundays");
    contacts[1].name = QStringLiteral("Ana");
    contacts[1].numbers = QStringList { QStringLiteral("0912 345 678") };
    QVERIFY(m_contacts->addAll(contacts));
    // Read back from the store, so that it has the ids and the order that the store gives.
    const QVector<Contact> before = m_contacts->contacts();

    const QString file = m_dir->filePath(QStringLiteral("contacts.vcf"));
    QVERIFY(m_phonebook->exportFile(file));
    for (const Contact& contact : before)
        QVERIFY(m_contacts->remove(contact.id));
    QVERIFY(m_phonebook->importFile(file));
    QVERIFY2(find<QLabel>(m_phonebook.get(), "phonebookStatus")
                 ->text()
                 .startsWith(QLatin1String("Imported 2 contacts")),
        qPrintable(find<QLabel>(m_phonebook.get(), "phonebookStatus")->text()));

    QVector<Contact> after = m_contacts->contacts();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        // An imported contact may get another id than it had; taking over the old one leaves the
        // comparison to the other fields.
        after[i].id = before.at(i).id;
        QCOMPARE(after.at(i), before.at(i));
    }
    QCOMPARE(find<QListView>(m_phonebook.get(), "contactList")->model()->rowCount(), 2);
}

void tst_MessagePages::brokenVCardImportsNothing()
{
    const QString file = m_dir->filePath(QStringLiteral("broken.vcf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\n"
              "FN:Ben\r\nTEL +351 912345678\r\nEND:VCARD\r\n");
    out.close();

    QVERIFY(!m_phonebook->importFile(file));
    const QString status = find<QLabel>(m_phonebook.get(), "phonebookStatus")->text();
    QVERIFY2(status.contains(QLatin1String("Nothing was imported"))
            && status.contains(QLatin1String("Line 8")),
        qPrintable(status));
    QVERIFY(m_contacts->contacts().isEmpty());
}

void tst_MessagePages::damagedDatabaseIsKeptAside()
{
    const QString fileName = m_database->fileName();
    // Nothing may still use the database when it is closed and its file overwritten.
    m_phonebook.reset();
    m_sms.reset();
    m_contacts.reset();
    m_database->close();
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These bytes lack the header that starts an SQLite file, so opening it as a database has
        // to fail.
        file.write(QByteArray(8192, 'x'));
    }
    QVERIFY(!m_database->open(fileName));
    createPages();

    auto* problem = find<QWidget>(m_phonebook.get(), "databaseProblem");
    // isVisible is true only when the page itself is shown too, which createPages sees to.
    QVERIFY(problem->isVisible());
    QVERIFY(find<QLabel>(m_phonebook.get(), "databaseProblemText")
                ->text()
                .contains(QLatin1String("damaged")));
    QVERIFY(!find<QPushButton>(m_phonebook.get(), "saveContactButton")->isEnabled());

    QTest::mouseClick(
        find<QPushButton>(m_phonebook.get(), "startNewDatabaseButton"), Qt::LeftButton);
    QVERIFY(problem->isHidden());
    QVERIFY(m_database->isOpen());
    const QStringList kept = QDir(m_dir->path()).entryList({ QStringLiteral("*.damaged-*") });
    QCOMPARE(kept.size(), 1);
    QFile aside(m_dir->filePath(kept.constFirst()));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray(8192, 'x'));

    // Saving shows that the same page and store work on the new database without being rebuilt.
    find<QLineEdit>(m_phonebook.get(), "contactName")->setText(QStringLiteral("Fresh"));
    QTest::mouseClick(find<QPushButton>(m_phonebook.get(), "saveContactButton"), Qt::LeftButton);
    QCOMPARE(m_contacts->contacts().size(), 1);
}

void tst_MessagePages::writeToAContact()
{
    Contact ana;
    ana.name = QStringLiteral("Ana Lima");
    ana.numbers = QStringList { QStringLiteral("0912 345 678") };
    // Added to the store and not through the page, so the list has to follow the store by itself.
    QVERIFY(m_contacts->add(ana));
    auto* list = find<QListView>(m_phonebook.get(), "contactList");
    QCOMPARE(list->model()->rowCount(), 1);

    // Search as you type, by name and by digits.
    auto* search = find<QLineEdit>(m_phonebook.get(), "contactSearch");
    QTest::keyClicks(search, QStringLiteral("zed"));
    QCOMPARE(list->model()->rowCount(), 0);
    search->clear();
    QTest::keyClicks(search, QStringLiteral("345"));
    QCOMPARE(list->model()->rowCount(), 1);
    // The field's clear button fades in; Qt leaks the fade's animation when the program ends
    // halfway through it.
    QTest::qWait(400);

    list->setCurrentIndex(list->model()->index(0, 0));
    QCOMPARE(find<QLineEdit>(m_phonebook.get(), "contactName")->text(), ana.name);
    QSignalSpy write(m_phonebook.get(), &PhonebookPage::writeMessage);
    QTest::mouseClick(find<QPushButton>(m_phonebook.get(), "writeMessageButton"), Qt::LeftButton);
    QCOMPARE(write.count(), 1);
    // The number travels as it is stored, spaces included.
    QCOMPARE(write.at(0).at(0).toString(), QStringLiteral("0912 345 678"));

    // A message from her number in its international form carries her name.
    simulation()->receive(QStringLiteral("+351912345678"), QStringLiteral("Hi"));
    auto* messages = find<QTreeView>(m_sms.get(), "messageList");
    // The two forms share 912345678: one has +351 before it, the other a 0. The simulation has a
    // message of its own, so the row is searched for and its position not assumed.
    bool named = false;
    for (int i = 0; i < messages->model()->rowCount(); ++i)
        named = named || messages->model()->index(i, 0).data().toString() == ana.name;
    QVERIFY(named);
}

QTEST_MAIN(tst_MessagePages)
#include "tst_MessagePages.moc"
