/*
 * Drives the settings page with simulated clicks and keys, and checks both what the page then
 * shows and what arrives at the mocked services. A change runs from a widget through DialupService
 * and SystemBackend over D-Bus to a mock method, and the answer comes back through the event loop,
 * so most results are awaited with the QTRY macros. The bus, the backend, the service and the page
 * are built once and shared by the tests. What a test leaves behind stays for the next one:
 * profiles, the operator's name, replaced mock methods. The tests therefore depend on the order in
 * which they are declared.
 */
#include "SystemBackend.h"
#include "pages/settings/NetworkSection.h"
#include "pages/settings/ProfileDialog.h"
#include "pages/settings/SettingsPage.h"
#include "services/DialupService.h"
#include "window/ConnectionStatusLabel.h"

#include "MockBus.h"
#include "ShownText.h"

#include <Settings.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDBusArgument>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using Service = MockBus::Service;

namespace {

const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
// Typed into the editor by the first test, then looked for at the end in the settings file and in
// the captured messages.
const QString Password = QStringLiteral("Pa55-w0rd_secret");

// Filled by captureMessage and read in cleanupTestCase. It stands outside the class because a Qt
// message handler is a plain function without an object.
QStringList capturedMessages;

// Keeps the message and passes nothing on, so messages logged while this handler is installed do
// not reach the test's own output.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages.append(message);
}

} // namespace

// The settings page on the system's modem, NetworkManager and ModemManager mocked on a private
// bus: what the user does on the page reaches the real profiles and the modem.
class tst_SystemSettingsPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test runs the slots in this order. The first test leaves one profile, which
    // editorStartsAtTheSimsProvider counts. The scan test expects the first operator name, which
    // serviceTextIsShownAsText overwrites. The refusals come last because they leave an
    // AddConnection that fails.
    void pageAddsAProfileToNetworkManager();
    void pageRegistersOnAScannedNetwork();
    void editorStartsAtTheSimsProvider();
    void serviceTextIsShownAsText_data();
    void serviceTextIsShownAsText();
    void refusalsAreShownAsText_data();
    void refusalsAreShownAsText();

private:
    // The settings of the last profile added to NetworkManager.
    QMap<QString, QVariantMap> lastAddedProfile() const;
    // The editor of a new profile, shown, with name and an APN typed in; null if it did not open.
    ProfileDialog* newProfile(const char* name);
    // Searches the whole tree below the page, open dialogs included. It gives null if no T has
    // that object name, and callers use the result unchecked, so the names here must match those
    // set in the page.
    template <typename T>
    T* child(const char* name) const
    {
        return m_page->findChild<T*>(QLatin1String(name));
    }

    // Each member is declared after the one it depends on, so destruction in reverse order would
    // also take the page down first and the bus last.
    std::unique_ptr<MockBus> m_bus;
    std::unique_ptr<SystemBackend> m_backend;
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<SettingsPage> m_page;
    // The handler to put back at the end. While it is null, qInstallMessageHandler takes it as
    // Qt's default handler.
    QtMessageHandler m_previousHandler = nullptr;
};

void tst_SystemSettingsPage::initTestCase()
{
    // The private bus comes before the first use of QDBusConnection::systemBus(), since Qt opens
    // that shared connection once and hands out the same one afterwards.
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("dialharbor-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_SystemSettingsPage"));
    // Emptied after the names are set and before the page exists, so that the search for the
    // password at the end sees what this run wrote and nothing older.
    Settings::hostFile().clear();
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    // The name and the 75 percent are the values that pageRegistersOnAScannedNetwork expects to
    // find on the network tab.
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    QVERIFY(m_bus->addModemDevice());
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    // The backend learns of the services through the event loop, so its state right after
    // construction is not yet the answer.
    QTRY_VERIFY(m_backend->isAvailable());
    m_dialup = std::make_unique<DialupService>();
    m_page = std::make_unique<SettingsPage>(m_dialup.get());
    m_page->resize(712, 430);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // The page follows the service from the simulation to the system's modem.
    QVERIFY(m_dialup->setBackend(m_backend.get()));
    // Installed last: messages from the setup still go to the test's output, those from the tests
    // are kept for the search.
    m_previousHandler = qInstallMessageHandler(captureMessage);
}

