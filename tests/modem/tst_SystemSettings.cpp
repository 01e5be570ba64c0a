/*
 * Drives SystemBackend against mock ModemManager and NetworkManager services and checks both ends:
 * the D-Bus calls that reach the mocks, and the signals and state that come back. One MockBus
 * lives for the whole run, while the two services, a modem and a new backend are set up for each
 * test. A test usually teaches the mock a method first, then calls ConnectionProfiles,
 * NetworkSelection or SimPin, and waits on a QSignalSpy because the answers arrive through the
 * event loop. Log messages are collected during the run, and the last step searches them and the
 * settings file for the secrets the tests used.
 */
#include "ConnectionProfiles.h"
#include "NetworkSelection.h"
#include "SimPin.h"
#include "SystemBackend.h"
#include "SystemProfiles.h"

#include "MockBus.h"

#include <Settings.h>

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using Service = MockBus::Service;
using Network = NetworkSelection::Network;

// Lets the scan result be taken out of a spied signal with value(), and the storage enum be a
// column type in a data table.
Q_DECLARE_METATYPE(QVector<NetworkSelection::Network>)
Q_DECLARE_METATYPE(ConnectionProfile::PasswordStorage)

namespace {

// Object paths and interface names that several tests share. They have to match what the mocks
// register, since calls are looked up by service, path and method name.
const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString NetworkManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString Modem3gpp = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
const QString SimInterface = QStringLiteral("org.freedesktop.ModemManager1.Sim");
// What no file or output of ours may ever hold.
const QString Password = QStringLiteral("Pa55-w0rd_secret");
// Differs from Password, so a check on the stored secret can tell a replaced password from the
// first one.
const QString NewPassword = QStringLiteral("An0ther-secret");

// Filled by captureMessage() from initTestCase() on, and searched in cleanupTestCase().
QStringList capturedMessages;

// Stands in for Qt's message handler and keeps just the text. Nothing is passed on to the previous
// handler, so messages logged during the tests do not show on the console.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages.append(message);
}

// Unpacks the first argument of a recorded call, a{sa{sv}} on the wire, into setting name -> key
// -> value. An empty argument list gives an empty map, so a call that was not made shows up as a
// failed comparison rather than as constFirst() on an empty list.
QMap<QString, QVariantMap> settingsArgument(const QVariantList& call)
{
    QMap<QString, QVariantMap> settings;
    if (!call.isEmpty())
        call.constFirst().value<QDBusArgument>() >> settings;
    return settings;
}

} // namespace

// The settings page's parts of the system backend: NetworkManager's gsm profiles, the network
// choice and the SIM's PIN through ModemManager, on a private bus.
class tst_SystemSettings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test gives these four names a fixed place: initTestCase() and cleanupTestCase() run once
    // around everything, init() and cleanup() around each test function and, for a test with a
    // data table, around each row.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void profilesAreAddedEditedAndDeleted();
    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // for each row.
    void passwordFlagsSetElsewhereStay_data();
    void passwordFlagsSetElsewhereStay();
    void theChosenProfileIsActivated();
    void profileRefusedByNetworkManager();
    void networkChosenFromAScan();
    void scanFails_data();
    void scanFails();
    void cancelledScanIsDropped();
    void registrationRefused();
    void pinSwitchedOnAndOff();
    void pinChanged();
    void wrongPinsBlockTheSim();
    void pinRefused_data();
    void pinRefused();
    void pinCheckKnownOnceTheSimIsUnlocked();

private:
    // The SIM's PIN is pin, checked by EnablePin and ChangePin of the mock.
    void addSimMethods(const QString& pin);

    // Kept for the whole run; its services are started and stopped around each test.
    std::unique_ptr<MockBus> m_bus;
    // Declared after m_bus and so destroyed before it, should one still exist when the test object
    // goes away.
    std::unique_ptr<SystemBackend> m_backend;
    // What qInstallMessageHandler() returned, for putting back at the end. Null is valid there and
    // selects Qt's default handler.
    QtMessageHandler m_previousHandler = nullptr;
};

// The bus comes first, and a failure to set it up ends the run here with its own error text. Test
// mode and the application names are set before the settings are first opened, so that clear()
// empties the test's own file and not the one of a real user.
void tst_SystemSettings::initTestCase()
{
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("dialharbor-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_SystemSettings"));
    Settings::hostFile().clear();
    // QSignalSpy copies signal arguments into QVariants through the meta-type system, so the types
    // carried by the spied signals are registered before any spy is made.
    qRegisterMetaType<QVector<NetworkSelection::Network>>();
    qRegisterMetaType<SimPin::Action>();
    qRegisterMetaType<SimPin::Failure>();
    m_previousHandler = qInstallMessageHandler(captureMessage);
}

// Builds the world from the bus upwards: both services, then the modem and its NetworkManager
// device, then the backend that looks for them. The backend learns about them asynchronously, so
// the two waits at the end are what allows a test to use networks() and the profiles straight
// away.
void tst_SystemSettings::init()
{
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    QVERIFY(m_bus->addModemDevice());
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    m_backend->setApn(QStringLiteral("internet.example"));
    QTRY_VERIFY(m_backend->isAvailable());
    QTRY_VERIFY(m_backend->networks()->isAvailable());
}

// The backend goes first, while both services still run, so it does not react to them leaving the
// bus. Runs after a failed test too, which keeps one failure from leaking a backend into the next
// test.
void tst_SystemSettings::cleanup()
{
    m_backend.reset();
    m_bus->stop(Service::NetworkManager);
    m_bus->stop(Service::ModemManager);
}

