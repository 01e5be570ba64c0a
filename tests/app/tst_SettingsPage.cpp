/*
 * Checks what the user sees on the settings page after clicks and key strokes, along with what the
 * simulated backend and the settings file then hold. init() makes a new service, window and page
 * for each test; cleanup() tears them down and searches the settings file for the password. Tests
 * reach widgets by object name through child(), click() and openEditor(), so a renamed widget
 * breaks them. Results that come over the event loop are polled with the QTRY_ checks, others are
 * compared at once. One test drops the prepared page and starts a whole Host instead.
 */
#include "Host.h"
#include "ModulePages.h"
#include "pages/settings/GeneralSection.h"
#include "pages/settings/ProfileDialog.h"
#include "pages/settings/ProfilesSection.h"
#include "pages/settings/SettingsPage.h"
#include "process/LanguageManager.h"
#include "services/DialupService.h"
#include "services/MainToolbarService.h"
#include "window/MainWindow.h"
#include "window/ModulePage.h"

#include "PluginLibraryDir.h"

#include <ConnectionProfiles.h>
#include <CustomizationFile.h>
#include <NetworkSelection.h>
#include <Settings.h>
#include <SimPin.h>
#include <SimulatedBackend.h>
#include <UpdateSettings.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Typed into the password fields and searched for by cleanup(), so it has to be a text that no
// other setting would contain.
const QString Password = QStringLiteral("Pa55-w0rd_secret");

} // namespace

// Lets the enum be held in a QVariant, which the data column of the password storage test needs.
Q_DECLARE_METATYPE(ConnectionProfile::PasswordStorage)

// The settings module's page on the simulated modem, driven as a user does: the profile editor,
// the network scan, the SIM's PIN, and the update settings that the update library opens here.
class tst_SettingsPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addsAndEditsAProfile();
    void editorRefusesInvalidValues_data();
    void editorRefusesInvalidValues();
    void editorShowsWhereThePasswordIsKept_data();
    void editorShowsWhereThePasswordIsKept();
    void choosesANetworkFromAScan();
    void cancelsAScan();
    void switchesThePinOnAndChangesIt();
    void blockedSimIsUnblockedWithThePuk();
    void updateSettingsOpenThePage();
    void updatesSayWhereTheyComeFrom_data();
    void updatesSayWhereTheyComeFrom();
    void customizationNamesTheFirstAccessPoint_data();
    void customizationNamesTheFirstAccessPoint();
    void hostPutsThePageInPlace();
    void messagesGoWithTheirMoment();

private:
    // Finds a widget below the page by object name and type. A wrong name or type gives null,
    // which most callers dereference at once, so the warning is what tells the missing widget's
    // name before a crash.
    template <typename T>
    T* child(const char* name) const
    {
        T* widget = m_page->findChild<T*>(QLatin1String(name));
        if (!widget)
            qWarning("no widget named %s", name);
        return widget;
    }
    ProfileDialog* openEditor(const char* button);
    void click(const char* button);

    // The service is declared before the window so that it also outlives the window when the
    // members are destroyed in reverse order. The page belongs to the window and is valid only
    // between init() and cleanup().
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<QWidget> m_window;
    SettingsPage* m_page = nullptr;
};

void tst_SettingsPage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("dialharbor-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_SettingsPage"));
    // A registered type can be carried by queued connections and recorded by signal spies.
    qRegisterMetaType<SimPin::Action>();
}

