/*
 * Saves, edits and removes connection profiles through a SystemBackend and checks the outcome
 * twice: in the backend's own list and by direct D-Bus calls to the running NetworkManager. One
 * RealDaemons object serves the whole run; init starts NetworkManager and builds a new backend for
 * each test, and cleanup takes both down. save() turns the asynchronous saved and failed signals
 * into a returned text, while pathOf() and read() go over the daemons' own connection, so these
 * checks do not lean on the code under test. Calls that carry a Settings map need the D-Bus type
 * registered in initTestCase.
 */
#include "ConnectionProfiles.h"
#include "SystemBackend.h"
#include "SystemBus.h"
#include "process/LanguageManager.h"

#include "RealDaemons.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTranslator>
#include <QUuid>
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
    void refusalsInTheUsersLanguage_data();
    void refusalsInTheUsersLanguage();
    void otherRefusalsKeepNetworkManagersWords();
    void networkChoosesTheAccessPoint();

private:
    // Usable only between init and cleanup; outside them m_backend is null.
    ConnectionProfiles* profiles() const { return m_backend->profiles(); }
    // Saves and waits for the answer; returns the failure's text, empty on success.
    QString save(const ConnectionProfile& profile, const std::optional<QString>& password);
    QString pathOf(const QString& uuid);
    Settings read(const QString& uuid, const QString& call);

    // Lives for the whole run, while its services start and stop with each test.
    std::unique_ptr<RealDaemons> m_daemons;
    // Declared after the daemons and so destroyed before them, the same order as in cleanup.
    std::unique_ptr<SystemBackend> m_backend;
};

void tst_RealProfiles::initTestCase()
{
    m_daemons = std::make_unique<RealDaemons>();
    // A failure here makes Qt Test skip the test functions, so none of them has to check the
    // daemons again.
    QVERIFY2(m_daemons->error().isEmpty(), qPrintable(m_daemons->error()));
    // Lets QtDBus marshal the nested map as a{sa{sv}}; without it AddConnection could not be sent
    // a Settings value.
    qDBusRegisterMetaType<Settings>();
}

void tst_RealProfiles::init()
{
    // NetworkManager runs before the backend is built on the bus, so the backend finds it there
    // from the start.
    QVERIFY(m_daemons->start(Service::NetworkManager));
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    // Polling runs the event loop, which the backend's D-Bus replies need in order to arrive. A
    // test that began earlier could compare against a backend still starting up.
    QTRY_VERIFY(m_backend->isSettled());
}

void tst_RealProfiles::cleanup()
{
    // The logs are printed while the services still exist, and only for a failed test.
    if (QTest::currentTestFailed())
        m_daemons->printLogs();
    // The backend goes before the services, so that it does not watch them vanish from the bus.
    m_backend.reset();
    m_daemons->stopAll();
}

QString tst_RealProfiles::save(
    const ConnectionProfile& profile, const std::optional<QString>& password)
{
    // Both spies are in place before the call, so an answer emitted from within save() itself is
    // caught too.
    QSignalSpy saved(profiles(), &ConnectionProfiles::saved);
    QSignalSpy failed(profiles(), &ConnectionProfiles::failed);
    profiles()->save(profile, password);
    // Either signal ends the wait. After 10 seconds without one the text is "no answer", which
    // differs from the empty text of success and so fails the caller's comparison.
    if (!QTest::qWaitFor([&] { return !failed.isEmpty() || !saved.isEmpty(); }, 10000))
        return QStringLiteral("no answer");
    // A failure wins if both signals came; its first argument is the text for the user.
    return failed.isEmpty() ? QString() : failed.first().first().toString();
}

// Asks NetworkManager for the object path of a profile. For an unknown uuid the reply is an error
// without an object path, the conversion gives a default QDBusObjectPath, and the result is empty;
// addedEditedAndDeleted relies on that to see that a profile is gone.
QString tst_RealProfiles::pathOf(const QString& uuid)
{
    const QDBusMessage reply
        = m_daemons->connection().call(QDBusMessage::createMethodCall(NetworkManager, SettingsPath,
                                           SettingsInterface, QStringLiteral("GetConnectionByUuid"))
            << uuid);
    return reply.arguments().value(0).value<QDBusObjectPath>().path();
}

// Calls GetSettings or GetSecrets on the profile and returns the settings by name, each a map of
// its properties. The path is looked up anew for each read. A reply without arguments gives an
// empty map.
Settings tst_RealProfiles::read(const QString& uuid, const QString& call)
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(NetworkManager, pathOf(uuid), ProfileInterface, call);
    // GetSecrets wants the name of the setting whose secrets it returns; GetSettings takes no
    // argument.
    if (call == QLatin1String("GetSecrets"))
        message << QStringLiteral("gsm");
    const QDBusMessage reply = m_daemons->connection().call(message);
    Settings settings;
    // QtDBus hands over a nested map undecoded, as a QDBusArgument, so it is streamed into the
    // typed map here.
    if (!reply.arguments().isEmpty())
        reply.arguments().constFirst().value<QDBusArgument>() >> settings;
    return settings;
}