// Runs after the last test, when every message and setting that the tests produced is there to
// search. The handler is put back first, so capturedMessages no longer grows while the loop below
// walks it.
void tst_SystemSettings::cleanupTestCase()
{
    qInstallMessageHandler(m_previousHandler);
    // Neither the settings file nor anything said on the way holds a secret.
    QSettings settings = Settings::hostFile();
    // Writes out pending changes, since the check reads the file's raw bytes and not the values
    // QSettings holds in memory.
    settings.sync();
    QFile file(settings.fileName());
    // A file that cannot be opened, for example because no setting was ever written, holds no
    // secret and is passed over.
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains(Password.toUtf8()));
        QVERIFY(!content.contains(NewPassword.toUtf8()));
    }
    // Searches for the SIM's PIN as well as both passwords. qAsConst keeps the range loop from
    // detaching the shared list.
    for (const QString& message : qAsConst(capturedMessages)) {
        QVERIFY2(!message.contains(Password) && !message.contains(NewPassword)
                && !message.contains(QLatin1String("2468")),
            qPrintable(message));
    }
    m_bus.reset();
}

// Takes one profile through its whole life: added with a password, edited without one, given a new
// one, refused when invalid, and removed. The counts of the saved and failed spies run on through
// the test, so each step expects one more than the step before.
void tst_SystemSettings::profilesAreAddedEditedAndDeleted()
{
    ConnectionProfiles* profiles = m_backend->profiles();
    QVERIFY(profiles);
    QSignalSpy changed(profiles, &ConnectionProfiles::profilesChanged);
    QSignalSpy saved(profiles, &ConnectionProfiles::saved);
    QSignalSpy failed(profiles, &ConnectionProfiles::failed);
    // Waits for the list to be read once. Without that, isEmpty() would hold simply because
    // nothing had been loaded yet.
    profiles->refresh();
    QTRY_VERIFY(changed.count() > 0);
    QVERIFY(profiles->isEmpty());

    ConnectionProfile profile;
    profile.name = QStringLiteral("Work");
    profile.apn = QStringLiteral("web.example");
    profile.user = QStringLiteral("alice");
    // The profile has no uuid yet, which makes save() add a connection; further down, profiles
    // with a uuid go out as Update on their own path. Its passwordStorage is left at the default,
    // which the flags check below shows to be the user's secret agent (1).
    profiles->save(profile, Password);
    // Waits for the list and not for the signal; saved must have been emitted by the time the new
    // profile shows up in it.
    QTRY_COMPARE(profiles->profiles().size(), 1);
    QCOMPARE(saved.count(), 1);

    // The password reaches NetworkManager once, with the flags that leave it to the user's
    // secret agent, in a profile that only this user may use.
    QMap<QString, QVariantMap> settings = settingsArgument(
        m_bus->lastCall(Service::NetworkManager, SettingsPath, QStringLiteral("AddConnection")));
    const QVariantMap connection = settings.value(QStringLiteral("connection"));
    QCOMPARE(connection.value(QStringLiteral("type")).toString(), QStringLiteral("gsm"));
    QCOMPARE(connection.value(QStringLiteral("id")).toString(), QStringLiteral("Work"));
    // NetworkManager writes a permission as "user:", a user name and a closing colon. The name
    // depends on who runs the test, so only the prefix is compared.
    QVERIFY(connection.value(QStringLiteral("permissions"))
                .toStringList()
                .constFirst()
                .startsWith(QLatin1String("user:")));
    QVariantMap gsm = settings.value(QStringLiteral("gsm"));
    QCOMPARE(gsm.value(QStringLiteral("apn")).toString(), QStringLiteral("web.example"));
    QCOMPARE(gsm.value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
    QCOMPARE(gsm.value(QStringLiteral("password")).toString(), Password);
    QCOMPARE(gsm.value(QStringLiteral("password-flags")).toUInt(), 1u);

    const ConnectionProfile stored = profiles->profiles().constFirst();
    // The first argument of saved is the uuid, which is how a caller learns the identity of a
    // profile it has just added.
    QCOMPARE(stored.uuid, saved.at(0).at(0).toString());
    QCOMPARE(stored.name, QStringLiteral("Work"));
    QCOMPARE(stored.apn, QStringLiteral("web.example"));
    QCOMPARE(stored.user, QStringLiteral("alice"));
    // path() belongs to SystemProfiles and not to the ConnectionProfiles interface. The cast is
    // unchecked and relies on SystemBackend handing out a SystemProfiles here.
    const QString path = static_cast<SystemProfiles*>(profiles)->path(stored.uuid);
    QVERIFY(!path.isEmpty());

    // Edited without a new password: the one NetworkManager holds stays, for all users now.
    ConnectionProfile edited = stored;
    edited.apn = QStringLiteral("internet.example");
    edited.passwordStorage = ConnectionProfile::PasswordStorage::System;
    // std::nullopt says that no password was typed, which is different from passing a string.
    // Update must then leave out the password key altogether, as checked below, while the flags
    // still follow the new storage choice: 1 becomes 0.
    profiles->save(edited, std::nullopt);
    QTRY_COMPARE(saved.count(), 2);
    settings = settingsArgument(
        m_bus->lastCall(Service::NetworkManager, path, QStringLiteral("Update")));
    gsm = settings.value(QStringLiteral("gsm"));
    QCOMPARE(gsm.value(QStringLiteral("apn")).toString(), QStringLiteral("internet.example"));
    QCOMPARE(gsm.value(QStringLiteral("password-flags")).toUInt(), 0u);
    QVERIFY(!gsm.contains(QStringLiteral("password")));
    // What the page does not show is sent back as it was.
    QCOMPARE(settings.value(QStringLiteral("connection")).value(QStringLiteral("uuid")).toString(),
        stored.uuid);
    QTRY_COMPARE(profiles->profiles().constFirst().apn, QStringLiteral("internet.example"));
    QCOMPARE(profiles->profiles().constFirst().passwordStorage,
        ConnectionProfile::PasswordStorage::System);

    // A new password replaces it.
    profiles->save(profiles->profiles().constFirst(), NewPassword);
    QTRY_COMPARE(saved.count(), 3);
    gsm = settingsArgument(m_bus->lastCall(Service::NetworkManager, path, QStringLiteral("Update")))
              .value(QStringLiteral("gsm"));
    QCOMPARE(gsm.value(QStringLiteral("password")).toString(), NewPassword);
    // As NetworkManager does, the mock hands the secret out only through GetSecrets.
    const auto ask = [this, &path](const QString& method, const QVariantList& arguments) {
        QDBusMessage message
            = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.NetworkManager"), path,
                QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection"), method);
        message.setArguments(arguments);
        return settingsArgument(m_bus->connection().call(message).arguments())
            .value(QStringLiteral("gsm"));
    };
    QTRY_COMPARE(ask(QStringLiteral("GetSettings"), {}).value(QStringLiteral("apn")).toString(),
        QStringLiteral("internet.example"));
    QVERIFY(!ask(QStringLiteral("GetSettings"), {}).contains(QStringLiteral("password")));
    QCOMPARE(ask(QStringLiteral("GetSecrets"), { QStringLiteral("gsm") })
                 .value(QStringLiteral("password"))
                 .toString(),
        NewPassword);

    // An invalid profile never reaches NetworkManager.
    const int updates
        = m_bus->calledMethods(Service::NetworkManager, path).count(QStringLiteral("Update"));
    // The space is what makes this APN invalid. The failure is checked without waiting, so save()
    // has to report it before it returns.
    edited.apn = QStringLiteral("two words");
    profiles->save(edited, std::nullopt);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(m_bus->calledMethods(Service::NetworkManager, path).count(QStringLiteral("Update")),
        updates);

    // Made the preferred profile just before it is removed, so that the check on preferred()
    // proves that removing a profile also clears a preference pointing at it.
    profiles->setPreferred(stored.uuid);
    QSignalSpy removed(profiles, &ConnectionProfiles::removed);
    profiles->remove(stored.uuid);
    QTRY_COMPARE(removed.count(), 1);
    QTRY_VERIFY(profiles->isEmpty());
    QVERIFY(m_bus->calledMethods(Service::NetworkManager, SettingsPath)
                .contains(QStringLiteral("ListConnections")));
    QVERIFY(profiles->preferred().isEmpty());
    // Still the one failure from the invalid APN; removing the profile added none.
    QCOMPARE(failed.count(), 1);
}

// The flags are bits, and the rows pin down how they are read and changed. Bit 4 shows as
// NotRequired even with 2 set, otherwise bit 2 shows as AskEveryTime, otherwise bit 1 decides
// between UserAgent and System. Saving without a new password keeps bits 2 and 4, while choosing
// UserAgent or System sets or clears bit 1. A typed password drops bits 2 and 4.
void tst_SystemSettings::passwordFlagsSetElsewhereStay_data()
{
    using Storage = ConnectionProfile::PasswordStorage;
    // flags is what the other tool stored and shown is how the profile must read. newPassword and
    // chosen are the user's edit, and sent is the flags value that Update must carry.
    QTest::addColumn<uint>("flags");
    QTest::addColumn<Storage>("shown");
    QTest::addColumn<bool>("newPassword");
    QTest::addColumn<Storage>("chosen");
    QTest::addColumn<uint>("sent");
    // 1: the user's secret agent keeps it, 2: asked for every time, 4: not needed.
    QTest::newRow("system") << 0u << Storage::System << false << Storage::System << 0u;
    QTest::newRow("agent") << 1u << Storage::UserAgent << false << Storage::UserAgent << 1u;
    QTest::newRow("not needed, kept")
        << 4u << Storage::NotRequired << false << Storage::NotRequired << 4u;
    QTest::newRow("not needed, for all users")
        << 4u << Storage::NotRequired << false << Storage::System << 4u;
    // 4 stays and UserAgent adds 1, so 4 | 1 = 5 is sent.
    QTest::newRow("not needed, for this user")
        << 4u << Storage::NotRequired << false << Storage::UserAgent << 5u;
    QTest::newRow("asked every time, kept")
        << 2u << Storage::AskEveryTime << false << Storage::AskEveryTime << 2u;
    QTest::newRow("asked every time")
        << 2u << Storage::AskEveryTime << false << Storage::System << 2u;
    // Choosing what is already shown must not touch the flags: 3 reads as AskEveryTime just as 2
    // does, yet its bit 1 has to survive the save.
    QTest::newRow("agent-owned, asked every time, kept")
        << 3u << Storage::AskEveryTime << false << Storage::AskEveryTime << 3u;
    // System clears bit 1 and leaves bit 2, so 3 becomes 2. The password is still asked for every
    // time, but no longer owned by the agent.
    QTest::newRow("agent-owned, now for all users")
        << 3u << Storage::AskEveryTime << false << Storage::System << 2u;
    // 6 is 4 | 2, neither of which fits a password that was just typed. Both go, and UserAgent
    // leaves 1.
    QTest::newRow("a typed password is kept")
        << 6u << Storage::NotRequired << true << Storage::UserAgent << 1u;
}

// Plants a profile with the row's flags directly in NetworkManager, reads it through the backend,
// saves an edit and compares the flags sent back.
void tst_SystemSettings::passwordFlagsSetElsewhereStay()
{
    using Storage = ConnectionProfile::PasswordStorage;
    QFETCH(uint, flags);
    QFETCH(Storage, shown);
    QFETCH(bool, newPassword);
    QFETCH(Storage, chosen);
    QFETCH(uint, sent);
    // QtDBus can put this nested map into a message only once the type is registered with it.
    // Registering it again does no harm, so the test need not rely on the backend having done so.
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();

    // A profile made by another tool, with flags the settings page does not offer.
    const QMap<QString, QVariantMap> made {
        { QStringLiteral("connection"),
            { { QStringLiteral("id"), QStringLiteral("Made elsewhere") },
                { QStringLiteral("uuid"), QStringLiteral("5e0b3c1e-8d52-4b8e-9b7e-2f1f0c6a1d01") },
                { QStringLiteral("type"), QStringLiteral("gsm") } } },
        { QStringLiteral("gsm"),
            { { QStringLiteral("apn"), QStringLiteral("web.example") },
                { QStringLiteral("username"), QStringLiteral("alice") },
                { QStringLiteral("password-flags"), QVariant::fromValue(flags) } } },
    };
    // Called by hand and not through save(), which works out the flags itself from passwordStorage
    // and could not produce values such as 6.
    QDBusMessage add = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.NetworkManager"), SettingsPath,
        QStringLiteral("org.freedesktop.NetworkManager.Settings"), QStringLiteral("AddConnection"));
    add << QVariant::fromValue(made);
    const QDBusMessage added = m_bus->connection().call(add);
    // call() hands back an error as a message too, so the type is checked before the reply's first
    // argument is read as the new object path.
    QCOMPARE(added.type(), QDBusMessage::ReplyMessage);
    const QString path = added.arguments().value(0).value<QDBusObjectPath>().path();

    ConnectionProfiles* profiles = m_backend->profiles();
    QSignalSpy saved(profiles, &ConnectionProfiles::saved);
    profiles->refresh();
    QTRY_COMPARE(profiles->profiles().size(), 1);
    ConnectionProfile edited = profiles->profiles().constFirst();
    // Checks the reading direction before the edit, so a wrong mapping fails here and is not
    // mistaken for a wrong save.
    QCOMPARE(edited.passwordStorage, shown);
    // Renaming makes each row a real edit, even where the chosen storage equals the one shown.
    edited.name = QStringLiteral("Edited");
    edited.passwordStorage = chosen;
    // With newPassword false the optional is empty, meaning the stored password is left alone.
    profiles->save(edited, newPassword ? std::optional<QString>(Password) : std::nullopt);
    QTRY_COMPARE(saved.count(), 1);
    const QVariantMap gsm
        = settingsArgument(m_bus->lastCall(Service::NetworkManager, path, QStringLiteral("Update")))
              .value(QStringLiteral("gsm"));
    QCOMPARE(gsm.value(QStringLiteral("password-flags")).toUInt(), sent);

    // A profile made elsewhere is removed by its uuid like one of our own.
    QSignalSpy removed(profiles, &ConnectionProfiles::removed);
    profiles->remove(edited.uuid);
    QTRY_COMPARE(removed.count(), 1);
}