void tst_SettingsPage::init()
{
    // Emptied before the service and the page are made, so that they start without anything an
    // earlier test saved.
    Settings::hostFile().clear();
    m_dialup = std::make_unique<DialupService>();
    // Sets the pace of the simulated work. The QTRY_ checks give up after five seconds by default,
    // so a much longer interval could make them fail.
    m_dialup->simulation()->setStepInterval(10);
    m_window = std::make_unique<QWidget>();
    m_page = new SettingsPage(m_dialup.get(), m_window.get());
    m_page->profiles()->setDefaultApn(QStringLiteral("web.operator.example"));
    m_window->resize(760, 560);
    m_window->show();
    // Later checks use isVisible(), which is true only while the window around the widget is shown
    // too.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_SettingsPage::cleanup()
{
    // The page was given a pointer to the service, so the window with the page goes first. Both
    // resets do nothing on a null pointer, which lets a test call cleanup() itself before QtTest
    // does.
    m_window.reset();
    m_dialup.reset();
    // No secret reached the settings file.
    QSettings settings = Settings::hostFile();
    // Writes pending changes out, since the check below reads the file itself and not the values
    // in memory.
    settings.sync();
    QFile file(settings.fileName());
    // The raw bytes are searched, so the password is found under whatever key it was stored. If
    // the file cannot be opened, for instance because nothing was saved, the search is left out.
    if (file.open(QIODevice::ReadOnly))
        QVERIFY(!file.readAll().contains(Password.toUtf8()));
}

void tst_SettingsPage::click(const char* button)
{
    // The common base class covers push buttons, check boxes and radio buttons alike.
    auto* widget = child<QAbstractButton>(button);
    QVERIFY(widget);
    // A disabled widget would ignore the click and the test would fail later, at a less telling
    // place; here the message is the button's name.
    QVERIFY2(widget->isEnabled(), button);
    // Check boxes and radio buttons take clicks on their indicator and text only.
    const bool indicator = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    // Eight pixels from the left edge at half height hits the indicator: for a box 20 pixels high
    // that is the point (8, 10). The centre of a wide check box could lie beyond its text and
    // miss.
    QTest::mouseClick(widget, Qt::LeftButton, {},
        indicator ? QPoint(8, widget->height() / 2) : widget->rect().center());
}

// Clicks the button and looks for the editor right afterwards, which works only because the page
// opens it without blocking. The dialog is found by its type alone, so an earlier editor must be
// gone before the next is opened. Returns null when no dialog appeared or it was not exposed in
// time.
ProfileDialog* tst_SettingsPage::openEditor(const char* button)
{
    click(button);
    auto* dialog = m_page->findChild<ProfileDialog*>();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

void tst_SettingsPage::addsAndEditsAProfile()
{
    m_page->showTab(SettingsPage::Tab::Profiles);
    ProfileDialog* dialog = openEditor("addProfileButton");
    QVERIFY(dialog);
    // The first profile starts from the customized access point.
    auto* apn = dialog->findChild<QLineEdit*>(QStringLiteral("profileApn"));
    QCOMPARE(apn->text(), QStringLiteral("web.operator.example"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("profileName"));
    // Typed keys are added to what the field holds, so any suggested name has to go first.
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Work"));
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("profileUser")), "alice");
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("profilePassword")), Password);
    // Return goes to the dialog itself and reaches its default button, as when a user confirms the
    // form.
    QTest::keyClick(dialog, Qt::Key_Return);
    // The closed dialog may be deleted only in a later turn of the event loop, and openEditor()
    // would otherwise find this one again.
    QTRY_VERIFY(!m_page->findChild<ProfileDialog*>());

    auto* list = child<QTreeWidget>("profileList");
    QCOMPARE(list->accessibleName(), QStringLiteral("Connection profiles"));
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    QTreeWidgetItem* item = list->topLevelItem(0);
    // The only profile is the one in use.
    QCOMPARE(item->text(0), QStringLiteral("Work (in use)"));
    QCOMPARE(item->text(1), QStringLiteral("web.operator.example"));
    QCOMPARE(item->text(2), QStringLiteral("alice"));
    ConnectionProfiles* profiles = m_dialup->backend()->profiles();
    // Nothing in the test has chosen a profile yet; saving the first one was enough to make it the
    // preferred one.
    QCOMPARE(profiles->preferred(), profiles->profiles().constFirst().uuid);
    QVERIFY(!child<QPushButton>("useProfileButton")->isEnabled());

    // A second profile can be put in use instead; the editor opens on the chosen one.
    dialog = openEditor("addProfileButton");
    QVERIFY(dialog);
    // The customized access point is offered for the first profile only; with one saved, the field
    // starts empty.
    QVERIFY(dialog->findChild<QLineEdit*>(QStringLiteral("profileApn"))->text().isEmpty());
    name = dialog->findChild<QLineEdit*>(QStringLiteral("profileName"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Abroad"));
    QTest::keyClicks(
        dialog->findChild<QLineEdit*>(QStringLiteral("profileApn")), "roaming.example");
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY(!m_page->findChild<ProfileDialog*>());
    QTRY_COMPARE(list->topLevelItemCount(), 2);
    // "Abroad" was added after "Work" but stands in row 0, so the rows are not in the order of
    // adding.
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("Abroad"));
    click("useProfileButton");
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Abroad (in use)"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Work"));

    list->setCurrentItem(list->topLevelItem(1));
    dialog = openEditor("editProfileButton");
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("profileName"))->text(),
        QStringLiteral("Work"));
    // The password is never shown again, only said to be kept.
    auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("profilePassword"));
    QVERIFY(password->text().isEmpty());
    // An untouched field gives no value at all, which differs from an empty password.
    QVERIFY(!dialog->password().has_value());
    // Moving the password to the system's keeping needs the password itself.
    QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("profileKeptBySystem")),
        Qt::LeftButton, {}, QPoint(8, 8));
    QTest::keyClick(dialog, Qt::Key_Return);
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("profileError"))->text(),
        QStringLiteral("Enter the password again to change where it is kept."));
    QVERIFY(dialog->isVisible());
    // A second click puts the box back, so the storage is unchanged again and the next Return is
    // accepted without a password.
    QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("profileKeptBySystem")),
        Qt::LeftButton, {}, QPoint(8, 8));
    apn = dialog->findChild<QLineEdit*>(QStringLiteral("profileApn"));
    apn->clear();
    QTest::keyClicks(apn, "internet.example");
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_COMPARE(list->topLevelItem(1)->text(1), QStringLiteral("internet.example"));
    // Still two: the edit replaced the profile and did not add a third.
    QCOMPARE(profiles->profiles().size(), 2);
}