void tst_SystemSettingsPage::cleanupTestCase()
{
    // Put back first, so that failures and messages during the teardown are printed again.
    qInstallMessageHandler(m_previousHandler);
    // The page holds a plain pointer to the service, and the service one to the backend, so the
    // users go before what they use.
    m_page.reset();
    m_dialup.reset();
    m_backend.reset();
    m_bus.reset();
    QSettings settings = Settings::hostFile();
    // Writes out pending changes, so that the bytes read from the file below are the current ones.
    settings.sync();
    QFile file(settings.fileName());
    // The raw bytes are searched rather than known keys, so the password would be found under
    // whatever key it was stored.
    if (file.open(QIODevice::ReadOnly))
        QVERIFY(!file.readAll().contains(Password.toUtf8()));
    for (const QString& message : qAsConst(capturedMessages))
        QVERIFY2(!message.contains(Password), qPrintable(message));
}

// AddConnection takes one argument of type a{sa{sv}}, which Qt delivers as an undecoded
// QDBusArgument. Streaming it out gives a map from section, such as "gsm", to that section's keys.
// If no call was recorded the map stays empty, and the comparisons in the tests fail on empty
// values.
QMap<QString, QVariantMap> tst_SystemSettingsPage::lastAddedProfile() const
{
    QMap<QString, QVariantMap> settings;
    const QVariantList added
        = m_bus->lastCall(Service::NetworkManager, SettingsPath, QStringLiteral("AddConnection"));
    if (!added.isEmpty())
        added.constFirst().value<QDBusArgument>() >> settings;
    return settings;
}

// Leaves the editor open, so that the caller can fill in more fields before confirming with
// Return. An editor from an earlier test has to be gone by now, because findChild would return
// whichever it meets first.
ProfileDialog* tst_SystemSettingsPage::newProfile(const char* name)
{
    m_page->showTab(SettingsPage::Tab::Profiles);
    QTest::mouseClick(child<QPushButton>("addProfileButton"), Qt::LeftButton);
    // Works because the click returns while the editor is open: a page that ran the dialog with
    // exec() would not come back here until it was closed.
    auto* dialog = m_page->findChild<ProfileDialog*>();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("profileName"));
    // keyClicks adds to the text already in the field, so a suggested name would otherwise become
    // part of the typed one.
    nameField->clear();
    QTest::keyClicks(nameField, name);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("profileApn")), "web.example");
    return dialog;
}

void tst_SystemSettingsPage::pageAddsAProfileToNetworkManager()
{
    ProfileDialog* dialog = newProfile("Work");
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("profileUser")), "alice");
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("profilePassword")), Password);
    // QDialog answers Return by clicking its default button, so this confirms the editor without
    // naming the button.
    QTest::keyClick(dialog, Qt::Key_Return);

    auto* list = child<QTreeWidget>("profileList");
    // The entry appears after NetworkManager's reply. Once it is there the call has been recorded,
    // and the checks below need no waiting.
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Work (in use)"));
    const QMap<QString, QVariantMap> settings = lastAddedProfile();
    const QVariantMap gsm = settings.value(QStringLiteral("gsm"));
    QCOMPARE(gsm.value(QStringLiteral("apn")).toString(), QStringLiteral("web.example"));
    QCOMPARE(gsm.value(QStringLiteral("password")).toString(), Password);
    // In NetworkManager's secret flags 1 means agent-owned: the password is left to a secret agent
    // in the user's session instead of being kept by NetworkManager itself.
    QCOMPARE(gsm.value(QStringLiteral("password-flags")).toUInt(), 1u);
    // The one the connect button uses from now on.
    QCOMPARE(m_backend->preferredProfile(),
        settings.value(QStringLiteral("connection")).value(QStringLiteral("uuid")).toString());
}