// Saves two profiles and prefers the second, so that a backend which simply took the first one
// would fail.
void tst_SystemSettings::theChosenProfileIsActivated()
{
    ConnectionProfiles* profiles = m_backend->profiles();
    // The spy is new in each round, so its count starts at zero, and waiting for it finishes one
    // save before the next begins. That settles the order in the list: First at 0, Second at 1.
    for (const QString& name : { QStringLiteral("First"), QStringLiteral("Second") }) {
        ConnectionProfile profile;
        profile.name = name;
        profile.apn = name.toLower() + QStringLiteral(".example");
        QSignalSpy saved(profiles, &ConnectionProfiles::saved);
        profiles->save(profile, QString());
        QTRY_COMPARE(saved.count(), 1);
    }
    QTRY_COMPARE(profiles->profiles().size(), 2);
    const ConnectionProfile second = profiles->profiles().at(1);
    QCOMPARE(second.name, QStringLiteral("Second"));
    // Set on the profiles object but visible through the backend as well, and written to the
    // settings file at once.
    profiles->setPreferred(second.uuid);
    QCOMPARE(m_backend->preferredProfile(), second.uuid);
    // Remembered for the next start.
    QCOMPARE(Settings::hostFile().value(Settings::key(Settings::Key::SystemProfile)).toString(),
        second.uuid);

    // The script has to be in place before connectLink(), which sets the activation going.
    QVERIFY(m_bus->scriptActivation({ { 40, 0 }, { 70, 0 } }));
    m_backend->connectLink();
    QTRY_COMPARE(m_backend->state(), ModemBackend::State::Connected);
    const QVariantList activated = m_bus->lastCall(
        Service::NetworkManager, NetworkManagerPath, QStringLiteral("ActivateConnection"));
    // The first argument of ActivateConnection is the path of the connection to bring up. It is
    // compared with the path that belongs to the preferred uuid, which ties the choice in the
    // settings to the actual call.
    QCOMPARE(activated.value(0).value<QDBusObjectPath>().path(),
        static_cast<SystemProfiles*>(profiles)->path(second.uuid));
    // The settings are cleared once per run and not per test, so the preference would otherwise
    // outlive this test and point at a profile that is gone.
    profiles->setPreferred(QString());
}

