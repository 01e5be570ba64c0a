#include "ConnectionProfiles.h"
#include "SystemBackend.h"

#include "RealDaemons.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Service = RealDaemons::Service;
using Settings = QMap<QString, QVariantMap>;

namespace {

const QString NetworkManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString SettingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString ProfileInterface
    = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");

} // namespace

// The profiles of the settings page against the real NetworkManager, which validates them,
// replaces them whole on Update and keeps their secrets apart.
class tst_RealProfiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addedEditedAndDeleted();
    void newPasswordKeepsTheOtherSecrets();
    void refusedWithNetworkManagersReason();
    void networkChoosesTheAccessPoint();

private:
    ConnectionProfiles* profiles() const { return m_backend->profiles(); }
    // Saves and waits for the answer; returns the failure's text, empty on success.
    QString save(const ConnectionProfile& profile, const std::optional<QString>& password);
    QString pathOf(const QString& uuid);
    Settings read(const QString& uuid, const QString& call);

    std::unique_ptr<RealDaemons> m_daemons;
    std::unique_ptr<SystemBackend> m_backend;
};

void tst_RealProfiles::initTestCase()
{
    m_daemons = std::make_unique<RealDaemons>();
    QVERIFY2(m_daemons->error().isEmpty(), qPrintable(m_daemons->error()));
    qDBusRegisterMetaType<Settings>();
}

void tst_RealProfiles::init()
{
    QVERIFY(m_daemons->start(Service::NetworkManager));
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    QTRY_VERIFY(m_backend->isSettled());
}

void tst_RealProfiles::cleanup()
{
    if (QTest::currentTestFailed())
        m_daemons->printLogs();
    m_backend.reset();
    m_daemons->stopAll();
}

QString tst_RealProfiles::save(
    const ConnectionProfile& profile, const std::optional<QString>& password)
{
    QSignalSpy saved(profiles(), &ConnectionProfiles::saved);
    QSignalSpy failed(profiles(), &ConnectionProfiles::failed);
    profiles()->save(profile, password);
    if (!QTest::qWaitFor([&] { return !failed.isEmpty() || !saved.isEmpty(); }, 10000))
        return QStringLiteral("no answer");
    return failed.isEmpty() ? QString() : failed.first().first().toString();
}

QString tst_RealProfiles::pathOf(const QString& uuid)
{
    const QDBusMessage reply
        = m_daemons->connection().call(QDBusMessage::createMethodCall(NetworkManager, SettingsPath,
                                           SettingsInterface, QStringLiteral("GetConnectionByUuid"))
            << uuid);
    return reply.arguments().value(0).value<QDBusObjectPath>().path();
}

Settings tst_RealProfiles::read(const QString& uuid, const QString& call)
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(NetworkManager, pathOf(uuid), ProfileInterface, call);
    if (call == QLatin1String("GetSecrets"))
        message << QStringLiteral("gsm");
    const QDBusMessage reply = m_daemons->connection().call(message);
    Settings settings;
    if (!reply.arguments().isEmpty())
        reply.arguments().constFirst().value<QDBusArgument>() >> settings;
    return settings;
}

void tst_RealProfiles::addedEditedAndDeleted()
{
    ConnectionProfile profile;
    profile.name = QStringLiteral("Harbor");
    profile.apn = QStringLiteral("internet.example");
    profile.user = QStringLiteral("web");
    profile.passwordStorage = ConnectionProfile::PasswordStorage::System;
    QCOMPARE(save(profile, QStringLiteral("first-secret")), QString());
    QTRY_COMPARE(profiles()->profiles().size(), 1);
    profile = profiles()->profiles().constFirst();
    QCOMPARE(profile.apn, QStringLiteral("internet.example"));
    QCOMPARE(profile.user, QStringLiteral("web"));
    QCOMPARE(profile.passwordStorage, ConnectionProfile::PasswordStorage::System);
    const Settings added = read(profile.uuid, QStringLiteral("GetSettings"));
    QCOMPARE(added.value(QStringLiteral("connection")).value(QStringLiteral("autoconnect")),
        QVariant(false));
    QVERIFY(!added.value(QStringLiteral("gsm")).contains(QStringLiteral("password")));
    QCOMPARE(read(profile.uuid, QStringLiteral("GetSecrets"))
                 .value(QStringLiteral("gsm"))
                 .value(QStringLiteral("password")),
        QVariant(QStringLiteral("first-secret")));

    // Without a new password NetworkManager keeps the one it has.
    profile.apn = QStringLiteral("web.example");
    QCOMPARE(save(profile, std::nullopt), QString());
    QTRY_COMPARE(profiles()->profile(profile.uuid).apn, QStringLiteral("web.example"));
    QCOMPARE(read(profile.uuid, QStringLiteral("GetSecrets"))
                 .value(QStringLiteral("gsm"))
                 .value(QStringLiteral("password")),
        QVariant(QStringLiteral("first-secret")));

    profile.user.clear();
    QCOMPARE(save(profile, std::nullopt), QString());
    QVERIFY(!read(profile.uuid, QStringLiteral("GetSettings"))
                 .value(QStringLiteral("gsm"))
                 .contains(QStringLiteral("username")));
    QTRY_COMPARE(profiles()->profile(profile.uuid).user, QString());

    QSignalSpy removed(profiles(), &ConnectionProfiles::removed);
    profiles()->remove(profile.uuid);
    QTRY_COMPARE(removed.count(), 1);
    QTRY_VERIFY(profiles()->isEmpty());
    QVERIFY(pathOf(profile.uuid).isEmpty());
}