void tst_SystemSettingsPage::pageRegistersOnAScannedNetwork()
{
    const QString modem3gpp = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
    // The last argument is the Python body of the mocked method, and what it assigns to ret is the
    // reply. The two strings before it are the D-Bus signatures of the input, empty here, and of
    // the output.
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::ModemPath, modem3gpp,
        QStringLiteral("Scan"), QString(), QStringLiteral("aa{sv}"), QStringLiteral(R"(
ret = dbus.Array([dbus.Dictionary({'status': dbus.UInt32(1), 'operator-long': 'Lighthouse',
    'operator-code': '26202', 'access-technology': dbus.UInt32(0x20)}, signature='sv')],
    signature='a{sv}')
)")));
    // Register changes the modem's OperatorName property as a real registration would, so the
    // label can go from Harbor Mobile to Lighthouse.
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::ModemPath, modem3gpp,
        QStringLiteral("Register"), QStringLiteral("s"), QString(),
        QStringLiteral("self.Set('%1', 'OperatorName', 'Lighthouse')").arg(modem3gpp)));
    m_page->showTab(SettingsPage::Tab::Network);
    QTRY_COMPARE(child<QLabel>("networkOperator")->text(), QStringLiteral("Harbor Mobile"));
    QTRY_COMPARE(child<QLabel>("networkSignal")->text(), QStringLiteral("75 %"));

    // On its indicator: a radio button's empty width beside its text does not take clicks.
    auto* manual = child<QRadioButton>("networkManual");
    QTest::mouseClick(manual, Qt::LeftButton, {}, QPoint(8, manual->height() / 2));
    QVERIFY(manual->isChecked());
    QTest::mouseClick(child<QPushButton>("networkScanButton"), Qt::LeftButton);
    auto* list = child<QTreeWidget>("networkList");
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    // The register button acts on the list's current entry, so one has to be chosen first.
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(child<QPushButton>("networkRegisterButton"), Qt::LeftButton);
    QTRY_COMPARE(child<QLabel>("networkOperator")->text(), QStringLiteral("Lighthouse"));
    // The operator's code is sent, not the name in the list: "Lighthouse" was chosen and "26202"
    // goes out.
    QCOMPARE(m_bus->lastCall(Service::ModemManager, MockBus::ModemPath, QStringLiteral("Register")),
        QVariantList { QStringLiteral("26202") });
}

void tst_SystemSettingsPage::serviceTextIsShownAsText_data()
{
    // Supplies the "text" column that the test fetches; the test runs once for each row.
    ShownText::addMarkupRows();
}