// NetworkManager's refusal must come back as a failure that the user can read. Only the word
// "policy" is looked for, so the rest of the sentence may change. The password goes along on this
// path too, so the final search also covers what is logged about a refused save.
void tst_SystemSettings::profileRefusedByNetworkManager()
{
    QVERIFY(m_bus->refuse(Service::NetworkManager, SettingsPath,
        QStringLiteral("org.freedesktop.NetworkManager.Settings"), QStringLiteral("AddConnection"),
        QStringLiteral("a{sa{sv}}"),
        QStringLiteral("org.freedesktop.NetworkManager.Settings.PermissionDenied")));
    ConnectionProfiles* profiles = m_backend->profiles();
    QSignalSpy failed(profiles, &ConnectionProfiles::failed);
    ConnectionProfile profile;
    profile.name = QStringLiteral("Work");
    profile.apn = QStringLiteral("web.example");
    profile.user = QStringLiteral("alice");
    profiles->save(profile, Password);
    QTRY_COMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QLatin1String("policy")));
}

// Walks through the whole choice: the current state, a scan, a registration by hand and the return
// to automatic. The mock gets its own Scan and Register, and Register also changes the modem's
// properties, so the backend has to follow the property changes and not just the reply.
void tst_SystemSettings::networkChosenFromAScan()
{
    // The entries cover the cases of the parser. Status 2 reads as Current and 3 as Forbidden. The
    // second entry has just a short name. Its access technology is a bit mask with two bits set,
    // 0x20 | 0x4, and must read as 3G.
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::ModemPath, Modem3gpp,
        QStringLiteral("Scan"), QString(), QStringLiteral("aa{sv}"), QStringLiteral(R"(
ret = dbus.Array([
    dbus.Dictionary({'status': dbus.UInt32(2), 'operator-long': 'Harbor Mobile',
        'operator-code': '26201', 'access-technology': dbus.UInt32(0x4000)}, signature='sv'),
    dbus.Dictionary({'status': dbus.UInt32(1), 'operator-short': 'Lighthouse',
        'operator-code': '26202', 'access-technology': dbus.UInt32(0x20 | 0x4)}, signature='sv'),
    dbus.Dictionary({'status': dbus.UInt32(3), 'operator-long': 'Breakwater',
        'operator-code': '26203', 'access-technology': dbus.UInt32(0x2)}, signature='sv'),
    dbus.Dictionary({'status': dbus.UInt32(1), 'operator-long': 'Pier Things',
        'operator-code': '26204', 'access-technology': dbus.UInt32(0x20000)}, signature='sv'),
], signature='a{sv}')
)")));
    // An empty code stands for automatic and falls back to 26201 in the mock. The names table
    // knows 26201 and 26202, so a test that registers on another network through this method needs
    // an entry there first.
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::ModemPath, Modem3gpp,
        QStringLiteral("Register"), QStringLiteral("s"), QString(), QStringLiteral(R"(
names = {'26201': 'Harbor Mobile', '26202': 'Lighthouse'}
self.Set('org.freedesktop.ModemManager1.Modem.Modem3gpp', 'OperatorCode', args[0] or '26201')
self.Set('org.freedesktop.ModemManager1.Modem.Modem3gpp', 'OperatorName', names[args[0] or '26201'])
self.Set('org.freedesktop.ModemManager1.Modem', 'AccessTechnologies', dbus.UInt32(0x20))
)")));
    // The property is added as 0 and then Set to 0x4000, so the running backend sees a change and
    // need not be started again. arg() replaces every %1 in the script with the modem's path.
    QVERIFY(m_bus->run(Service::ModemManager,
        QStringLiteral("objects['%1'].AddProperty('org.freedesktop.ModemManager1.Modem', "
                       "'AccessTechnologies', dbus.UInt32(0))\n"
                       "objects['%1'].Set('org.freedesktop.ModemManager1.Modem', "
                       "'AccessTechnologies', dbus.UInt32(0x4000))")
            .arg(MockBus::ModemPath)));
    NetworkSelection* networks = m_backend->networks();
    QTRY_COMPARE(networks->technology(), NetworkSelection::Technology::Lte4G);
    QCOMPARE(networks->operatorName(), QStringLiteral("Harbor Mobile"));
    QCOMPARE(networks->operatorCode(), QStringLiteral("26201"));
    QCOMPARE(networks->signalPercent(), 75);

    QSignalSpy finished(networks, &NetworkSelection::scanFinished);
    networks->scan();
    // Checked without waiting: the flag has to be up as soon as scan() returns, before the answer
    // is in.
    QVERIFY(networks->isScanning());
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!networks->isScanning());
    const auto found = finished.at(0).at(0).value<QVector<Network>>();
    QCOMPARE(found.size(), 4);
    QCOMPARE(found.at(0).code, QStringLiteral("26201"));
    QCOMPARE(found.at(0).availability, NetworkSelection::Availability::Current);
    QCOMPARE(found.at(0).technology, NetworkSelection::Technology::Lte4G);
    // This entry has no operator-long, so the name must have come from operator-short.
    QCOMPARE(found.at(1).name, QStringLiteral("Lighthouse"));
    QCOMPARE(found.at(1).technology, NetworkSelection::Technology::Umts3G);
    QCOMPARE(found.at(2).availability, NetworkSelection::Availability::Forbidden);
    QCOMPARE(found.at(2).technology, NetworkSelection::Technology::Gsm2G);
    // LTE for machines (NB-IoT), not an unknown technology.
    QCOMPARE(found.at(3).technology, NetworkSelection::Technology::Lte4G);

    QSignalSpy registered(networks, &NetworkSelection::registered);
    QSignalSpy refused(networks, &NetworkSelection::registrationFailed);
    networks->registerOn(QStringLiteral("26202"));
    // Waits for either outcome. A refusal then ends the wait at once and the next line prints its
    // text, where waiting for registered alone would run into the timeout. value(0) there gives an
    // empty string if nothing was refused.
    QTRY_COMPARE(registered.count() + refused.count(), 1);
    QVERIFY2(refused.isEmpty(), qPrintable(refused.value(0).value(0).toString()));
    QCOMPARE(m_bus->lastCall(Service::ModemManager, MockBus::ModemPath, QStringLiteral("Register")),
        QVariantList { QStringLiteral("26202") });
    QVERIFY(!networks->isAutomatic());
    // Name and technology arrive as property changes apart from the reply to Register, hence the
    // waits.
    QTRY_COMPARE(networks->operatorName(), QStringLiteral("Lighthouse"));
    QTRY_COMPARE(networks->technology(), NetworkSelection::Technology::Umts3G);

    // Automatic is the empty operator code.
    networks->registerOn(QString());
    // The count is 2 because the same spy has already seen the registration on 26202.
    QTRY_COMPARE(registered.count(), 2);
    QCOMPARE(m_bus->lastCall(Service::ModemManager, MockBus::ModemPath, QStringLiteral("Register")),
        QVariantList { QString() });
    QVERIFY(networks->isAutomatic());
}