void tst_SettingsPage::editorRefusesInvalidValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("apn");
    QTest::addColumn<QString>("message");
    // Each row breaks one rule and keeps the other field valid, so the message can only come from
    // that rule.
    QTest::newRow("no name") << QString() << "internet"
                             << "Enter a name for the profile.";
    QTest::newRow("apn with a space") << "Home"
                                      << "my apn"
                                      << "The access point name must not contain spaces.";
    // The saved profile is "Work" and the typed name "work": names clash regardless of case, and
    // the message quotes the name as it was typed.
    QTest::newRow("name taken") << "work"
                                << "internet"
                                << "There is already a profile named “work”.";
}

void tst_SettingsPage::editorRefusesInvalidValues()
{
    QFETCH(QString, name);
    QFETCH(QString, apn);
    QFETCH(QString, message);
    ConnectionProfiles* profiles = m_dialup->backend()->profiles();
    ConnectionProfile existing;
    existing.name = QStringLiteral("Work");
    existing.apn = QStringLiteral("internet");
    // Saved through the backend, without a password, to give the "name taken" row something to
    // clash with. The other rows have it too, so the count is 1 before and after in each.
    profiles->save(existing, std::nullopt);
    QCOMPARE(profiles->profiles().size(), 1);

    ProfileDialog* dialog = openEditor("addProfileButton");
    QVERIFY(dialog);
    auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("profileName"));
    auto* apnField = dialog->findChild<QLineEdit*>(QStringLiteral("profileApn"));
    // setText() replaces whatever the editor suggested, so the "no name" row really leaves the
    // field empty.
    nameField->setText(name);
    apnField->setText(apn);
    QTest::keyClick(dialog, Qt::Key_Return);
    auto* error = dialog->findChild<QLabel*>(QStringLiteral("profileError"));
    QVERIFY(dialog->isVisible());
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), message);
    // The refused dialog is still open and has to be closed by hand; the count then shows that
    // neither Return nor closing saved anything.
    dialog->reject();
    QCOMPARE(profiles->profiles().size(), 1);
}

void tst_SettingsPage::editorShowsWhereThePasswordIsKept_data()
{
    using Storage = ConnectionProfile::PasswordStorage;
    QTest::addColumn<Storage>("storage");
    QTest::addColumn<bool>("bySystem");
    QTest::addColumn<QString>("note");
    // The box is ticked only for the system's keeping. The note is empty in the two rows where a
    // password is kept, and the other two say why there is none.
    QTest::newRow("key ring") << Storage::UserAgent << false << QString();
    QTest::newRow("system") << Storage::System << true << QString();
    QTest::newRow("asked every time")
        << Storage::AskEveryTime << false
        << "The password is asked for each time you connect and is not saved. Type one here to "
           "keep it.";
    QTest::newRow("not needed") << Storage::NotRequired << false
                                << "This profile is set to need no password. Type one here to "
                                   "keep it.";
}