// Follows one profile from creation to removal. After each step the backend's list is compared,
// and NetworkManager is asked directly for what it stored.
void tst_RealProfiles::addedEditedAndDeleted()
{
    ConnectionProfile profile;
    profile.name = QStringLiteral("Harbor");
    profile.apn = QStringLiteral("internet.example");
    profile.user = QStringLiteral("web");
    profile.passwordStorage = ConnectionProfile::PasswordStorage::System;
    QCOMPARE(save(profile, QStringLiteral("first-secret")), QString());
    // Polled, since the list need not have caught up at the moment the answer to save() arrives.
    QTRY_COMPARE(profiles()->profiles().size(), 1);
    // Taken back from the list because save() leaves its argument unchanged: this copy carries the
    // uuid by which the later reads, saves and the removal find the profile.
    profile = profiles()->profiles().constFirst();
    QCOMPARE(profile.apn, QStringLiteral("internet.example"));
    QCOMPARE(profile.user, QStringLiteral("web"));
    QCOMPARE(profile.passwordStorage, ConnectionProfile::PasswordStorage::System);
    const Settings added = read(profile.uuid, QStringLiteral("GetSettings"));
    // NetworkManager's default for autoconnect is true, so false shows up only if the save sent
    // it.
    QCOMPARE(added.value(QStringLiteral("connection")).value(QStringLiteral("autoconnect")),
        QVariant(false));
    // GetSettings leaves secrets out; the password can be seen through GetSecrets alone.
    QVERIFY(!added.value(QStringLiteral("gsm")).contains(QStringLiteral("password")));
    QCOMPARE(read(profile.uuid, QStringLiteral("GetSecrets"))
                 .value(QStringLiteral("gsm"))
                 .value(QStringLiteral("password")),
        QVariant(QStringLiteral("first-secret")));

    // Without a new password NetworkManager keeps the one it has.
    profile.apn = QStringLiteral("web.example");
    // std::nullopt means "password untouched". An empty string would be a password of its own,
    // which NetworkManager refuses, as the rows for the empty password show.
    QCOMPARE(save(profile, std::nullopt), QString());
    QTRY_COMPARE(profiles()->profile(profile.uuid).apn, QStringLiteral("web.example"));
    QCOMPARE(read(profile.uuid, QStringLiteral("GetSecrets"))
                 .value(QStringLiteral("gsm"))
                 .value(QStringLiteral("password")),
        QVariant(QStringLiteral("first-secret")));

    // Emptying the user name has to take the key out of the stored setting, not leave an empty
    // string under it.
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
    // Proves the removal at NetworkManager itself and not just in the backend's list.
    QVERIFY(pathOf(profile.uuid).isEmpty());
}

// Changes the password of a profile that also holds a PIN. save() has no parameter for the PIN,
// and Update replaces the profile whole, so the PIN is what a careless save would lose.
void tst_RealProfiles::newPasswordKeepsTheOtherSecrets()
{
    Settings settings;
    settings.insert(QStringLiteral("connection"),
        { { QStringLiteral("id"), QStringLiteral("Harbor") },
            { QStringLiteral("type"), QStringLiteral("gsm") },
            { QStringLiteral("uuid"), QStringLiteral("5b3e7c52-0f54-4a8e-9d1c-1f1c4c1e2a01") },
            { QStringLiteral("autoconnect"), false } });
    // Flags of 0 let NetworkManager store the secrets itself, so GetSecrets can return both. They
    // are written 0u because the properties are unsigned on the bus.
    settings.insert(QStringLiteral("gsm"),
        { { QStringLiteral("apn"), QStringLiteral("internet.example") },
            { QStringLiteral("username"), QStringLiteral("web") },
            { QStringLiteral("password"), QStringLiteral("old-secret") },
            { QStringLiteral("password-flags"), QVariant::fromValue(0u) },
            { QStringLiteral("pin"), QStringLiteral("1234") },
            { QStringLiteral("pin-flags"), QVariant::fromValue(0u) } });
    // The profile is added past the backend, straight at NetworkManager, because the test needs a
    // PIN in it.
    const QDBusMessage added
        = m_daemons->connection().call(QDBusMessage::createMethodCall(NetworkManager, SettingsPath,
                                           SettingsInterface, QStringLiteral("AddConnection"))
            << QVariant::fromValue(settings));
    QCOMPARE(added.type(), QDBusMessage::ReplyMessage);
    // The backend did not create this profile and has to notice it by itself.
    QTRY_COMPARE(profiles()->profiles().size(), 1);

    ConnectionProfile profile = profiles()->profiles().constFirst();
    QCOMPARE(save(profile, QStringLiteral("new-secret")), QString());
    const QVariantMap secrets
        = read(profile.uuid, QStringLiteral("GetSecrets")).value(QStringLiteral("gsm"));
    QCOMPARE(secrets.value(QStringLiteral("password")), QVariant(QStringLiteral("new-secret")));
    QCOMPARE(secrets.value(QStringLiteral("pin")), QVariant(QStringLiteral("1234")));
}