// Pairs a D-Bus error with the sentence the user should see. Names not starting with "org." are
// completed by the test, and an empty name stands for a modem that does not answer at all.
void tst_SystemSettings::scanFails_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    // The network's own words reach the user.
    QTest::newRow("network error") << "MobileEquipment.NetworkTimeout"
                                   << "The network refused: Network timeout";
    QTest::newRow("modem not enabled")
        << "Core.WrongState"
        << "The modem is not ready: it is still starting, or mobile broadband is switched off.";
    QTest::newRow("no 3GPP interface") << "org.freedesktop.DBus.Error.UnknownMethod"
                                       << "This modem cannot choose a network.";
    QTest::newRow("no answer") << ""
                               << "The modem did not answer in time.";
}

void tst_SystemSettings::scanFails()
{
    QFETCH(QString, error);
    QFETCH(QString, message);
    // Has to be read before the prefix is added, since an empty error is no longer empty after
    // that.
    const bool answers = !error.isEmpty();
    // Core.WrongState, for example, becomes org.freedesktop.ModemManager1.Error.Core.WrongState,
    // while the UnknownMethod row already has its full name and stays as it is.
    if (!error.startsWith(QLatin1String("org.")))
        error.prepend(QLatin1String("org.freedesktop.ModemManager1.Error."));
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::ModemPath, Modem3gpp,
        QStringLiteral("Scan"), QString(), QStringLiteral("aa{sv}"),
        QStringLiteral("raise dbus.exceptions.DBusException('Network timeout', name=%1)")
            .arg(MockBus::pythonString(error))));
    NetworkSelection* networks = m_backend->networks();
    QSignalSpy failed(networks, &NetworkSelection::scanFailed);
    QSignalSpy finished(networks, &NetworkSelection::scanFinished);
    // The service is paused only now, because adding the Scan method above needed it to answer.
    // The short timeouts make the failure arrive within the time QTRY_COMPARE waits, five seconds
    // by default.
    if (!answers) {
        m_backend->setCallTimeouts(300, 300);
        m_bus->pause(Service::ModemManager);
    }
    networks->scan();
    QTRY_COMPARE(failed.count(), 1);
    // Wakes the service before the remaining checks so that cleanup() finds it running. For the
    // rows that did not pause it there is nothing to wake.
    m_bus->resume(Service::ModemManager);
    QCOMPARE(failed.at(0).at(0).toString(), message);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!networks->isScanning());
}