void tst_SettingsPage::editorShowsWhereThePasswordIsKept()
{
    QFETCH(ConnectionProfile::PasswordStorage, storage);
    QFETCH(bool, bySystem);
    QFETCH(QString, note);
    ConnectionProfile profile;
    profile.uuid = QStringLiteral("5e0b3c1e-8d52-4b8e-9b7e-2f1f0c6a1d01");
    profile.name = QStringLiteral("Made elsewhere");
    profile.apn = QStringLiteral("web.example");
    profile.user = QStringLiteral("alice");
    profile.passwordStorage = storage;
    // The dialog is made directly, without the page or a backend, so the stored profile cannot be
    // changed by what is typed here.
    ProfileDialog dialog(profile, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(
        dialog.findChild<QCheckBox*>(QStringLiteral("profileKeptBySystem"))->isChecked(), bySystem);
    auto* shown = dialog.findChild<QLabel*>(QStringLiteral("profilePasswordNote"));
    // With nothing to say the label is hidden, not just empty, so it takes no room in the form.
    QCOMPARE(shown->isVisible(), !note.isEmpty());
    QCOMPARE(shown->text(), note);
    // Left as it is, the profile keeps how its password is kept; a typed one goes to the key
    // ring unless the box says otherwise.
    QCOMPARE(dialog.profile().passwordStorage, storage);
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("profilePassword")), Password);
    // Typing a password turns "ask every time" and "not required" into the key ring, because a
    // typed password is meant to be kept. The system row stays as it is, since its box is still
    // ticked.
    QCOMPARE(dialog.profile().passwordStorage,
        bySystem ? storage : ConnectionProfile::PasswordStorage::UserAgent);
    QTest::keyClick(&dialog, Qt::Key_Return);
    // The dialog was shown and not run with exec(), so its outcome is read from result().
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_SettingsPage::choosesANetworkFromAScan()
{
    m_page->showTab(SettingsPage::Tab::Network);
    QCOMPARE(child<QLabel>("networkOperator")->text(), QStringLiteral("Harbor Mobile"));
    QCOMPARE(child<QLabel>("networkTechnology")->text(), QStringLiteral("4G"));
    QCOMPARE(child<QLabel>("networkSignal")->text(), QStringLiteral("80 %"));
    // Scanning is offered only once the manual choice is selected, hence the click on it before
    // the scan.
    QVERIFY(!child<QPushButton>("networkScanButton")->isEnabled());

    click("networkManual");
    click("networkScanButton");
    // Checked right after the click, while the scan is still running; the list fills only later,
    // over the event loop.
    QVERIFY(child<QProgressBar>("networkProgress")->isVisible());
    QVERIFY(child<QPushButton>("networkCancelButton")->isVisible());
    auto* list = child<QTreeWidget>("networkList");
    QCOMPARE(list->accessibleName(), QStringLiteral("Networks found"));
    QTRY_COMPARE(list->topLevelItemCount(), 3);
    QVERIFY(!child<QProgressBar>("networkProgress")->isVisible());
    QCOMPARE(child<QLabel>("networkMessage")->text(), QStringLiteral("3 networks found."));
    // A network that refuses this SIM cannot be chosen.
    QVERIFY(!(list->topLevelItem(2)->flags() & Qt::ItemIsEnabled));

    // Row 1 is the network that the labels name below; it differs from the current one, so the
    // change can be seen.
    list->setCurrentItem(list->topLevelItem(1));
    click("networkRegisterButton");
    QTRY_COMPARE(child<QLabel>("networkOperator")->text(), QStringLiteral("Lighthouse Telecom"));
    // Only the operator is waited for. The technology, the message and the list are compared at
    // once, so the page has to update them together with it.
    QCOMPARE(child<QLabel>("networkTechnology")->text(), QStringLiteral("3G"));
    QCOMPARE(child<QLabel>("networkMessage")->text(),
        QStringLiteral("Registered on the chosen network."));
    // The list follows without another scan: the chosen network is the current one now.
    QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("current"));
    QVERIFY(list->topLevelItem(0)->text(2) != QLatin1String("current"));
    QVERIFY(!m_dialup->backend()->networks()->isAutomatic());

    // Selecting the automatic choice changes nothing yet; the register button applies it, as it
    // does for a chosen network.
    click("networkAutomatic");
    click("networkRegisterButton");
    QTRY_VERIFY(m_dialup->backend()->networks()->isAutomatic());
    QCOMPARE(child<QLabel>("networkOperator")->text(), QStringLiteral("Harbor Mobile"));
}