// Operator names and ModemManager's errors, on the network tab and in the status bar.
void tst_SystemSettingsPage::serviceTextIsShownAsText()
{
    QFETCH(QString, text);
    // Finds the label and reads it anew at every call, so the QTRY checks below see its current
    // text on each attempt.
    const auto shown = [this](const char* name) { return ShownText::of(child<QLabel>(name)); };
    const QString modem3gpp = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
    // The text is put between single quotes in the Python code as it is, so a row must not contain
    // a single quote or a backslash.
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::ModemPath, modem3gpp,
        QStringLiteral("Scan"), QString(), QStringLiteral("aa{sv}"),
        QStringLiteral("ret = dbus.Array([dbus.Dictionary({'status': dbus.UInt32(1), "
                       "'operator-long': '%1', 'operator-code': '26202', "
                       "'access-technology': dbus.UInt32(0x20)}, signature='sv')], "
                       "signature='a{sv}')")
            .arg(text)));
    // One press gives both results: the operator's name changes, then the call fails. The
    // different endings, "net" and "refused", tell the checks which of the two a label shows. Both
    // values go into one arg() call, so a percent sign in the text is not taken for a placeholder.
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::ModemPath, modem3gpp,
        QStringLiteral("Register"), QStringLiteral("s"), QString(),
        QStringLiteral("self.Set('%1', 'OperatorName', '%2 net'); "
                       "raise dbus.exceptions.DBusException('%2 refused', "
                       "name='org.freedesktop.ModemManager1.Error.Core.Failed')")
            .arg(modem3gpp, text)));
    m_page->showTab(SettingsPage::Tab::Network);
    child<QRadioButton>("networkManual")->setChecked(true);
    QTest::mouseClick(child<QPushButton>("networkScanButton"), Qt::LeftButton);
    // Waits for the message and not for a list of one entry, which may still be there from the
    // scan before.
    QTRY_VERIFY2(shown("networkMessage").contains(QStringLiteral("found")),
        qPrintable(shown("networkMessage")));
    auto* list = child<QTreeWidget>("networkList");
    QCOMPARE(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(child<QPushButton>("networkRegisterButton"), Qt::LeftButton);
    // Checked without waiting: this text stands only until the reply arrives, and letting the
    // event loop run could already replace it with the refusal.
    QVERIFY2(shown("networkMessage").contains(QStringLiteral("Registering on"))
            && shown("networkMessage").contains(text),
        qPrintable(shown("networkMessage")));
    QTRY_VERIFY2(shown("networkMessage").contains(text + QStringLiteral(" refused")),
        qPrintable(shown("networkMessage")));
    QTRY_VERIFY2(shown("networkOperator").contains(text + QStringLiteral(" net")),
        qPrintable(shown("networkOperator")));
    // The status bar names the same operator.
    const ConnectionStatusLabel status(m_dialup.get());
    QTRY_VERIFY2(ShownText::of(&status).contains(text + QStringLiteral(" net")),
        qPrintable(ShownText::of(&status)));
}

void tst_SystemSettingsPage::refusalsAreShownAsText_data()
{
    ShownText::addMarkupRows();
}

// The services' own words when they refuse: a SIM card's PIN lock, a new profile.
void tst_SystemSettingsPage::refusalsAreShownAsText()
{
    QFETCH(QString, text);
    const auto shown = [this](const char* name) { return ShownText::of(child<QLabel>(name)); };
    // Builds the Python statement that raises the error. The placeholder has no quotes around it
    // because pythonString returns a complete literal.
    const auto refusal = [&text] {
        return QStringLiteral("raise dbus.exceptions.DBusException(%1, "
                              "name='org.freedesktop.ModemManager1.Error.Core.Failed')")
            .arg(MockBus::pythonString(text + QStringLiteral(" refused")));
    };
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::SimPath,
        QStringLiteral("org.freedesktop.ModemManager1.Sim"), QStringLiteral("EnablePin"),
        QStringLiteral("sb"), QString(), refusal()));
    m_page->showTab(SettingsPage::Tab::SimPin);
    auto* askAtStart = child<QCheckBox>("askPinAtStart");
    // The box is then flipped from whatever state it has. As the change is refused, the card's
    // lock stays as it was and the next row can do the same again.
    QTRY_VERIFY(askAtStart->isEnabled());
    // A refusal puts the box back as the card is.
    askAtStart->setChecked(!askAtStart->isChecked());
    // The changed box alone has to enable the button, before any PIN is typed.
    QVERIFY(child<QPushButton>("applyPinLockButton")->isEnabled());
    QTest::keyClicks(child<QLineEdit>("lockPin"), "1234");
    QTest::mouseClick(child<QPushButton>("applyPinLockButton"), Qt::LeftButton);
    // The words before the colon are the page's own; the rest must be the service's text,
    // character for character.
    QTRY_VERIFY2(
        shown("simMessage")
            .contains(QStringLiteral("The modem refused: ") + text + QStringLiteral(" refused")),
        qPrintable(shown("simMessage")));
    // Typing adds to the field, so digits left here could turn the next row's PIN into "12341234".
    child<QLineEdit>("lockPin")->clear();

    // Replaces the working AddConnection for the rest of the run. The replacement turns the error
    // name org.freedesktop.ModemManager1.Error.Core.Failed into
    // org.freedesktop.NetworkManager.Settings.Failed.
    QVERIFY(m_bus->addMethod(Service::NetworkManager, SettingsPath,
        QStringLiteral("org.freedesktop.NetworkManager.Settings"), QStringLiteral("AddConnection"),
        QStringLiteral("a{sa{sv}}"), QStringLiteral("o"),
        refusal().replace(QStringLiteral("ModemManager1.Error.Core"),
            QStringLiteral("NetworkManager.Settings"))));
    ProfileDialog* dialog = newProfile("Refused");
    QVERIFY(dialog);
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY2(shown("profileMessage")
                     .contains(QStringLiteral("NetworkManager refused: ") + text
                         + QStringLiteral(" refused")),
        qPrintable(shown("profileMessage")));
}