// A reply that comes in after the cancel must reach nobody, neither as a result nor as a failure,
// and must not get in the way of the next scan.
void tst_SystemSettings::cancelledScanIsDropped()
{
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::ModemPath, Modem3gpp,
        QStringLiteral("Scan"), QString(), QStringLiteral("aa{sv}"),
        QStringLiteral("ret = dbus.Array([], signature='a{sv}')")));
    NetworkSelection* networks = m_backend->networks();
    QSignalSpy finished(networks, &NetworkSelection::scanFinished);
    QSignalSpy failed(networks, &NetworkSelection::scanFailed);
    // Holding the service back guarantees that the scan is still unanswered when it is cancelled.
    m_bus->pause(Service::ModemManager);
    networks->scan();
    networks->cancelScan();
    QVERIFY(!networks->isScanning());
    m_bus->resume(Service::ModemManager);
    // Nothing is expected to happen, so there is no condition to wait for. The fixed wait runs the
    // event loop and gives the late reply time to arrive before the counts are checked.
    QTest::qWait(300);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);
    // A new scan after the cancelled one is answered.
    networks->scan();
    // Exactly one result: the new scan's own, with none left over from the cancelled one.
    QTRY_COMPARE(finished.count(), 1);
}

// The text of the D-Bus error is passed on behind "The network refused: ". A failed registration
// must leave the earlier choice as it was, so the selection is still automatic, and it must end
// the registering state.
void tst_SystemSettings::registrationRefused()
{
    QVERIFY(m_bus->addMethod(Service::ModemManager, MockBus::ModemPath, Modem3gpp,
        QStringLiteral("Register"), QStringLiteral("s"), QString(),
        QStringLiteral("raise dbus.exceptions.DBusException('Network not allowed - emergency "
                       "calls only', name='org.freedesktop.ModemManager1.Error.MobileEquipment."
                       "NetworkNotAllowed')")));
    NetworkSelection* networks = m_backend->networks();
    QSignalSpy failed(networks, &NetworkSelection::registrationFailed);
    networks->registerOn(QStringLiteral("26203"));
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(),
        QStringLiteral("The network refused: Network not allowed - emergency calls only"));
    QVERIFY(networks->isAutomatic());
    QVERIFY(!networks->isRegistering());
}

// Gives the mock SIM a working PIN check. %1 is the SIM's path, %2 the modem's and %3 the PIN.
// UnlockRetries[2] counts the tries left: a wrong PIN takes 3 to 2, 1 and then 0, where
// UnlockRequired becomes 4 and even the right PIN is refused, while a right PIN before that
// restores 3. The functions are stored on the object itself, so Python does not bind them and each
// call passes the SIM explicitly.
void tst_SystemSettings::addSimMethods(const QString& pin)
{
    QVERIFY(m_bus->run(Service::ModemManager,
        QStringLiteral(R"(
M = 'org.freedesktop.ModemManager1.Modem'
sim = objects['%1']
sim.pin = '%3'
# A wrong PIN costs a try; the last one blocks the card. Only the mock's globals are in scope
# when the SIM's methods run, so the modem is looked up there.
def try_pin(sim, code):
    M = 'org.freedesktop.ModemManager1.Modem'
    modem = objects['%2']
    if modem.Get(M, 'UnlockRequired') == 4:
        raise dbus.exceptions.DBusException('SIM PUK required', name='org.freedesktop.ModemManager1.Error.MobileEquipment.SimPuk')
    retries = dict(modem.Get(M, 'UnlockRetries'))
    if code == sim.pin:
        retries[dbus.UInt32(2)] = dbus.UInt32(3)
        modem.Set(M, 'UnlockRetries', dbus.Dictionary(retries, signature='uu'))
        return
    left = int(retries[dbus.UInt32(2)]) - 1
    retries[dbus.UInt32(2)] = dbus.UInt32(left)
    modem.Set(M, 'UnlockRetries', dbus.Dictionary(retries, signature='uu'))
    if left <= 0:
        modem.Set(M, 'UnlockRequired', dbus.UInt32(4))
        raise dbus.exceptions.DBusException('SIM PUK required', name='org.freedesktop.ModemManager1.Error.MobileEquipment.SimPuk')
    raise dbus.exceptions.DBusException('Incorrect password', name='org.freedesktop.ModemManager1.Error.MobileEquipment.IncorrectPassword')
def enable_pin(sim, code, enabled):
    sim.try_pin(sim, code)
    objects['%2'].Set('org.freedesktop.ModemManager1.Modem.Modem3gpp', 'EnabledFacilityLocks', dbus.UInt32(1 if enabled else 0))
def change_pin(sim, old, new):
    sim.try_pin(sim, old)
    sim.pin = new
sim.try_pin = try_pin
sim.enable_pin = enable_pin
sim.change_pin = change_pin
sim.AddMethod('org.freedesktop.ModemManager1.Sim', 'EnablePin', 'sb', '', 'self.enable_pin(self, args[0], args[1])')
sim.AddMethod('org.freedesktop.ModemManager1.Sim', 'ChangePin', 'ss', '', 'self.change_pin(self, args[0], args[1])')
)")
            .arg(MockBus::SimPath, MockBus::ModemPath, pin)));
}