// Three refusals in three languages give nine rows. Each row holds the gsm setting to send, the
// exact sentence expected and whether the refusal is also provoked through save().
void tst_RealProfiles::refusalsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    // What the gsm setting of a new profile holds.
    QTest::addColumn<QVariantMap>("gsm");
    QTest::addColumn<QString>("text");
    // Whether the editor's save can send it too.
    QTest::addColumn<bool>("fromTheEditor");

    const QString apn = QStringLiteral("apn");
    const QVariantMap login { { apn, QStringLiteral("internet.example") },
        { QStringLiteral("username"), QStringLiteral("web") } };
    // The key is present with an empty value; leaving it out would be a valid profile without a
    // password.
    QVariantMap emptyPassword = login;
    emptyPassword.insert(QStringLiteral("password"), QString());
    // Nothing but the space in the APN is there to be refused.
    const QVariantMap spaced { { apn, QStringLiteral("two words") } };
    // The APN is valid, so the refusal can only be about the operator, whose code has two digits
    // instead of 5 or 6.
    const QVariantMap shortOperator { { apn, QStringLiteral("internet.example") },
        { QStringLiteral("sim-operator-id"), QStringLiteral("12") } };
    // The sentences are spelled out instead of fetched through the translator, so a missing or
    // altered translation fails its row.
    const struct {
        const char* language;
        const char* password;
        const char* apn;
        const char* simOperator;
    } languages[] = {
        { "en", "The password must not be empty.",
            "The APN may contain only letters, digits, dots, hyphens and underscores, at most 64 "
            "of them.",
            "The SIM operator that the profile is bound to is not valid: its code has 5 or 6 "
            "digits." },
        { "de", "Das Passwort darf nicht leer sein.",
            "Der APN darf nur Buchstaben, Ziffern, Punkte, Bindestriche und Unterstriche "
            "enthalten, höchstens 64.",
            "Der SIM-Betreiber, an den das Profil gebunden ist, ist ungültig: Sein Code hat 5 "
            "oder 6 Ziffern." },
        { "fr", "Le mot de passe ne doit pas être vide.",
            "L’APN ne peut contenir que des lettres, des chiffres, des points, des traits "
            "d’union et des tirets bas, 64 au plus.",
            "L’opérateur SIM auquel le profil est lié n’est pas valide : son code a 5 ou 6 "
            "chiffres." },
    };
    // The language codes are plain ASCII, while the sentences hold umlauts, accents and
    // typographic apostrophes and therefore go through fromUtf8.
    for (const auto& language : languages) {
        const QString name = QString::fromLatin1(language.language);
        QTest::addRow("%s: empty password", language.language)
            << name << emptyPassword << QString::fromUtf8(language.password) << true;
        QTest::addRow("%s: APN with a space", language.language)
            << name << spaced << QString::fromUtf8(language.apn) << false;
        QTest::addRow("%s: SIM operator of two digits", language.language)
            << name << shortOperator << QString::fromUtf8(language.simOperator) << false;
    }
}

// NetworkManager names the setting it refuses, in English: the user reads our sentence for it.
void tst_RealProfiles::refusalsInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QVariantMap, gsm);
    QFETCH(QString, text);
    QFETCH(bool, fromTheEditor);

    // Local to the row: its destructor takes the table out of the application again, so the next
    // language starts without this one.
    QTranslator table;
    QVERIFY(table.load(LanguageManager::fileName(QStringLiteral(TRANSLATIONS_DIR), language)));
    QVERIFY(QCoreApplication::installTranslator(&table));
    Settings settings;
    // Each row gets a uuid of its own, so a clash with another profile cannot be the reason for
    // the refusal.
    settings.insert(QStringLiteral("connection"),
        { { QStringLiteral("id"), QStringLiteral("Harbor") },
            { QStringLiteral("type"), QStringLiteral("gsm") },
            { QStringLiteral("uuid"), QUuid::createUuid().toString(QUuid::WithoutBraces) },
            { QStringLiteral("autoconnect"), false } });
    settings.insert(QStringLiteral("gsm"), gsm);
    const QDBusMessage refused
        = m_daemons->connection().call(QDBusMessage::createMethodCall(NetworkManager, SettingsPath,
                                           SettingsInterface, QStringLiteral("AddConnection"))
            << QVariant::fromValue(settings));
    // Makes sure that a property was refused before the wording is judged; another error would say
    // nothing about these sentences.
    QCOMPARE(refused.errorName(),
        QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection.InvalidProperty"));
    // First the translation of the bare D-Bus reply, without any profile code in between.
    QCOMPARE(SystemBus::errorText(refused, SystemBus::Service::NetworkManager), text);

    // Then the same refusal by way of save(): the text of the failed signal must be the same
    // sentence. The empty password is passed as a set optional holding an empty string, which is
    // not the same as std::nullopt.
    if (fromTheEditor) {
        ConnectionProfile profile;
        profile.name = QStringLiteral("Harbor");
        profile.apn = gsm.value(QStringLiteral("apn")).toString();
        profile.user = gsm.value(QStringLiteral("username")).toString();
        QCOMPARE(save(profile, gsm.value(QStringLiteral("password")).toString()), text);
    }
    // None of the refused attempts may leave a profile behind.
    QVERIFY(profiles()->isEmpty());
}

