/*
 * Drives the SMS page and the phonebook page through their widgets, on a simulated modem and an
 * SQLite database in a temporary folder, and reads labels, lists and message boxes to see what the
 * user is told. For each test and each data row, init() clears the host settings and builds modem,
 * database, contact store and pages in that order, and cleanup() destroys them in reverse.
 * Questions are modal, so their answer has to be scheduled before the click that opens the box.
 * What arrives through the event loop is awaited with the QTRY macros.
 */
#include "FifoFile.h"
#include "ShownText.h"
#include "pages/phonebook/PhonebookPage.h"
#include "pages/settings/ProfilesSection.h"
#include "pages/sms/SmsPage.h"
#include "process/LanguageManager.h"
#include "services/DialupService.h"
#include "window/OutsideText.h"

#include <ConnectionProfiles.h>
#include <ContactStore.h>
#include <Database.h>
#include <MessageTimes.h>
#include <Settings.h>
#include <SimulatedBackend.h>
#include <SimulatedMessaging.h>
#include <VCard.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// receiveFrom() gives this number to the contact and to the message, so that the message is shown
// under the contact's name.
const QString Number = QStringLiteral("+351912345678");

// The message list's column of the text; beside it the person's and the date's.
const int PersonColumn = 0;
const int TextColumn = 1;
// Wrapped around a piece of outside text, the pair keeps its writing direction from reaching the
// text after it: the first takes the direction from the first strong letter inside, the second
// ends the piece.
const QChar FirstStrongIsolate(0x2068);
const QChar PopDirectionalIsolate(0x2069);

} // namespace

// The SMS and phonebook pages on the simulated modem and a database in a temporary folder:
// what the user sees when sending fails, when input is wrong, when a file is bad, and how names,
// numbers and errors from outside are shown.
class tst_MessagePages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedSendKeepsTheDraft();
    void wrongRecipientIsExplained_data();
    void wrongRecipientIsExplained();
    void partCounterFollowsTheText();
    void declinedDeleteKeepsTheMessage();
    void contactsGoOutAndComeBackAsVCard();
    void brokenVCardImportsNothing();
    void importingAgainAddsNothingTwice();
    void importSaysShortlyWhatItLeftOut();
    void importRefusesAPipe();
    void importRefusesAnOversizedFile();
    void exportGoesOnlyToAFile_data();
    void exportGoesOnlyToAFile();
    void damagedDatabaseIsKeptAside();
    void lockedDatabaseDoesNotHoldTheWindow();
    void writeToAContact();
    void phonebookEditorKeepsTheWork();
    void markupIsShownAsText_data();
    void markupIsShownAsText();
    void longListStartsWithEarlierReadsAndNames();
    void piecesAreIsolated_data();
    void piecesAreIsolated();

private:
    // Finds a child by its object name. A wrong name or type gives null, which the tests go on to
    // use, so a renamed widget crashes its tests instead of failing a check.
    template <typename T>
    T* find(QWidget* page, const char* name) const
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    void createPages();
    // Belongs to the modem service and is new after each init(), so the result must not be kept
    // from one test to the next.
    SimulatedMessaging* simulation() { return m_dialup->simulation()->simulatedMessaging(); }
    void answerNextQuestion(QMessageBox::StandardButton button);
    // Clicks button, and says No to the question it asks; the question as shown.
    QString questionAfter(QPushButton* button);
    // A contact called name, and a message from its number, selected.
    void receiveFrom(const QString& name);

    // English as the host shows it, plural forms and all.
    std::unique_ptr<LanguageManager> m_languages;
    // Each of these is built on some of those above it, so the order here is that of creation, and
    // cleanup() resets them from the last to the first.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<ContactStore> m_contacts;
    std::unique_ptr<SmsPage> m_sms;
    std::unique_ptr<PhonebookPage> m_phonebook;
};

void tst_MessagePages::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("dialharbor-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_MessagePages"));
    m_languages = std::make_unique<LanguageManager>(QStringLiteral(TRANSLATIONS_DIR));
    // Set once for all tests, because they compare the English wording; cleanup() leaves the
    // manager alone.
    QVERIFY2(
        m_languages->setLanguage(QStringLiteral("en")), qPrintable(m_languages->errorString()));
}

void tst_MessagePages::init()
{
    // The simulated modem keeps its profiles in the settings, which outlast a test.
    Settings::hostFile().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dialup = std::make_unique<DialupService>();
    // Short, but a send still ends only after the click has returned, which lets a test see the
    // sending state first.
    simulation()->setSendDelay(10);
    m_database = std::make_unique<Database>();
    QVERIFY(m_database->open(m_dir->filePath(QStringLiteral("dialharbor.sqlite"))));
    createPages();
}

void tst_MessagePages::cleanup()
{
    m_phonebook.reset();
    m_sms.reset();
    m_contacts.reset();
    m_database.reset();
    m_dialup.reset();
    m_dir.reset();
}

void tst_MessagePages::createPages()
{
    // The old pages go before the store they point to is replaced. Two tests call this again after
    // closing the database, to get pages that start on one that failed to open.
    m_phonebook.reset();
    m_sms.reset();
    m_contacts = std::make_unique<ContactStore>(*m_database);
    m_sms = std::make_unique<SmsPage>(m_dialup.get(), m_contacts.get());
    m_phonebook = std::make_unique<PhonebookPage>(m_database.get(), m_contacts.get());
    // Shown because isVisible() and the keyboard focus mean nothing for a window that is hidden.
    m_sms->show();
    m_phonebook->show();
}