// One D-Bus method, EnablePin, serves both directions through its boolean, while SimPin reports
// them as two different actions.
void tst_SystemSettings::pinSwitchedOnAndOff()
{
    addSimMethods(QStringLiteral("2468"));
    SimPin* simPin = m_backend->simPin();
    QTRY_VERIFY(simPin->isAvailable());
    QTRY_COMPARE(simPin->pinRetries(), 3);
    QVERIFY(!simPin->isPinEnabled());
    QSignalSpy succeeded(simPin, &SimPin::succeeded);

    simPin->setPinEnabled(QStringLiteral("2468"), true);
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(succeeded.at(0).at(0).value<SimPin::Action>(), SimPin::Action::EnablePin);
    // Compared without waiting, so the new state must already be in place when succeeded is
    // emitted.
    QVERIFY(simPin->isPinEnabled());
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    QCOMPARE(m_bus->lastCall(Service::ModemManager, MockBus::SimPath, QStringLiteral("EnablePin")),
        (QVariantList { QStringLiteral("2468"), true }));

    simPin->setPinEnabled(QStringLiteral("2468"), false);
    QTRY_COMPARE(succeeded.count(), 2);
    QCOMPARE(succeeded.at(1).at(0).value<SimPin::Action>(), SimPin::Action::DisablePin);
    QVERIFY(!simPin->isPinEnabled());
}

// Changes the PIN and then proves it by use: the old one is refused and costs a try, the new one
// is accepted and brings the tries back.
void tst_SystemSettings::pinChanged()
{
    addSimMethods(QStringLiteral("2468"));
    SimPin* simPin = m_backend->simPin();
    QTRY_VERIFY(simPin->isAvailable());
    QSignalSpy succeeded(simPin, &SimPin::succeeded);
    QSignalSpy failed(simPin, &SimPin::failed);

    simPin->changePin(QStringLiteral("2468"), QStringLiteral("97531"));
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(m_bus->lastCall(Service::ModemManager, MockBus::SimPath, QStringLiteral("ChangePin")),
        (QVariantList { QStringLiteral("2468"), QStringLiteral("97531") }));
    // The old PIN no longer counts.
    simPin->setPinEnabled(QStringLiteral("2468"), true);
    QTRY_COMPARE(failed.count(), 1);
    // The failed signal carries the kind of failure as its second argument and the sentence for
    // the user as its third.
    QCOMPARE(failed.at(0).at(1).value<SimPin::Failure>(), SimPin::Failure::WrongCode);
    QCOMPARE(failed.at(0).at(2).toString(), QStringLiteral("The PIN is wrong; 2 tries left."));
    // The wrong code above left 2 tries. The right one sets the count to 3 again, as a real card
    // does.
    simPin->setPinEnabled(QStringLiteral("97531"), true);
    QTRY_COMPARE(succeeded.count(), 2);
    QCOMPARE(simPin->pinRetries(), 3);

    // A malformed new PIN is refused before it reaches the card.
    const int calls = m_bus->calledMethods(Service::ModemManager, MockBus::SimPath).size();
    // Two digits are too few. As the failure is checked without waiting, changePin() has to refuse
    // before it returns.
    simPin->changePin(QStringLiteral("97531"), QStringLiteral("12"));
    QCOMPARE(failed.count(), 2);
    QCOMPARE(failed.at(1).at(2).toString(), QStringLiteral("A PIN has 4 to 8 digits."));
    QCOMPARE(m_bus->calledMethods(Service::ModemManager, MockBus::SimPath).size(), calls);
}