// A refusal of a setting that has no sentence of ours keeps NetworkManager's words.
void tst_RealProfiles::otherRefusalsKeepNetworkManagersWords()
{
    // German is loaded so that the translated opening can be told from NetworkManager's own
    // English text.
    QTranslator table;
    QVERIFY(table.load(
        LanguageManager::fileName(QStringLiteral(TRANSLATIONS_DIR), QStringLiteral("de"))));
    QVERIFY(QCoreApplication::installTranslator(&table));
    Settings settings;
    // An entry of permissions names a user in the form "user:NAME:", so the bare "nobody" is
    // refused. The one-letter APN below is valid and leaves this as the only reason.
    settings.insert(QStringLiteral("connection"),
        { { QStringLiteral("id"), QStringLiteral("Harbor") },
            { QStringLiteral("type"), QStringLiteral("gsm") },
            { QStringLiteral("autoconnect"), false },
            { QStringLiteral("permissions"), QStringList { QStringLiteral("nobody") } } });
    settings.insert(QStringLiteral("gsm"), { { QStringLiteral("apn"), QStringLiteral("x") } });
    const QDBusMessage refused
        = m_daemons->connection().call(QDBusMessage::createMethodCall(NetworkManager, SettingsPath,
                                           SettingsInterface, QStringLiteral("AddConnection"))
            << QVariant::fromValue(settings));
    // The message opens with the full name of the property, which shows that the permissions and
    // nothing else were refused.
    QVERIFY2(refused.errorMessage().startsWith(QLatin1String("connection.permissions:")),
        qPrintable(refused.errorMessage()));
    // Only the opening is translated; NetworkManager's message follows word for word.
    QCOMPARE(SystemBus::errorText(refused, SystemBus::Service::NetworkManager),
        QStringLiteral("NetworkManager hat abgelehnt: ") + refused.errorMessage());
}

// NetworkManager takes a profile without an APN whose network supplies it, and keeps it so; an
// APN typed later replaces the network's choice.
void tst_RealProfiles::networkChoosesTheAccessPoint()
{
    ConnectionProfile profile;
    profile.name = QStringLiteral("Anywhere");
    profile.autoConfig = true;
    // No APN and no password are given, and the save must still succeed because autoConfig is set.
    QCOMPARE(save(profile, std::nullopt), QString());
    QTRY_COMPARE(profiles()->profiles().size(), 1);
    profile = profiles()->profiles().constFirst();
    QVERIFY(profile.autoConfig);
    QCOMPARE(profile.apn, QString());
    QVariantMap gsm
        = read(profile.uuid, QStringLiteral("GetSettings")).value(QStringLiteral("gsm"));
    QCOMPARE(gsm.value(QStringLiteral("auto-config")), QVariant(true));
    // The empty APN must be left out of the setting altogether, not sent as an empty string.
    QVERIFY(!gsm.contains(QStringLiteral("apn")));

    // The switch and the APN change in one save, so NetworkManager gets both in the same Update.
    profile.autoConfig = false;
    profile.apn = QStringLiteral("internet.example");
    QCOMPARE(save(profile, std::nullopt), QString());
    QTRY_VERIFY(!profiles()->profile(profile.uuid).autoConfig);
    gsm = read(profile.uuid, QStringLiteral("GetSettings")).value(QStringLiteral("gsm"));
    QCOMPARE(gsm.value(QStringLiteral("apn")), QVariant(QStringLiteral("internet.example")));
    // Holds for a stored false and for a missing key alike, since toBool() of an absent value is
    // false; NetworkManager may leave out properties that have their default value.
    QVERIFY(!gsm.value(QStringLiteral("auto-config")).toBool());
}

QTEST_GUILESS_MAIN(tst_RealProfiles)
#include "tst_RealProfiles.moc"