void tst_SettingsPage::cancelsAScan()
{
    m_page->showTab(SettingsPage::Tab::Network);
    click("networkManual");
    click("networkScanButton");
    click("networkCancelButton");
    QCOMPARE(child<QLabel>("networkMessage")->text(), QStringLiteral("The search was cancelled."));
    QVERIFY(!child<QProgressBar>("networkProgress")->isVisible());
    QVERIFY(child<QPushButton>("networkScanButton")->isEnabled());
    // Gives a scan that had not really stopped the time to deliver its networks; the list must
    // still be empty afterwards.
    QTest::qWait(50);
    QCOMPARE(child<QTreeWidget>("networkList")->topLevelItemCount(), 0);
}

void tst_SettingsPage::switchesThePinOnAndChangesIt()
{
    m_page->showTab(SettingsPage::Tab::SimPin);
    auto* state = child<QLabel>("simState");
    QCOMPARE(
        state->text(), QStringLiteral("The SIM card does not ask for a PIN. 3 PIN tries left."));
    // The PIN cannot be changed while the card does not ask for it, so the lock is switched on
    // first.
    QVERIFY(!child<QPushButton>("changePinButton")->isEnabled());

    click("askPinAtStart");
    auto* lockPin = child<QLineEdit>("lockPin");
    // The simulated card takes 2468 as its PIN, so this costs no try and three are still left.
    QTest::keyClicks(lockPin, "2468");
    // Enter applies, as the button does.
    QTest::keyClick(lockPin, Qt::Key_Return);
    // The code leaves the field as soon as it is sent.
    QVERIFY(lockPin->text().isEmpty());
    QCOMPARE(state->text(),
        QStringLiteral("The SIM card asks for its PIN when the modem starts. 3 PIN tries left."));

    // Letters never get into a PIN field; a wrong current PIN costs a try.
    auto* current = child<QLineEdit>("currentPin");
    QTest::keyClicks(current, "12ab34");
    QCOMPARE(current->text(), QStringLiteral("1234"));
    QTest::keyClicks(child<QLineEdit>("newPin"), "97531");
    QTest::keyClicks(child<QLineEdit>("repeatPin"), "97531");
    click("changePinButton");
    // One of the three tries is gone because 1234 is not the PIN; the two new entries match and
    // are not to blame.
    QCOMPARE(
        child<QLabel>("simMessage")->text(), QStringLiteral("The PIN is wrong; 2 tries left."));
    QVERIFY(current->text().isEmpty());

    // All three fields are typed again in full, so the refused attempt must have emptied them;
    // leftover digits would spoil the change below.
    QTest::keyClicks(current, "2468");
    QTest::keyClicks(child<QLineEdit>("newPin"), "97531");
    QTest::keyClicks(child<QLineEdit>("repeatPin"), "97530");
    click("changePinButton");
    QCOMPARE(child<QLabel>("simMessage")->text(), QStringLiteral("The two new PINs differ."));
    // Only the repetition is typed anew. After a mismatch the page keeps the current and the new
    // PIN and empties the repeated one; otherwise it would now hold 97530 followed by 97531 and
    // differ again.
    QTest::keyClicks(child<QLineEdit>("repeatPin"), "97531");
    // This is the Enter key of the number pad, which Qt reports apart from Return; both have to
    // apply the change.
    QTest::keyClick(child<QLineEdit>("repeatPin"), Qt::Key_Enter);
    QCOMPARE(child<QLabel>("simMessage")->text(), QStringLiteral("The PIN was changed."));
    for (const char* field : { "currentPin", "newPin", "repeatPin" })
        QVERIFY(child<QLineEdit>(field)->text().isEmpty());
    QVERIFY(!child<QWidget>("unblockBox")->isVisible());
}