// Uses up the three tries, then leaves the blocked state by way of the PUK.
void tst_SystemSettings::wrongPinsBlockTheSim()
{
    addSimMethods(QStringLiteral("2468"));
    SimPin* simPin = m_backend->simPin();
    QTRY_COMPARE(simPin->pinRetries(), 3);
    QSignalSpy failed(simPin, &SimPin::failed);
    QSignalSpy succeeded(simPin, &SimPin::succeeded);

    // Each attempt is answered before the next is sent, so the tries go down one by one, 3 to 2 to
    // 1 to 0. The third answer is the PUK error and must read as Blocked, not as one more wrong
    // code.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        simPin->setPinEnabled(QStringLiteral("1111"), true);
        QTRY_COMPARE(failed.count(), attempt);
    }
    QCOMPARE(failed.at(1).at(2).toString(), QStringLiteral("The PIN is wrong; 1 tries left."));
    QCOMPARE(failed.at(2).at(1).value<SimPin::Failure>(), SimPin::Failure::Blocked);
    QVERIFY(simPin->isBlocked());
    // The PUK has a counter of its own, still untouched by the wrong PINs. The wrong PUK below
    // takes it from 10 to 9.
    QCOMPARE(simPin->pukRetries(), 10);

    // The PUK path: a wrong PUK counts, the right one unblocks with the new PIN.
    simPin->unblock(QStringLiteral("87654321"), QStringLiteral("1357"));
    // Failure number four, following the three wrong PINs on the same spy.
    QTRY_COMPARE(failed.count(), 4);
    QCOMPARE(failed.at(3).at(1).value<SimPin::Failure>(), SimPin::Failure::WrongCode);
    QCOMPARE(failed.at(3).at(2).toString(), QStringLiteral("The PUK is wrong; 9 tries left."));
    simPin->unblock(QStringLiteral("12345678"), QStringLiteral("1357"));
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(succeeded.at(0).at(0).value<SimPin::Action>(), SimPin::Action::Unblock);
    QCOMPARE(m_bus->lastCall(Service::ModemManager, MockBus::SimPath, QStringLiteral("SendPuk")),
        (QVariantList { QStringLiteral("12345678"), QStringLiteral("1357") }));
    // The block is lifted by a change of the modem's state, which may come in after the reply,
    // hence the wait.
    QTRY_VERIFY(!simPin->isBlocked());
}

// said is a fragment that the failure text has to contain, so a row can give a whole sentence or a
// single word.
void tst_SystemSettings::pinRefused_data()
{
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("said");
    QTest::newRow("refused by the policy")
        << "org.freedesktop.ModemManager1.Error.Core.Unauthorized"
        << "policy";
    // Read as every other part of the modem reads them.
    QTest::newRow("ModemManager gone meanwhile") << "org.freedesktop.DBus.Error.ServiceUnknown"
                                                 << "ModemManager is not running.";
    QTest::newRow("no SIM card")
        << "org.freedesktop.ModemManager1.Error.MobileEquipment.SimNotInserted"
        << "There is no SIM card in the modem.";
}

// EnablePin is replaced by a method that fails with the row's error, so the PIN itself plays no
// part. Besides the text, the test checks that SimPin is no longer busy, since otherwise one
// refusal would keep it from taking further requests.
void tst_SystemSettings::pinRefused()
{
    QFETCH(QString, errorName);
    QFETCH(QString, said);
    SimPin* simPin = m_backend->simPin();
    QTRY_VERIFY(simPin->isAvailable());
    QVERIFY(m_bus->refuse(Service::ModemManager, MockBus::SimPath,
        QStringLiteral("org.freedesktop.ModemManager1.Sim"), QStringLiteral("EnablePin"),
        QStringLiteral("sb"), errorName));
    QSignalSpy failed(simPin, &SimPin::failed);

    simPin->setPinEnabled(QStringLiteral("2468"), true);
    QTRY_COMPARE(failed.count(), 1);
    const QString text = failed.at(0).at(2).toString();
    QVERIFY2(text.contains(said), qPrintable(text));
    QVERIFY(!simPin->isBusy());
}

// Replaces the modem from init() with one whose SIM asks for a PIN, and follows it from locked to
// registered.
void tst_SystemSettings::pinCheckKnownOnceTheSimIsUnlocked()
{
    // Plugged in again, asking for the PIN: ModemManager tells the PIN check, with the rest of
    // the 3GPP interface, only once the SIM is unlocked.
    m_bus->removeModem();
    // Waits until the first modem is seen to be gone. Otherwise the isAvailable() check after
    // addModem() could pass on the old one.
    QTRY_VERIFY(!m_backend->isAvailable());
    // The third argument is the PIN that the new modem's SIM asks for.
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75, QStringLiteral("2468")));
    QTRY_VERIFY(m_backend->isAvailable());
    SimPin* simPin = m_backend->simPin();
    QTRY_COMPARE(m_backend->pendingUnlock(), ModemBackend::Unlock::Pin);
    QTRY_COMPARE(simPin->pinRetries(), 3);
    // Asking for its PIN, the SIM has its PIN check on.
    QTRY_VERIFY(simPin->isPinEnabled());

    // Locked, it has no network to choose, and says so in words the user can act on.
    NetworkSelection* networks = m_backend->networks();
    QSignalSpy scanFailed(networks, &NetworkSelection::scanFailed);
    QSignalSpy registrationFailed(networks, &NetworkSelection::registrationFailed);
    // Both requests go out while the SIM is locked, and each must fail on its own signal with the
    // same sentence.
    networks->scan();
    networks->registerOn(QStringLiteral("26201"));
    const QString locked
        = QStringLiteral("The SIM card is locked: unlock it to choose the network.");
    QTRY_COMPARE(scanFailed.count(), 1);
    QCOMPARE(scanFailed.at(0).at(0).toString(), locked);
    QTRY_COMPARE(registrationFailed.count(), 1);
    QCOMPARE(registrationFailed.at(0).at(0).toString(), locked);

    m_backend->sendPin(QStringLiteral("2468"));
    QTRY_COMPARE(m_backend->pendingUnlock(), ModemBackend::Unlock::None);
    // The PIN check is still on after the unlock: entering the PIN opens the SIM for this session
    // and does not switch the check off.
    QTRY_VERIFY(simPin->isPinEnabled());
    QVERIFY(!simPin->isBlocked());

    // The operator comes once NetworkManager has enabled the modem.
    QVERIFY(m_bus->enableModem());
    QTRY_COMPARE(networks->operatorName(), QStringLiteral("Harbor Mobile"));
    QCOMPARE(networks->operatorCode(), QStringLiteral("26201"));
    QTRY_COMPARE(m_backend->displayName(), QStringLiteral("Harbor Mobile"));
}

// Runs the tests under a QCoreApplication, which gives D-Bus and the waits an event loop without
// needing a display. The moc output is included below because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(tst_SystemSettings)
#include "tst_SystemSettings.moc"
