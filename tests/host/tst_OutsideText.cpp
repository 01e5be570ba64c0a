/*
 * Feeds names, numbers and error texts holding markup or direction marks into real pages over a
 * simulated modem and a temporary database, then reads back what a user would see. Each data row
 * gets fresh services and pages from init; receiveFrom stores a contact, has the modem deliver a
 * message from it and selects that message. Labels are mostly judged through shown, which renders
 * rich text, so text taken for markup no longer matches its source.
 */
#include "pages/phonebook/PhonebookPage.h"
#include "pages/settings/ProfilesSection.h"
#include "pages/sms/SmsPage.h"
#include "services/DialupService.h"
#include "window/OutsideText.h"

#include <ConnectionProfiles.h>
#include <ContactStore.h>
#include <Database.h>
#include <SimulatedBackend.h>
#include <SimulatedMessaging.h>

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The message list's column of the text; beside it the person's and the date's.
const int TextColumn = 1;
// Text between these two marks is laid out on its own: an override or embedding left open inside
// it ends at the closing mark and cannot reorder what follows.
const QChar FirstStrongIsolate(0x2068);
const QChar PopDirectionalIsolate(0x2069);

// What reaches the screen of text that Qt reads as markup where it looks like some (labels in
// their default format, tool tips).
QString shown(const QString& text, Qt::TextFormat format)
{
    // Rich text is rendered and its plain text taken: an auto-format label set to "<h1>Bank</h1>"
    // gives "Bank", so a search for the original string fails unless the page escaped it or set
    // the label to plain text.
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString shown(const QLabel* label)
{
    // A missing label gives a readable string, so a wrong object name shows up as a failed check
    // instead of a null access.
    return label ? shown(label->text(), label->textFormat()) : QStringLiteral("(no label)");
}

} // namespace

// Names, numbers and errors that come from contacts, messages and services, with markup and
// direction marks in them, as the SMS, phonebook and settings pages show them.
class tst_OutsideText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void markupIsShownAsText_data();
    void markupIsShownAsText();
    void piecesAreIsolated_data();
    void piecesAreIsolated();

private:
    template <typename T>
    T* find(QWidget* page, const char* name) const
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    SimulatedBackend* simulation() { return m_dialup->simulation(); }
    // Clicks button, and says No to the question it asks; the question as shown.
    QString questionAfter(QPushButton* button);
    // A contact called name with the number of a message it sent.
    void receiveFrom(const QString& name);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<ContactStore> m_contacts;
    std::unique_ptr<SmsPage> m_sms;
    std::unique_ptr<PhonebookPage> m_phonebook;
};

// Used both for the contact and as the sender, which lets the page put the contact's name to the
// message.
const QString Number = QStringLiteral("+351912345678");

void tst_OutsideText::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A QSettings without arguments, as init clears, is located by these two names, so they must
    // be set first.
    QCoreApplication::setOrganizationName(QStringLiteral("dialharbor-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_OutsideText"));
}

void tst_OutsideText::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The simulated modem keeps its profiles in the settings, which outlast a test.
    QSettings().clear();
    m_dialup = std::make_unique<DialupService>();
    simulation()->simulatedMessaging()->setSendDelay(10);
    m_database = std::make_unique<Database>();
    QVERIFY(m_database->open(m_dir->filePath(QStringLiteral("dialharbor.sqlite"))));
    m_contacts = std::make_unique<ContactStore>(*m_database);
    m_sms = std::make_unique<SmsPage>(m_dialup.get(), m_contacts.get());
    m_phonebook = std::make_unique<PhonebookPage>(m_database.get(), m_contacts.get());
    m_sms->show();
    m_phonebook->show();
}

void tst_OutsideText::cleanup()
{
    // Pages go before the stores and services they were given, the contact store before its
    // database, and the directory last, once the database file in it is no longer in use.
    m_phonebook.reset();
    m_sms.reset();
    m_contacts.reset();
    m_database.reset();
    m_dialup.reset();
    m_dir.reset();
}