void tst_SettingsPage::blockedSimIsUnblockedWithThePuk()
{
    m_page->showTab(SettingsPage::Tab::SimPin);
    // The lock comes first, since the button for changing the PIN is disabled without it.
    click("askPinAtStart");
    QTest::keyClicks(child<QLineEdit>("lockPin"), "2468");
    click("applyPinLockButton");
    QVERIFY(!child<QWidget>("unblockBox")->isVisible());
    // Three tries are left at the start, so the rounds leave two, one and none, and the third
    // blocks the card. Each round fills all fields again because a refusal empties them.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QTest::keyClicks(child<QLineEdit>("currentPin"), "1111");
        QTest::keyClicks(child<QLineEdit>("newPin"), "1357");
        QTest::keyClicks(child<QLineEdit>("repeatPin"), "1357");
        click("changePinButton");
    }
    QCOMPARE(child<QLabel>("simMessage")->text(),
        QStringLiteral("The PIN was wrong too often. The SIM card is blocked; enter its PUK."));
    // Only the way out is offered.
    QVERIFY(child<QWidget>("unblockBox")->isVisible());
    QVERIFY(!child<QPushButton>("changePinButton")->isEnabled());
    QVERIFY(!child<QPushButton>("applyPinLockButton")->isEnabled());

    QTest::keyClicks(child<QLineEdit>("puk"), "12345678");
    QTest::keyClicks(child<QLineEdit>("unblockPin"), "1357");
    QTest::keyClicks(child<QLineEdit>("unblockRepeatPin"), "1357");
    // Return works from the first of the three fields too, not only from the last.
    QTest::keyClick(child<QLineEdit>("puk"), Qt::Key_Return);
    QCOMPARE(child<QLabel>("simMessage")->text(),
        QStringLiteral("The SIM card is unblocked and has its new PIN."));
    QVERIFY(!child<QWidget>("unblockBox")->isVisible());
    for (const char* field : { "puk", "unblockPin", "unblockRepeatPin" })
        QVERIFY(child<QLineEdit>(field)->text().isEmpty());
    // Unblocking gives back all three tries and leaves the card asking for its PIN.
    QCOMPARE(child<QLabel>("simState")->text(),
        QStringLiteral("The SIM card asks for its PIN when the modem starts. 3 PIN tries left."));
}