void tst_SystemSettingsPage::editorStartsAtTheSimsProvider()
{
    // A Vodafone UK SIM, in the installed provider list.
    QVERIFY(m_bus->setProperty(Service::ModemManager, MockBus::SimPath,
        QStringLiteral("org.freedesktop.ModemManager1.Sim"), QStringLiteral("OperatorIdentifier"),
        QStringLiteral("23415")));
    // The editor is opened only once the backend has the new operator, as the provider is chosen
    // from it.
    QTRY_COMPARE(m_backend->simOperatorId(), QStringLiteral("23415"));
    m_page->showTab(SettingsPage::Tab::Profiles);
    QTest::mouseClick(child<QPushButton>("addProfileButton"), Qt::LeftButton);
    auto* dialog = m_page->findChild<ProfileDialog*>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::mouseClick(
        dialog->findChild<QPushButton*>(QStringLiteral("providerListButton")), Qt::LeftButton);
    auto* list = dialog->findChild<QDialog*>(QStringLiteral("providerListDialog"));
    QVERIFY(list);
    auto* country = list->findChild<QComboBox*>(QStringLiteral("providerCountry"));
    // The country box becomes usable after the dialog has opened, so the preselected entries are
    // read only then.
    QTRY_VERIFY(country->isEnabled());
    QCOMPARE(country->currentData().toString(), QStringLiteral("gb"));
    QCOMPARE(list->findChild<QComboBox*>(QStringLiteral("providerName"))->currentText(),
        QStringLiteral("Vodafone"));
    // The entry joins the plan's name and its APN: from "Contract (internet)" the editor gets the
    // APN "internet", and the profile is named "Vodafone Contract".
    QCOMPARE(list->findChild<QComboBox*>(QStringLiteral("providerApn"))->currentText(),
        QStringLiteral("Contract (internet)"));
    QTest::mouseClick(
        list->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("profileApn"))->text(),
        QStringLiteral("internet"));
    QTest::keyClick(dialog, Qt::Key_Return);

    // findChild also finds hidden dialogs, so this waits until the editor is deleted and not
    // merely closed.
    QTRY_VERIFY(!m_page->findChild<ProfileDialog*>());
    // The profile "Work" from the first test and this one.
    QTRY_COMPARE(child<QTreeWidget>("profileList")->topLevelItemCount(), 2);
    const QMap<QString, QVariantMap> settings = lastAddedProfile();
    const QVariantMap gsm = settings.value(QStringLiteral("gsm"));
    QCOMPARE(settings.value(QStringLiteral("connection")).value(QStringLiteral("id")).toString(),
        QStringLiteral("Vodafone Contract"));
    QCOMPARE(gsm.value(QStringLiteral("apn")).toString(), QStringLiteral("internet"));
    // Nobody typed these two: the user name and the password come with the chosen provider entry.
    QCOMPARE(gsm.value(QStringLiteral("username")).toString(), QStringLiteral("web"));
    QCOMPARE(gsm.value(QStringLiteral("password")).toString(), QStringLiteral("web"));
}

QTEST_MAIN(tst_SystemSettingsPage)
#include "tst_SystemSettingsPage.moc"