void tst_MessagePages::answerNextQuestion(QMessageBox::StandardButton button)
{
    // The box runs an event loop of its own inside the click that opens it, so an answer given
    // after that click would come too late. The zero timer fires within that loop. With no box
    // open it does nothing, and the caller's next check has to notice.
    QTimer::singleShot(0, this, [button] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(button)->click();
    });
}

void tst_MessagePages::failedSendKeepsTheDraft()
{
    // While a refusal is set, each send ends with this text as its error; an empty string, as
    // further down, lets messages through again.
    simulation()->setRefusal(QStringLiteral("no credit"));
    m_sms->compose(QStringLiteral("+4917012345678"));
    auto* text = find<QPlainTextEdit>(m_sms.get(), "composeText");
    text->setPlainText(QStringLiteral("Call me"));
    auto* send = find<QPushButton>(m_sms.get(), "sendButton");
    auto* status = find<QLabel>(m_sms.get(), "sendStatus");

    QTest::mouseClick(send, Qt::LeftButton);
    // The click has only begun the send. The result needs the event loop, so status and button can
    // be checked here without a race.
    QVERIFY(status->text().startsWith(QLatin1String("Sending")));
    // One message at a time.
    QVERIFY(!send->isEnabled());
    QTRY_VERIFY(status->text().contains(QLatin1String("no credit")));
    QCOMPARE(text->toPlainText(), QStringLiteral("Call me"));
    QVERIFY(send->isEnabled());

    simulation()->setRefusal(QString());
    QTest::mouseClick(send, Qt::LeftButton);
    QTRY_COMPARE(status->text(), QStringLiteral("Sent."));
    QVERIFY(text->toPlainText().isEmpty());
    // The message the simulation starts with and the one just sent.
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
    // A recipient may be a name, but only one that the phonebook knows; the status has to quote
    // what was typed, in curly quotation marks.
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
    // Five times the send delay of 10 set in init(), so a message sent in spite of the error would
    // have finished by now.
    QTest::qWait(50);
    QCOMPARE(sent.count(), 0);
}