void tst_SettingsPage::updateSettingsOpenThePage()
{
    // The customization has to name a list of releases, or the page hides the check box that is
    // clicked below. The object stays in scope until the end of the test, so the file is there
    // throughout.
    PluginLibraryDir customization;
    customization.writeFile(QLatin1String(CustomizationFile::RelativePath),
        R"(<qeltdoc><customize_Info><item name="ID_RELEASE_FEED" )"
        R"(value="https://example.com/releases.xml"/></customize_Info></qeltdoc>)");
    QLibrary library(QStringLiteral(LIVEUPDATE_LIBRARY));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using ShowSysSettingDlg = void (*)();
    // The function is looked up by name at run time and the compiler cannot check the cast, so the
    // type has to match the exported function: no parameters and no result.
    auto show = reinterpret_cast<ShowSysSettingDlg>(library.resolve("ShowSysSettingDlg"));
    QVERIFY(show);
    QSignalSpy viewRequested(m_page, &SettingsPage::viewRequested);
    // Starts from another tab, so that the change to the general one can be seen.
    m_page->showTab(SettingsPage::Tab::Profiles);

    // No dialog of its own: the page shows its general tab instead, and returns at once.
    show();
    QCOMPARE(viewRequested.count(), 1);
    QCOMPARE(m_page->currentSection(), m_page->general());
    QVERIFY(!QApplication::activeModalWidget());

    auto* check = child<QCheckBox>("updateCheckAutomatically");
    QVERIFY(check->isChecked());
    click("updateCheckAutomatically");
    // The settings are loaded anew from the host's file, which shows that the click was saved at
    // once, without a button to apply it.
    QVERIFY(!UpdateSettings::load(Settings::hostFile()).checkAutomatically());
    QVERIFY(!child<QWidget>("updateIntervalDays")->isEnabled());
}

void tst_SettingsPage::updatesSayWhereTheyComeFrom_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("checkable");

    // This customization has an entry, but not the one for releases. There is nothing to look for
    // then, so the automatic check and its interval are not shown.
    QTest::newRow("no list of releases")
        << QByteArray(R"(<item name="ID_3GWEBSITE" value="https://x.example/"/>)")
        << "Updates of this program come with your system's packages; your system's software "
           "updater installs them."
        << false;
    QTest::newRow("list of releases")
        << QByteArray(R"(<item name="ID_RELEASE_FEED" value="https://x.example/r.xml"/>)")
        << "New versions are looked for in your provider's list of releases." << true;
    // The XML reader turns the escaped signs into <b>, and the label must show them as they are.
    // An unusable address still counts as a named list, so the check box stays.
    QTest::newRow("address with markup, not the web")
        << QByteArray(R"(<item name="ID_RELEASE_FEED" value="&lt;b&gt;r.xml"/>)")
        << "The address of the list of releases is not an http or https address: <b>r.xml" << true;
}

void tst_SettingsPage::updatesSayWhereTheyComeFrom()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, says);
    QFETCH(bool, checkable);

    PluginLibraryDir customization;
    customization.writeFile(QLatin1String(CustomizationFile::RelativePath),
        "<qeltdoc><customize_Info>" + item + "</customize_Info></qeltdoc>");
    // The page was made in init(), before this file existed, so opening the update settings has to
    // show the state the file has now.
    m_page->showUpdateSettings();
    auto* source = child<QLabel>("updateSource");
    QCOMPARE(source->text(), says);
    // Left to detect the format itself, a label could take the <b> of an address for markup and
    // drop it from the text.
    QCOMPARE(source->textFormat(), Qt::PlainText);
    QCOMPARE(child<QCheckBox>("updateCheckAutomatically")->isVisibleTo(m_page), checkable);
    QCOMPARE(child<QWidget>("updateIntervalDays")->isVisibleTo(m_page), checkable);
}

void tst_SettingsPage::customizationNamesTheFirstAccessPoint_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("apn");
    // Blanks around the name are trimmed, so " web.example " gives "web.example". A blank inside,
    // as in "a b", makes the whole name invalid and gives an empty one, the same as no entry.
    QTest::newRow("named") << QByteArray(R"(<item name="ID_DEFAULT_APN" value=" web.example "/>)")
                           << "web.example";
    QTest::newRow("not named") << QByteArray(R"(<item name="ID_3GWEBSITE" value="https://x/"/>)")
                               << QString();
    QTest::newRow("invalid") << QByteArray(R"(<item name="ID_DEFAULT_APN" value="a b"/>)")
                             << QString();
}

void tst_SettingsPage::customizationNamesTheFirstAccessPoint()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, apn);
    PluginLibraryDir library;
    library.writeFile(QLatin1String(CustomizationFile::RelativePath),
        "<qeltdoc><customize_Info>" + item + "</customize_Info></qeltdoc>");
    QCOMPARE(ModulePages::customizedApn(), apn);
}