QString tst_OutsideText::questionAfter(QPushButton* button)
{
    QString question = QStringLiteral("(no question)");
    // Set up before the click, because a modal question keeps mouseClick from returning. The timer
    // fires in the question's own event loop, reads the label and clicks No, and only then does
    // the click return.
    QTimer::singleShot(0, this, [&question] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // qt_msgbox_label is the object name Qt gives to the label with a message box's text.
            question = shown(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            box->button(QMessageBox::No)->click();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return question;
}

void tst_OutsideText::receiveFrom(const QString& name)
{
    Contact contact;
    contact.name = name;
    contact.numbers = QStringList { Number };
    QVERIFY(m_contacts->add(contact));
    simulation()->simulatedMessaging()->receive(Number, QStringLiteral("Hi"));
    auto* list = find<QTreeWidget>(m_sms.get(), "messageList");
    // Polls with the event loop running until the list has two rows, as the message need not be
    // listed when receive returns.
    QTRY_COMPARE(list->topLevelItemCount(), 2);
    const QList<QTreeWidgetItem*> found
        = list->findItems(QStringLiteral("Hi"), Qt::MatchExactly, TextColumn);
    QCOMPARE(found.size(), 1);
    // Selecting the row brings the message into the header that the tests read.
    list->setCurrentItem(found.constFirst());
}

void tst_OutsideText::markupIsShownAsText_data()
{
    QTest::addColumn<QString>("text");

    // As rich text none of these rows would show its tags, so a lost escape is noticed.
    QTest::newRow("heading") << QStringLiteral("<h1>Bank</h1>");
    QTest::newRow("huge span") << QStringLiteral("<span style=font-size:60px>Bank</span>");
    QTest::newRow("local picture")
        << QStringLiteral("<img src=/usr/share/pixmaps/debian-logo.png>Bank");
}

void tst_OutsideText::markupIsShownAsText()
{
    QFETCH(QString, text);

    // A contact's name: the message's header, the question before deleting it, the sending.
    receiveFrom(text);
    QVERIFY2(shown(find<QLabel>(m_sms.get(), "messageHeader")).contains(text),
        qPrintable(shown(find<QLabel>(m_sms.get(), "messageHeader"))));
    const QString deleteMessage
        = questionAfter(find<QPushButton>(m_sms.get(), "deleteMessageButton"));
    QVERIFY2(deleteMessage.contains(text), qPrintable(deleteMessage));
    // The modem's error, when the message is refused.
    simulation()->simulatedMessaging()->setRefusal(text + QStringLiteral(" refused"));
    m_sms->compose(Number);
    find<QPlainTextEdit>(m_sms.get(), "composeText")->setPlainText(QStringLiteral("Call me"));
    QTest::mouseClick(find<QPushButton>(m_sms.get(), "sendButton"), Qt::LeftButton);
    auto* sendStatus = find<QLabel>(m_sms.get(), "sendStatus");
    // This check runs at once after the click and wants the name; the refusal may come later,
    // after the send delay, and is waited for below.
    QVERIFY2(shown(sendStatus).contains(text), qPrintable(shown(sendStatus)));
    QTRY_VERIFY2(shown(sendStatus).contains(text + QStringLiteral(" refused")),
        qPrintable(shown(sendStatus)));

    // The question before deleting the contact.
    auto* contacts = find<QListWidget>(m_phonebook.get(), "contactList");
    QCOMPARE(contacts->count(), 1);
    contacts->setCurrentRow(0);
    const QString deleteContact
        = questionAfter(find<QPushButton>(m_phonebook.get(), "deleteContactButton"));
    QVERIFY2(deleteContact.contains(text), qPrintable(deleteContact));
    QCOMPARE(m_contacts->contacts().size(), 1);

    // A profile's name, as the profiles' service gives it.
    ConnectionProfiles* profiles = simulation()->profiles();
    ConnectionProfile profile;
    profile.name = text;
    profile.apn = QStringLiteral("internet");
    // Connected before save so that a failure reported during the call is caught.
    QSignalSpy failed(profiles, &ConnectionProfiles::failed);
    profiles->save(profile, std::nullopt);
    // The message argument may be evaluated even when the check passes, so the first signal is
    // read only when there is one.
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
    QCOMPARE(shown(OutsideText::toolTip(text), Qt::AutoText), text);
}

void tst_OutsideText::piecesAreIsolated_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inHeader");

    const QString overriding = QChar(0x202E) + QStringLiteral("Bank");
    // The mark inside the name is expected to stay; the isolate around it limits its reach.
    QTest::newRow("right-to-left override")
        << overriding << FirstStrongIsolate + overriding + PopDirectionalIsolate;
    const QString embedding = QChar(0x202B) + QStringLiteral("Bank");
    QTest::newRow("right-to-left embedding, not closed")
        << embedding << FirstStrongIsolate + embedding + PopDirectionalIsolate;
    // The limit counts the ellipsis but not the isolates: MaximumLength - 1 letters and one
    // ellipsis make MaximumLength.
    const QString huge(50000, QLatin1Char('x'));
    QTest::newRow("50,000 characters") << huge
                                       << FirstStrongIsolate
            + huge.left(OutsideText::MaximumLength - 1) + QChar(0x2026) + PopDirectionalIsolate;
    // An ellipsis never splits a character outside the basic plane.
    const QString faces = QString(OutsideText::MaximumLength, QLatin1Char('a'))
                              .replace(OutsideText::MaximumLength - 2, 2,
                                  QString::fromUcs4(U"\U0001F600\U0001F600"));
    // If MaximumLength were 10, faces would be 8 letters and two surrogate pairs, 12 units.
    // Keeping 9 would cut the first pair in half, so 8 are kept before the ellipsis.
    QTest::newRow("cut at a pair") << faces
                                   << FirstStrongIsolate
            + faces.left(OutsideText::MaximumLength - 2) + QChar(0x2026) + PopDirectionalIsolate;
}

void tst_OutsideText::piecesAreIsolated()
{
    QFETCH(QString, name);
    QFETCH(QString, inHeader);

    receiveFrom(name);
    // The number and the time keep their places after the name.
    const QString header = find<QLabel>(m_sms.get(), "messageHeader")->text();
    // Name and number sit in isolates of their own while the brackets and the dot stay outside, so
    // nothing in the name can move them.
    QVERIFY2(header.startsWith(QStringLiteral("From ") + inHeader + QStringLiteral(" (")
                 + FirstStrongIsolate + Number + PopDirectionalIsolate + QStringLiteral(") · ")),
        qPrintable(header.left(300)));
    auto* list = find<QTreeWidget>(m_sms.get(), "messageList");
    QVERIFY(list->currentItem()->text(0).size() <= OutsideText::MaximumLength);
    auto* contacts = find<QListWidget>(m_phonebook.get(), "contactList");
    QCOMPARE(contacts->count(), 1);
    QVERIFY2(contacts->item(0)->text().startsWith(inHeader), qPrintable(contacts->item(0)->text()));
}

QTEST_MAIN(tst_OutsideText)
#include "tst_OutsideText.moc"