void tst_MessagePages::partCounterFollowsTheText()
{
    auto* text = find<QPlainTextEdit>(m_sms.get(), "composeText");
    auto* counter = find<QLabel>(m_sms.get(), "partCounter");
    // One more than the 160 characters of a single message. Joined messages hold 153 each, so two
    // have room for 306, and 306 - 161 = 145 are left.
    text->setPlainText(QString(161, QLatin1Char('a')));
    QCOMPARE(counter->text(), QStringLiteral("161 characters · 2 messages · room for 145 more"));
    // Letters outside the basic SMS alphabet lower the limit of the whole message to 70, which
    // leaves 70 - 6 = 64.
    text->setPlainText(QStringLiteral("Привет"));
    QCOMPARE(counter->text(),
        QStringLiteral(
            "6 characters · 1 message · room for 64 more · special characters: 70 per message"));
    // What the user sees: 29 letters and one emoji are 30 characters, though 31 units long.
    text->setPlainText(QString(29, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80"));
    QVERIFY2(counter->text().startsWith(QStringLiteral("30 characters · 1 message · ")),
        qPrintable(counter->text()));
}

void tst_MessagePages::declinedDeleteKeepsTheMessage()
{
    auto* list = find<QTreeView>(m_sms.get(), "messageList");
    QCOMPARE(list->model()->rowCount(), 1);
    list->setCurrentIndex(list->model()->index(0, 0));
    // Scheduled before the click, which returns only once the question is answered; the checks
    // after it therefore need no waiting.
    answerNextQuestion(QMessageBox::No);
    QTest::mouseClick(find<QPushButton>(m_sms.get(), "deleteMessageButton"), Qt::LeftButton);
    QCOMPARE(simulation()->messages().size(), 1);

    answerNextQuestion(QMessageBox::Yes);
    QTest::mouseClick(find<QPushButton>(m_sms.get(), "deleteMessageButton"), Qt::LeftButton);
    QVERIFY(simulation()->messages().isEmpty());
    QCOMPARE(list->model()->rowCount(), 0);

    // The Delete key in the list asks the same.
    simulation()->receive(QStringLiteral("+4917012345678"), QStringLiteral("Hi"));
    QTRY_COMPARE(list->model()->rowCount(), 1);
    list->setCurrentIndex(list->model()->index(0, 0));
    m_sms->activateWindow();
    // hasFocus() is true only in the active window, so the window has to become active before the
    // list can be given the focus.
    QVERIFY(QTest::qWaitForWindowActive(m_sms.get()));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    answerNextQuestion(QMessageBox::No);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(simulation()->messages().size(), 1);
    answerNextQuestion(QMessageBox::Yes);
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(simulation()->messages().isEmpty());
}

void tst_MessagePages::contactsGoOutAndComeBackAsVCard()
{
    QVector<Contact> contacts(2);
    contacts[0].name = QStringLiteral("Zoë Ørsted");
    contacts[0].numbers
        = QStringList { QStringLiteral("+45 20 12 34 56"), QStringLiteral("22222") };
    contacts[0].emails = QStringList { QStringLiteral("zoe@example.dk") };
    // The comma, the semicolon and the line break are characters with a meaning in a vCard. They
    // come back unchanged only if they are escaped on the way out and restored on the way in.
    contacts[0].note = QStringLiteral("Ferry, mornings;\nnot Sundays");
    contacts[1].name = QStringLiteral("Ana");
    contacts[1].numbers = QStringList { QStringLiteral("0912 345 678") };
    QVERIFY(m_contacts->addAll(contacts));
    // Read back from the store rather than taken from the local list, so that it has the ids
    // needed for removal and the store's order for the comparison.
    const QVector<Contact> before = m_contacts->contacts();

    const QString file = m_dir->filePath(QStringLiteral("contacts.vcf"));
    QVERIFY(m_phonebook->exportFile(file));
    // The phonebook is emptied, so whatever is found after the import can have come only from the
    // file.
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
        // The import creates new contacts with ids of their own. The old id is put in so that the
        // comparison covers all the other fields.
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

void tst_MessagePages::importingAgainAddsNothingTwice()
{
    const QString file = m_dir->filePath(QStringLiteral("phone.vcf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // One card in each of two versions. The 2.1 card has only the structured name, family name
    // first, so "Lima;Ana" has to become "Ana Lima".
    out.write("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Lima;Ana\r\nTEL;CELL:+351 912 345 678\r\n"
              "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ben\r\nTEL:030 1234567\r\n"
              "END:VCARD\r\n");
    out.close();
    auto* status = find<QLabel>(m_phonebook.get(), "phonebookStatus");
    QVERIFY(m_phonebook->importFile(file));
    QCOMPARE(m_contacts->contacts().size(), 2);

    // The same file again: both contacts are recognised, so the import succeeds, adds none and
    // counts the two it skipped.
    QVERIFY(m_phonebook->importFile(file));
    QCOMPARE(m_contacts->contacts().size(), 2);
    QVERIFY2(status->text().contains(QLatin1String("Imported 0 contacts"))
            && status->text().contains(QLatin1String("2 already in the phonebook skipped")),
        qPrintable(status->text()));

    // The same person with another number, and again in the national form: one number more.
    QVERIFY(out.open(QIODevice::WriteOnly));
    // "ana lima" finds Ana Lima in spite of the case, and 0912 345 678 is taken for the stored
    // +351 912 345 678. Only the second number, the e-mail address and the note are new to her.
    out.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:ana lima\r\nTEL:0912 345 678\r\n"
              "TEL:+351 21 123 4567\r\nEMAIL:ana@example.pt\r\nNOTE:Ferry\r\nEND:VCARD\r\n");
    out.close();
    QVERIFY(m_phonebook->importFile(file));
    QVERIFY2(status->text().contains(
                 QLatin1String("1 already in the phonebook gained what they lacked")),
        qPrintable(status->text()));
    const QVector<Contact> contacts = m_contacts->contacts();
    QCOMPARE(contacts.size(), 2);
    // The stored spelling of the name wins over that of the file, and the stored number keeps its
    // international form.
    QCOMPARE(contacts.at(0).name, QStringLiteral("Ana Lima"));
    QCOMPARE(contacts.at(0).numbers,
        (QStringList { QStringLiteral("+351 912 345 678"), QStringLiteral("+351 21 123 4567") }));
    QCOMPARE(contacts.at(0).emails, QStringList { QStringLiteral("ana@example.pt") });
    QCOMPARE(contacts.at(0).note, QStringLiteral("Ferry"));
}

void tst_MessagePages::importSaysShortlyWhatItLeftOut()
{
    QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nNOTE:caf\xe9\r\n";
    // A thousand different unknown fields, with X-FIELD-0 repeated in each round. The repeats must
    // not be listed again, or the count in the status would be wrong.
    for (int i = 0; i < 1000; ++i)
        card += "X-FIELD-" + QByteArray::number(i) + ":value\r\nX-FIELD-0:again\r\n";
    // The second card has a version that is not supported. It is left out and reported, while the
    // first is still imported, unlike in brokenVCardImportsNothing().
    card += "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:9.9\r\nFN:Ben\r\nEND:VCARD\r\n";
    const QString file = m_dir->filePath(QStringLiteral("odd.vcf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(card);
    out.close();

    QVERIFY(m_phonebook->importFile(file));
    QCOMPARE(m_contacts->contacts().size(), 1);
    const QString status = find<QLabel>(m_phonebook.get(), "phonebookStatus")->text();
    QVERIFY2(status.contains(QLatin1String("Imported 1 contact ")), qPrintable(status));
    QVERIFY2(status.contains(QLatin1String("Line 4")) && status.contains(QLatin1String("UTF-8")),
        qPrintable(status));
    QVERIFY2(status.contains(QLatin1String("9.9")), qPrintable(status));
    // Of the 1000 fields five are named and the other 995 counted, which keeps the text short
    // enough for a label.
    QVERIFY2(status.contains(QLatin1String("X-FIELD-0, X-FIELD-1"))
            && status.contains(QLatin1String("and 995 more")) && status.size() < 1000,
        qPrintable(status.left(2000)));
}

void tst_MessagePages::importRefusesAPipe()
{
    // Nobody writes to it: opened as a file, it would hold the window.
    const FifoFile fifo(m_dir->filePath(QStringLiteral("contacts.vcf")));
    QVERIFY(!m_phonebook->importFile(fifo.path()));
    QVERIFY(!fifo.releasedReader());
    const QString status = find<QLabel>(m_phonebook.get(), "phonebookStatus")->text();
    QVERIFY2(status.contains(QLatin1String("not a file")), qPrintable(status));
}

void tst_MessagePages::importRefusesAnOversizedFile()
{
    // A card, then a hole: read whole, the file would fill memory on the window's thread.
    const QString file = m_dir->filePath(QStringLiteral("huge.vcf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nTEL:+351912345678\r\nEND:VCARD\r\n");
    // One byte over the limit. The part added by resize() is never written, so on common file
    // systems the large file takes up hardly any space.
    QVERIFY(out.resize(VCard::MaximumFileSize + 1));
    out.close();

    QVERIFY(!m_phonebook->importFile(file));
    const QString status = find<QLabel>(m_phonebook.get(), "phonebookStatus")->text();
    QVERIFY2(status.contains(VCard::tooLargeText()), qPrintable(status));
    // The file begins with a good card, so an import that read up to the limit would have added
    // Ana.
    QVERIFY(m_contacts->contacts().isEmpty());
}

void tst_MessagePages::exportGoesOnlyToAFile_data()
{
    // The kind tells the test what to put at the target before the export. A link is judged by
    // what it leads to: one to a file is accepted, one to a FIFO is not.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("new file") << QStringLiteral("new") << true;
    QTest::newRow("regular file") << QStringLiteral("file") << true;
    QTest::newRow("link to a file") << QStringLiteral("link to file") << true;
    QTest::newRow("FIFO") << QStringLiteral("fifo") << false;
    QTest::newRow("link to a FIFO") << QStringLiteral("link to fifo") << false;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("socket") << QStringLiteral("socket") << false;
}

void tst_MessagePages::exportGoesOnlyToAFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);

    Contact ana;
    ana.name = QStringLiteral("Ana");
    QVERIFY(m_contacts->add(ana));
    // The export always goes to "target"; for the link rows the real file or FIFO is "other", and
    // "target" only points to it.
    const QString target = m_dir->filePath(QStringLiteral("target"));
    const QString other = m_dir->filePath(QStringLiteral("other"));
    std::unique_ptr<FifoFile> fifo;
    int socketFd = -1;
    if (kind == QLatin1String("file") || kind == QLatin1String("link to file")) {
        QFile file(kind == QLatin1String("file") ? target : other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    } else if (kind == QLatin1String("fifo") || kind == QLatin1String("link to fifo")) {
        fifo = std::make_unique<FifoFile>(kind == QLatin1String("fifo") ? target : other);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    } else if (kind == QLatin1String("socket")) {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socketFd >= 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(target);
        // The path of a local socket has a fixed length; strictly less leaves room for the closing
        // zero that qstrcpy() adds.
        QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
        qstrcpy(address.sun_path, name.constData());
        // bind() is what creates the socket's entry in the folder.
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    if (kind.startsWith(QLatin1String("link")))
        QVERIFY(QFile::link(other, target));
    struct stat before { };
    // stat() follows links, so for a link to a FIFO this notes the FIFO itself. Only in the "new"
    // row is there nothing yet.
    const bool existed = ::stat(QFile::encodeName(target).constData(), &before) == 0;

    QCOMPARE(m_phonebook->exportFile(target), accepted);
    const QString status = find<QLabel>(m_phonebook.get(), "phonebookStatus")->text();
    // Closed before the checks, which may leave the function. The socket's entry stays in the
    // folder, so it can still be examined below.
    if (socketFd >= 0)
        ::close(socketFd);
    if (accepted) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Beginning with the card also shows that the "old" of the two rows with a file was
        // replaced and not added to.
        QVERIFY(file.readAll().startsWith("BEGIN:VCARD"));
        return;
    }
    QVERIFY2(status.contains(QLatin1String("not a file")), qPrintable(status));
    // What was there is still there, as it was.
    struct stat after { };
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    QVERIFY(existed);
    // A regular file moved into its place would have another inode and type, even though the name
    // is the same.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    // QSaveFile, for one, writes to a temporary file named after the target with a dot and a
    // suffix; a refused export must not leave such a file behind.
    QCOMPARE(QDir(m_dir->path())
                 .entryList(QDir::Files | QDir::System | QDir::Hidden)
                 .filter(QStringLiteral("target.")),
        QStringList());
}

void tst_MessagePages::damagedDatabaseIsKeptAside()
{
    const QString fileName = m_database->fileName();
    // Pages and store hold pointers to the database, so they go before it is closed and its file
    // overwritten.
    m_phonebook.reset();
    m_sms.reset();
    m_contacts.reset();
    m_database->close();
    {
        // The block closes the file, and so writes it out, before the database tries to open it.
        // 8192 times "x" lacks the header of an SQLite file.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    QVERIFY(!m_database->open(fileName));
    // The pages are built on the database that failed to open, as at a start of the program with a
    // damaged file.
    createPages();

    auto* problem = find<QWidget>(m_phonebook.get(), "databaseProblem");
    QVERIFY(problem->isVisible());
    QVERIFY(find<QLabel>(m_phonebook.get(), "databaseProblemText")
                ->text()
                .contains(QLatin1String("damaged")));
    QVERIFY(!find<QPushButton>(m_phonebook.get(), "saveContactButton")->isEnabled());

    QTest::mouseClick(
        find<QPushButton>(m_phonebook.get(), "startNewDatabaseButton"), Qt::LeftButton);
    QVERIFY(problem->isHidden());
    QVERIFY(m_database->isOpen());
    // The damaged file is renamed, not deleted: there has to be exactly one such file, with the
    // same 8192 bytes as before.
    const QStringList kept = QDir(m_dir->path()).entryList({ QStringLiteral("*.damaged-*") });
    QCOMPARE(kept.size(), 1);
    QFile aside(m_dir->filePath(kept.constFirst()));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray(8192, 'x'));

    // Shows that the new database takes a contact, not only that the warning has gone.
    find<QLineEdit>(m_phonebook.get(), "contactName")->setText(QStringLiteral("Fresh"));
    QTest::mouseClick(find<QPushButton>(m_phonebook.get(), "saveContactButton"), Qt::LeftButton);
    QCOMPARE(m_contacts->contacts().size(), 1);
}

void tst_MessagePages::lockedDatabaseDoesNotHoldTheWindow()
{
    const QString fileName = m_database->fileName();
    m_phonebook.reset();
    m_sms.reset();
    m_contacts.reset();
    m_database->close();
    const QString other = QStringLiteral("other program");
    {
        // A second connection to the same file, under its own name, plays the other program.
        // SQLite's exclusive transaction keeps the first connection out even for reading.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        holder.setDatabaseName(fileName);
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        QVERIFY(!m_database->open(fileName));
        QCOMPARE(m_database->problem(), Database::Problem::Locked);
        createPages();
        auto* problem = find<QWidget>(m_phonebook.get(), "databaseProblem");
        QVERIFY(problem->isVisible());
        QVERIFY(find<QLabel>(m_phonebook.get(), "databaseProblemText")
                    ->text()
                    .contains(QLatin1String("in use by another program")));
        // A locked file is not a damaged one, so the page must not offer to put a new one in its
        // place.
        QVERIFY(!find<QPushButton>(m_phonebook.get(), "startNewDatabaseButton")->isVisible());

        // Once the other program lets go, the page opens the file by itself.
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        QTRY_VERIFY_WITH_TIMEOUT(problem->isHidden(), 10000);
        QVERIFY(m_database->isOpen());
        QVERIFY(find<QPushButton>(m_phonebook.get(), "saveContactButton")->isEnabled());
        // The window is not held for the lock: SQLite waits this long on the UI thread (it was
        // three seconds, a frozen window), and the page retries instead.
        QSqlQuery timeout(m_database->connection());
        QVERIFY(timeout.exec(QStringLiteral("PRAGMA busy_timeout")) && timeout.next());
        QVERIFY2(timeout.value(0).toInt() <= 100, qPrintable(timeout.value(0).toString()));

        // A lock taken while the page is open stops a save at once, and the form keeps it.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        find<QLineEdit>(m_phonebook.get(), "contactName")->setText(QStringLiteral("Kept"));
        QTest::mouseClick(
            find<QPushButton>(m_phonebook.get(), "saveContactButton"), Qt::LeftButton);
        // No waiting for the text: the save has to fail within the click, while the lock is still
        // held.
        QVERIFY(find<QLabel>(m_phonebook.get(), "phonebookStatus")
                    ->text()
                    .contains(QLatin1String("in use by another program")));
        QCOMPARE(find<QLineEdit>(m_phonebook.get(), "contactName")->text(), QStringLiteral("Kept"));
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        // Connection and query have to be gone before removeDatabase(), which otherwise warns that
        // the connection is still in use; the block around them sees to that.
        holder.close();
    }
    QSqlDatabase::removeDatabase(other);
    // The name was not typed again, so this save works only because the form kept "Kept" through
    // the failed one.
    QTest::mouseClick(find<QPushButton>(m_phonebook.get(), "saveContactButton"), Qt::LeftButton);
    QCOMPARE(m_contacts->contacts().size(), 1);
}

void tst_MessagePages::writeToAContact()
{
    Contact ana;
    ana.name = QStringLiteral("Ana Lima");
    // The national form, kept as typed; further down a message from +351912345678 has to be
    // matched to it.
    ana.numbers = QStringList { QStringLiteral("0912 345 678") };
    QVERIFY(m_contacts->add(ana));
    auto* list = find<QListView>(m_phonebook.get(), "contactList");
    QCOMPARE(list->model()->rowCount(), 1);

    // Search as you type, by name and by digits.
    auto* search = find<QLineEdit>(m_phonebook.get(), "contactSearch");
    QTest::keyClicks(search, QStringLiteral("zed"));
    QCOMPARE(list->model()->rowCount(), 0);
    search->clear();
    // The digits stand inside "0912 345 678", so a match need not begin at the start of the
    // number.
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
    // The signal carries the number as the contact has it, not turned into its international form.
    QCOMPARE(write.at(0).at(0).toString(), QStringLiteral("0912 345 678"));

    // A message from her number in its international form carries her name.
    simulation()->receive(QStringLiteral("+351912345678"), QStringLiteral("Hi"));
    auto* messages = find<QTreeView>(m_sms.get(), "messageList");
    // Looks through all rows instead of assuming where the new message stands.
    bool named = false;
    for (int i = 0; i < messages->model()->rowCount(); ++i)
        named = named || messages->model()->index(i, 0).data().toString() == ana.name;
    QVERIFY(named);
}

// In a window too small for the whole page: what the user acts on and what went wrong stay in
// view, an error goes once the form is mended, Enter saves, and edits are not dropped unasked.
void tst_MessagePages::phonebookEditorKeepsTheWork()
{
    QScrollArea area;
    area.setWidgetResizable(true);
    // The scroll area takes ownership of its widget, hence release(). From here on m_phonebook is
    // null and the page is reached through area.widget(); it is deleted with the area, before
    // cleanup() destroys the store it uses.
    area.setWidget(m_phonebook.release());
    area.resize(800, 160);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QWidget* page = area.widget();
    const auto inView = [&area](QWidget* widget) {
        // Translates the widget's rectangle to the viewport. All of it has to lie inside, so a
        // field cut off at the edge counts as not in view.
        const QRect shown(widget->mapTo(area.viewport(), QPoint(0, 0)), widget->size());
        return area.viewport()->rect().contains(shown);
    };
    auto* name = find<QLineEdit>(page, "contactName");
    auto* numbers = find<QPlainTextEdit>(page, "contactNumbers");
    auto* status = find<QLabel>(page, "phonebookStatus");
    auto* list = find<QListView>(page, "contactList");

    // Scrolled to one end before the button is pressed, and to the other before the failing save,
    // so that the page has to bring the field and the message into view from either side.
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    QTest::mouseClick(find<QPushButton>(page, "newContactButton"), Qt::LeftButton);
    QTRY_VERIFY(name->hasFocus());
    QTRY_VERIFY(inView(name));

    // A number without a name cannot be saved, which brings up the error; typing a name below
    // clears it before any new attempt to save.
    numbers->setPlainText(QStringLiteral("+4917012345678"));
    area.verticalScrollBar()->setValue(0);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!status->text().isEmpty());
    QTRY_VERIFY(inView(status));
    QTest::keyClicks(name, QStringLiteral("Ana"));
    QVERIFY(status->text().isEmpty());
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(list->model()->rowCount(), 1);

    QTest::mouseClick(find<QPushButton>(page, "newContactButton"), Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("Bea"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(list->model()->rowCount(), 2);

    // Bea is shown and edited; choosing Ana asks first.
    QTest::keyClicks(name, QStringLiteral("triz"));
    // The row is looked up by name, so the test does not depend on how the list is sorted.
    const int ana
        = list->model()->index(0, 0).data().toString().contains(QLatin1String("Ana")) ? 0 : 1;
    // Cancel has to undo both halves of the attempt: the form keeps "Beatriz", and the selection
    // in the list goes back from Ana.
    answerNextQuestion(QMessageBox::Cancel);
    list->setCurrentIndex(list->model()->index(ana, 0));
    QCOMPARE(name->text(), QStringLiteral("Beatriz"));
    QVERIFY(list->currentIndex().row() != ana);
    answerNextQuestion(QMessageBox::Discard);
    list->setCurrentIndex(list->model()->index(ana, 0));
    QCOMPARE(name->text(), QStringLiteral("Ana"));
    QCOMPARE(m_contacts->search(QStringLiteral("Beatriz")).size(), 0);

    QTest::keyClicks(name, QStringLiteral(" Lima"));
    // Save stores the change first and then goes on to what was asked for, an empty form for a new
    // contact.
    answerNextQuestion(QMessageBox::Save);
    QTest::mouseClick(find<QPushButton>(page, "newContactButton"), Qt::LeftButton);
    QVERIFY(name->text().isEmpty());
    QCOMPARE(m_contacts->search(QStringLiteral("Ana Lima")).size(), 1);
}

QString tst_MessagePages::questionAfter(QPushButton* button)
{
    // Comes back unchanged when no box opened, so the caller's check fails with a message that
    // says so.
    QString question = QStringLiteral("(no question)");
    QTimer::singleShot(0, this, [&question] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The name Qt itself gives to the label that holds a message box's text.
            question = ShownText::of(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            // Declined: No where the box asks yes or no, else Cancel.
            QAbstractButton* decline = box->button(QMessageBox::No);
            (decline ? decline : box->button(QMessageBox::Cancel))->click();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return question;
}

void tst_MessagePages::receiveFrom(const QString& name)
{
    Contact contact;
    contact.name = name;
    contact.numbers = QStringList { Number };
    QVERIFY(m_contacts->add(contact));
    simulation()->receive(Number, QStringLiteral("Hi"));
    auto* list = find<QTreeView>(m_sms.get(), "messageList");
    QTRY_COMPARE(list->model()->rowCount(), 2);
    // Finds the row by the message's text, whatever the order of the list. -1 asks for all
    // matches, so the size check also rules out a second "Hi".
    const QModelIndexList found = list->model()->match(list->model()->index(0, TextColumn),
        Qt::DisplayRole, QStringLiteral("Hi"), -1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Selecting the message fills the header and is what the delete button acts on.
    list->setCurrentIndex(found.constFirst());
}

// Right after a start with a long list and a large phonebook still being read: the list never
// shows a message read in an earlier run as unread, every row comes with its sender's name once
// the phonebook is read, and a search finds the whole phonebook.
void tst_MessagePages::longListStartsWithEarlierReadsAndNames()
{
    // Started afresh, without the pages of init(), whose reading of the welcome is still due.
    m_phonebook.reset();
    m_sms.reset();
    QCoreApplication::processEvents();
    QVector<Contact> contacts;
    // Contact i is called "Person" with five digits and has a number ending in seven, so message i
    // below has to show the name of contact i.
    for (int i = 0; i < 20000; ++i) {
        Contact contact;
        contact.name = QStringLiteral("Person %1").arg(i, 5, 10, QLatin1Char('0'));
        contact.numbers
            = QStringList { QStringLiteral("+49170%1").arg(i, 7, 10, QLatin1Char('0')) };
        contacts.append(contact);
    }
    QVERIFY(m_contacts->addAll(contacts));
    const int messages = 3000;
    for (int i = 0; i < messages; ++i)
        simulation()->receive(
            contacts.at(i).numbers.constFirst(), QStringLiteral("Text %1").arg(i));
    // Every third one was read in an earlier run.
    MessageTimes reads(*m_database, MessageTimes::Kind::Read);
    int unread = 0;
    for (const Messaging::Message& message : simulation()->messages()) {
        // "Text 0", "Text 3" up to "Text 2999" are tested for a multiple of three, which makes
        // 1000 of the 3000. Position 5 is where the number begins, and the check of the prefix
        // leaves out the welcome message.
        const bool readBefore = message.text.startsWith(QLatin1String("Text "))
            && QStringView(message.text).mid(5).toInt() % 3 == 0;
        if (readBefore) {
            QVERIFY(
                reads.add(MessageTimes::readKey(message.number, message.timestamp, message.text),
                    QDateTime::currentDateTime()));
        } else if (message.incoming && !message.read) {
            // Counted rather than worked out, because the welcome message may or may not have been
            // read by the pages of init().
            ++unread;
        }
    }

    // A new store starts without an index, and prepareIndex() sets off its reading, so the page
    // opens while the phonebook is not ready yet.
    m_contacts = std::make_unique<ContactStore>(*m_database);
    m_contacts->prepareIndex();
    // A page of the test's own, because the one from createPages() is not given the record of
    // earlier reads. It is declared after that record and so destroyed before it.
    SmsPage page(m_dialup.get(), m_contacts.get(), &reads);
    QSignalSpy counts(&page, &SmsPage::unreadCountChanged);
    page.show();
    auto* list = find<QTreeView>(&page, "messageList");
    QAbstractItemModel* model = list->model();
    // Never more unread than there are.
    const QMetaObject::Connection never = connect(model, &QAbstractItemModel::rowsInserted, this,
        [&] { QVERIFY(page.unreadCount() <= unread); });
    QTRY_COMPARE(model->rowCount(), messages + 1);
    QTRY_VERIFY(m_contacts->readyIndex());
    QCOMPARE(page.unreadCount(), unread);
    // Each count announced on the way has to be the final one already, so that no wrong number
    // appears and is then corrected.
    for (const QList<QVariant>& told : qAsConst(counts))
        QCOMPARE(told.value(0).toInt(), unread);
    const QModelIndexList first = model->match(model->index(0, TextColumn), Qt::DisplayRole,
        QStringLiteral("Text 2999"), 1, Qt::MatchExactly);
    QCOMPARE(first.size(), 1);
    QTRY_COMPARE(model->index(first.constFirst().row(), PersonColumn).data().toString(),
        QStringLiteral("Person 02999"));
    // Exactly "Person 12340" to "Person 12349"; "Person 01234" has another digit after the blank.
    QCOMPARE(m_contacts->search(QStringLiteral("Person 1234")).size(), 10);

    // The next message is one more unread than counted above, so the check has to be taken off
    // before it arrives.
    disconnect(never);

    // A contact added afterwards names its message at once.
    Contact late;
    late.name = QStringLiteral("Zoë Late");
    late.numbers = QStringList { QStringLiteral("+441632960001") };
    QVERIFY(m_contacts->add(late));
    simulation()->receive(late.numbers.constFirst(), QStringLiteral("Late text"));
    QModelIndexList found;
    // The search stands inside the macro so that each try runs it again; the index it leaves in
    // found is used in the next check.
    QTRY_COMPARE((found = model->match(model->index(0, TextColumn), Qt::DisplayRole,
                      QStringLiteral("Late text"), 1, Qt::MatchExactly))
                     .size(),
        1);
    // No waiting here: the index is already read, so the name has to be there as soon as the row
    // is.
    QCOMPARE(model->index(found.constFirst().row(), PersonColumn).data().toString(), late.name);
}

void tst_MessagePages::markupIsShownAsText_data()
{
    ShownText::addMarkupRows();
}

void tst_MessagePages::markupIsShownAsText()
{
    QFETCH(QString, text);

    // A contact's name: the message's header, the question before deleting it, the sending.
    receiveFrom(text);
    QVERIFY2(ShownText::of(find<QLabel>(m_sms.get(), "messageHeader")).contains(text),
        qPrintable(ShownText::of(find<QLabel>(m_sms.get(), "messageHeader"))));
    // The question is declined, so the message stays.
    const QString deleteMessage
        = questionAfter(find<QPushButton>(m_sms.get(), "deleteMessageButton"));
    QVERIFY2(deleteMessage.contains(text), qPrintable(deleteMessage));
    // The modem's error, when the message is refused.
    simulation()->setRefusal(text + QStringLiteral(" refused"));
    m_sms->compose(Number);
    find<QPlainTextEdit>(m_sms.get(), "composeText")->setPlainText(QStringLiteral("Call me"));
    QTest::mouseClick(find<QPushButton>(m_sms.get(), "sendButton"), Qt::LeftButton);
    auto* sendStatus = find<QLabel>(m_sms.get(), "sendStatus");
    QVERIFY2(ShownText::of(sendStatus).contains(text), qPrintable(ShownText::of(sendStatus)));
    QTRY_VERIFY2(ShownText::of(sendStatus).contains(text + QStringLiteral(" refused")),
        qPrintable(ShownText::of(sendStatus)));

    // The question before deleting the contact.
    auto* contacts = find<QListView>(m_phonebook.get(), "contactList");
    QCOMPARE(contacts->model()->rowCount(), 1);
    contacts->setCurrentIndex(contacts->model()->index(0, 0));
    const QString deleteContact
        = questionAfter(find<QPushButton>(m_phonebook.get(), "deleteContactButton"));
    QVERIFY2(deleteContact.contains(text), qPrintable(deleteContact));
    QCOMPARE(m_contacts->contacts().size(), 1);
    // The question before leaving the contact's unsaved changes.
    find<QPlainTextEdit>(m_phonebook.get(), "contactNote")->setPlainText(QStringLiteral("edited"));
    const QString leaveContact
        = questionAfter(find<QPushButton>(m_phonebook.get(), "newContactButton"));
    QVERIFY2(leaveContact.contains(text), qPrintable(leaveContact));
    // The contact had no note, so clearing the field puts the form back as it was saved.
    find<QPlainTextEdit>(m_phonebook.get(), "contactNote")->clear();

    // A profile's name, as the profiles' service gives it.
    ConnectionProfiles* profiles = m_dialup->simulation()->profiles();
    ConnectionProfile profile;
    profile.name = text;
    profile.apn = QStringLiteral("internet");
    QSignalSpy failed(profiles, &ConnectionProfiles::failed);
    profiles->save(profile, std::nullopt);
    // QVERIFY2 works out its message even when the check holds, so reading the first entry has to
    // depend on there being one.
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    QCOMPARE(profiles->profiles().size(), 1);
    ProfilesSection section;
    section.setProfiles(profiles);
    section.show();
    auto* list = find<QTreeWidget>(&section, "profileList");
    QCOMPARE(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    const QString deleteProfile = questionAfter(find<QPushButton>(&section, "removeProfileButton"));
    QVERIFY2(deleteProfile.contains(text), qPrintable(deleteProfile));

    // A value from the customization file in a tool tip.
    QCOMPARE(ShownText::of(OutsideText::toolTip(text), Qt::AutoText), text);
}

void tst_MessagePages::piecesAreIsolated_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inHeader");

    // The override is not closed within the name. The end of the isolate closes it, so what
    // follows in the header is not reversed.
    const QString overriding = QChar(0x202E) + QStringLiteral("Bank");
    QTest::newRow("right-to-left override")
        << overriding << FirstStrongIsolate + overriding + PopDirectionalIsolate;
    const QString embedding = QChar(0x202B) + QStringLiteral("Bank");
    QTest::newRow("right-to-left embedding, not closed")
        << embedding << FirstStrongIsolate + embedding + PopDirectionalIsolate;
    // Far over the limit. MaximumLength - 1 letters and the ellipsis make up the full length; the
    // two isolates around them come on top of it.
    const QString huge(50000, QLatin1Char('x'));
    QTest::newRow("50,000 characters") << huge
                                       << FirstStrongIsolate
            + huge.left(OutsideText::MaximumLength - 1) + QChar(0x2026) + PopDirectionalIsolate;
    // An ellipsis never splits a character outside the basic plane.
    const QString faces = QString(OutsideText::MaximumLength, QLatin1Char('a'))
                              .replace(OutsideText::MaximumLength - 2, 2,
                                  QString::fromUcs4(U"\U0001F600\U0001F600"));
    QTest::newRow("cut at a pair") << faces
                                   << FirstStrongIsolate
            + faces.left(OutsideText::MaximumLength - 2) + QChar(0x2026) + PopDirectionalIsolate;
}

void tst_MessagePages::piecesAreIsolated()
{
    QFETCH(QString, name);
    QFETCH(QString, inHeader);

    receiveFrom(name);
    // The number and the time keep their places after the name.
    const QString header = find<QLabel>(m_sms.get(), "messageHeader")->text();
    // The number is isolated as a piece of its own, so neither the name before it nor the date
    // after it can change how its digits are placed.
    QVERIFY2(header.startsWith(QStringLiteral("From ") + inHeader + QStringLiteral(" (")
                 + FirstStrongIsolate + Number + PopDirectionalIsolate + QStringLiteral(") · ")),
        qPrintable(header.left(300)));
    auto* list = find<QTreeView>(m_sms.get(), "messageList");
    QVERIFY(list->currentIndex().siblingAtColumn(0).data().toString().size()
        <= OutsideText::MaximumLength);
    auto* contacts = find<QListView>(m_phonebook.get(), "contactList");
    QCOMPARE(contacts->model()->rowCount(), 1);
    const QString contactText = contacts->model()->index(0, 0).data().toString();
    // The contact list has to cut and isolate the name in the same way as the header does.
    QVERIFY2(contactText.startsWith(inHeader), qPrintable(contactText));
}

QTEST_MAIN(tst_MessagePages)
#include "tst_MessagePages.moc"