// In the host, the page's general tab and the window's menus show and change the same choices.
void tst_SettingsPage::hostPutsThePageInPlace()
{
    // Removes the page and the service from init() before the host makes its own. QtTest calls
    // cleanup() once more after the test and then finds both pointers empty.
    cleanup();
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.pluginPath = QStringLiteral(PLUGIN_LIBRARY_DIR);
    // A fixed language keeps the texts compared below independent of the system's.
    options.language = QStringLiteral("en");
    options.modem = QStringLiteral("auto");
    Host host(options);
    QVERIFY2(host.start(), qPrintable(host.errorString()));
    SettingsPage* page = host.pages()->settings();
    QVERIFY(page);
    // The toolbar's page for the module wraps this very widget, not a second copy of it.
    QCOMPARE(host.mainToolbar()->page(ModuleCatalog::Module::Settings)->content(), page);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(host.window()));

    auto* modem = page->findChild<QComboBox*>(QStringLiteral("modemChoice"));
    QCOMPARE(modem->currentText(), QStringLiteral("Automatic"));
    // Auto, simulated, system: one step down is the simulation, for the page and the menu.
    QTest::keyClick(modem, Qt::Key_Down);
    QCOMPARE(ModemSettings::choice(), ModemSettings::Choice::Simulated);
    QVERIFY(host.window()->modemAction(ModemSettings::Choice::Simulated)->isChecked());
    // Now the other way round: the menu makes the choice and the box on the page has to follow.
    host.window()->modemAction(ModemSettings::Choice::Auto)->trigger();
    QCOMPARE(modem->currentText(), QStringLiteral("Automatic"));

    auto* language = page->findChild<QComboBox*>(QStringLiteral("languageChoice"));
    QCOMPARE(language->currentData().toString(), QStringLiteral("en"));
    // One step down from "en" is "de", so the test relies on the order of the languages in the
    // box.
    QTest::keyClick(language, Qt::Key_Down);
    QCOMPARE(host.languages()->language(), QStringLiteral("de"));
    QCOMPARE(LanguageManager::rememberedLanguage(), QStringLiteral("de"));
    // The widgets hear of the new tables through the event loop.
    QTRY_COMPARE(page->findChild<QTabWidget*>(QStringLiteral("settingsTabs"))->tabText(0),
        QStringLiteral("Profile"));
    host.window()->languageAction(QStringLiteral("fr"))->trigger();
    QCOMPARE(language->currentData().toString(), QStringLiteral("fr"));

    // The update library's entry brings the page into view.
    page->showUpdateSettings();
    QCOMPARE(host.window()->stack()->currentWidget(),
        host.mainToolbar()->page(ModuleCatalog::Module::Settings));
}

// A message belongs to its moment: the next action, a mended input and a change of language
// each take it away.
void tst_SettingsPage::messagesGoWithTheirMoment()
{
    // Two profiles are saved beforehand so that "Home" is not the only one. An only profile is in
    // use already, and its button for that would be disabled.
    m_page->showTab(SettingsPage::Tab::Profiles);
    ConnectionProfiles* profiles = m_dialup->backend()->profiles();
    for (const char* name : { "Work", "Abroad" }) {
        ConnectionProfile profile;
        profile.name = QLatin1String(name);
        profile.apn = QStringLiteral("internet");
        profiles->save(profile, std::nullopt);
    }
    ProfileDialog* dialog = openEditor("addProfileButton");
    QVERIFY(dialog);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("profileName"));
    name->setText(QStringLiteral("Home"));
    auto* apn = dialog->findChild<QLineEdit*>(QStringLiteral("profileApn"));
    apn->setText(QStringLiteral("my apn"));
    QTest::keyClick(dialog, Qt::Key_Return);
    auto* error = dialog->findChild<QLabel*>(QStringLiteral("profileError"));
    QVERIFY(error->isVisible());
    // "my apn" becomes "my ap", which still contains a space: any edit takes the message away, not
    // only one that mends the input.
    QTest::keyClick(apn, Qt::Key_Backspace);
    QVERIFY(!error->isVisible());
    apn->setText(QStringLiteral("home.example"));
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY(!m_page->findChild<ProfileDialog*>());

    auto* message = child<QLabel>("profileMessage");
    QTRY_COMPARE(message->text(), QStringLiteral("The profile was saved."));
    auto* list = child<QTreeWidget>("profileList");
    // The row is looked up by name because its place depends on the order of the list. The text is
    // exactly "Home" while the profile is not in use; afterwards it has an addition.
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->text(0) == QLatin1String("Home"))
            list->setCurrentItem(list->topLevelItem(row));
    }
    click("useProfileButton");
    QVERIFY(message->text().isEmpty());

    // The profile is removed through the backend, not by a button on the page, and the page still
    // has to report it. The first column's user data holds the uuid that remove() takes.
    profiles->remove(list->currentItem()->data(0, Qt::UserRole).toString());
    QTRY_VERIFY(!message->text().isEmpty());
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the message can be checked without
    // waiting.
    QCoreApplication::sendEvent(m_page, &change);
    QVERIFY(message->text().isEmpty());
}

// The class with Q_OBJECT stands in this source file and not in a header, so the moc output is
// included after it.
QTEST_MAIN(tst_SettingsPage)
#include "tst_SettingsPage.moc"