void tst_RealProfiles::newPasswordKeepsTheOtherSecrets()
{
    Settings settings;
    settings.insert(QStringLiteral("connection"),
        { { QStringLiteral("id"), QStringLiteral("Harbor") },
            { QStringLiteral("type"), QStringLiteral("gsm") },
            { QStringLiteral("uuid"), QStringLiteral("5b3e7c52-0f54-4a8e-9d1c-1f1c4c1e2a01") },
            { QStringLiteral("autoconnect"), false } });
    settings.insert(QStringLiteral("gsm"),
        { { QStringLiteral("apn"), QStringLiteral("internet.example") },
            { QStringLiteral("username"), QStringLiteral("web") },
            { QStringLiteral("password"), QStringLiteral("old-secret") },
            { QStringLiteral("password-flags"), QVariant::fromValue(0u) },
            { QStringLiteral("pin"), QStringLiteral("1234") },
            { QStringLiteral("pin-flags"), QVariant::fromValue(0u) } });
    const QDBusMessage added
        = m_daemons->connection().call(QDBusMessage::createMethodCall(NetworkManager, SettingsPath,
                                           SettingsInterface, QStringLiteral("AddConnection"))
            << QVariant::fromValue(settings));
    QCOMPARE(added.type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE(profiles()->profiles().size(), 1);

    ConnectionProfile profile = profiles()->profiles().constFirst();
    QCOMPARE(save(profile, QStringLiteral("new-secret")), QString());
    const QVariantMap secrets
        = read(profile.uuid, QStringLiteral("GetSecrets")).value(QStringLiteral("gsm"));
    QCOMPARE(secrets.value(QStringLiteral("password")), QVariant(QStringLiteral("new-secret")));
    QCOMPARE(secrets.value(QStringLiteral("pin")), QVariant(QStringLiteral("1234")));
}

void tst_RealProfiles::refusedWithNetworkManagersReason()
{
    ConnectionProfile profile;
    profile.name = QStringLiteral("Harbor");
    profile.apn = QStringLiteral("internet.example");
    profile.user = QStringLiteral("web");
    // An empty password passes the page; NetworkManager refuses it.
    QCOMPARE(save(profile, QString()),
        QStringLiteral("NetworkManager refused: gsm.password: property is empty"));
    QVERIFY(profiles()->isEmpty());
}

// NetworkManager takes a profile without an APN whose network supplies it, and keeps it so; an
// APN typed later replaces the network's choice.
void tst_RealProfiles::networkChoosesTheAccessPoint()
{
    ConnectionProfile profile;
    profile.name = QStringLiteral("Anywhere");
    profile.autoConfig = true;
    QCOMPARE(save(profile, std::nullopt), QString());
    QTRY_COMPARE(profiles()->profiles().size(), 1);
    profile = profiles()->profiles().constFirst();
    QVERIFY(profile.autoConfig);
    QCOMPARE(profile.apn, QString());
    QVariantMap gsm
        = read(profile.uuid, QStringLiteral("GetSettings")).value(QStringLiteral("gsm"));
    QCOMPARE(gsm.value(QStringLiteral("auto-config")), QVariant(true));
    QVERIFY(!gsm.contains(QStringLiteral("apn")));

    profile.autoConfig = false;
    profile.apn = QStringLiteral("internet.example");
    QCOMPARE(save(profile, std::nullopt), QString());
    QTRY_VERIFY(!profiles()->profile(profile.uuid).autoConfig);
    gsm = read(profile.uuid, QStringLiteral("GetSettings")).value(QStringLiteral("gsm"));
    QCOMPARE(gsm.value(QStringLiteral("apn")), QVariant(QStringLiteral("internet.example")));
    QVERIFY(!gsm.value(QStringLiteral("auto-config")).toBool());
}

QTEST_GUILESS_MAIN(tst_RealProfiles)
#include "tst_RealProfiles.moc"
