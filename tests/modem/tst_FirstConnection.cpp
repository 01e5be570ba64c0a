/*
 * Plays a user's first Connect in the host window against mock ModemManager and NetworkManager
 * services and checks the profile that comes out of it. The data rows set the provider list and
 * the SIM's operator; the test then answers the dialog that opens, waits for the connected state
 * and reads the profile back from the recorded AddConnection call. A second test connects twice
 * with one SIM and once with another, to see when a profile is taken again. The bus lasts for the
 * whole run, while services, settings and host start afresh for each row: first the services, then
 * the operator, then the host.
 */
#include "Host.h"
#include "SystemBackend.h"
#include "connection/ModemController.h"
#include "connection/ModemDialogs.h"
#include "services/DialupService.h"
#include "window/MainWindow.h"

#include "MockBus.h"

#include <QDBusArgument>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <Settings.h>

#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using Service = MockBus::Service;
using State = DialupService::State;

// The first Connect on a modem that no profile fits: the host offers what the provider list
// has for the SIM's operator, makes a profile bound to that operator and connects, with no
// access point name typed.
class tst_FirstConnection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offersTheSimsProviders_data();
    void offersTheSimsProviders();
    void theProfileMadeFitsNextTime();

private:
    void startHost();
    void clickConnect();
    QVariantMap addedGsm(QVariantMap* connection = nullptr) const;
    QString statusMessage() const { return m_host->window()->statusBar()->currentMessage(); }

    // Members are destroyed in reverse order, so the host goes before the bus it talks to.
    std::unique_ptr<MockBus> m_bus;
    std::unique_ptr<Host> m_host;
};

namespace {

const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString SimInterface = QStringLiteral("org.freedesktop.ModemManager1.Sim");

} // namespace

void tst_FirstConnection::initTestCase()
{
    // Comes first, so that code asking QStandardPaths for a writable directory gets a test
    // location and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Qt keeps one system bus connection per process, so the bus is made once and just the
    // services on it are restarted between tests.
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
}

void tst_FirstConnection::init()
{
    // A row with an empty database writes no ProviderDatabase key, so without this it would
    // inherit the path stored by an earlier row.
    Settings::hostFile().clear();
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    QVERIFY(m_bus->addModemDevice());
    QVERIFY(m_bus->scriptActivation({ { 40, 0 }, { 70, 0 } }));
}

void tst_FirstConnection::cleanup()
{
    // The host goes first, so that it is not still running while its services leave the bus.
    m_host.reset();
    m_bus->stop(Service::NetworkManager);
    m_bus->stop(Service::ModemManager);
}

void tst_FirstConnection::startHost()
{
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    // The expected labels, notes and status texts are English, so the language must not follow the
    // environment.
    options.language = QStringLiteral("en");
    options.modem = QStringLiteral("system");
    m_host = std::make_unique<Host>(options);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
    // The modem is found asynchronously, after the window is up. A click before that would test a
    // host without a modem.
    QTRY_VERIFY(m_host->modem()->systemBackend()->isAvailable());
}

// The same button connects and disconnects, depending on the state at the time. Callers therefore
// wait for the state they expect before they click again.
void tst_FirstConnection::clickConnect()
{
    auto* button = m_host->window()->findChild<QPushButton*>(
        QStringLiteral("ZelnorMainPanelPlugin_DailupButton"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Reads the profile from the arguments the mock recorded, not from the host. The first argument of
// AddConnection is a map of setting groups, unpacked here into one QVariantMap per group. The
// "gsm" group is returned and the "connection" group goes to the optional pointer.
QVariantMap tst_FirstConnection::addedGsm(QVariantMap* connection) const
{
    const QVariantList added
        = m_bus->lastCall(Service::NetworkManager, SettingsPath, QStringLiteral("AddConnection"));
    QMap<QString, QVariantMap> settings;
    // With no call recorded the map stays empty and both groups come back empty, so the caller's
    // comparison fails instead of constFirst() reading an empty list.
    if (!added.isEmpty())
        added.constFirst().value<QDBusArgument>() >> settings;
    if (connection)
        *connection = settings.value(QStringLiteral("connection"));
    return settings.value(QStringLiteral("gsm"));
}

// The values of a row must follow the order and types of the columns. QTestData stores a plain
// string literal as QString, which is why literals and QString() can be mixed. Rows with an empty
// database depend on the installed provider list: its labels must match word for word and in
// order.
void tst_FirstConnection::offersTheSimsProviders_data()
{
    QTest::addColumn<QString>("database"); // empty: the installed one
    QTest::addColumn<QString>("simOperator");
    QTest::addColumn<QString>("dialog"); // empty: none, the one match is used
    // What the provider choice offers, or what the APN dialog says of the list.
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("choice"); // the row chosen; -1: let the network choose
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<QString>("apn"); // empty: the network's choice
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    const QString own = QStringLiteral(OWN_DATABASE);
    // Choice 5 counts from zero and is the last label, Congstar's. The second label has the same
    // access point, internet.t-mobile, so the profile name is what proves that the right row was
    // taken.
    QTest::newRow("26201: two providers, Congstar's prepaid chosen")
        << QString() << "26201"
        << "providerChoiceDialog"
        << QStringList { "T-Mobile(Telekom): IPv4-only without NAT (internet.t-d1.de)",
               "T-Mobile(Telekom): Dualstack with MMS and fixed DNSv4 (internet.t-mobile)",
               "T-Mobile(Telekom): IPv6-only (internet.v6.telekom)",
               "T-Mobile(Telekom): Default dualstack (internet.telekom)",
               "T-Mobile(Telekom): Business Smart Connect (iot.telekom.net)",
               "Congstar: Prepaid Contracts (internet.t-mobile)" }
        << 5 << "Congstar Prepaid Contracts"
        << "internet.t-mobile"
        << "t-mobile"
        << "tm";
    // Registered on 26201 (the mock's network), the SIM says whose it is.
    QTest::newRow("23415 while roaming on 26201")
        << QString() << "23415"
        << "providerChoiceDialog"
        << QStringList { "Vodafone: Contract (internet)", "Vodafone: Prepaid (pp.vodafone.co.uk)",
               "Vodafone: TopUp and Go (ppbundle.internet)",
               "Vodafone: TopUp and Go (older 1GB SIMs) (pp.internet)",
               "Asda Mobile: asdamobiles.co.uk" }
        << 0 << "Vodafone Contract"
        << "internet"
        << "web"
        << "web";
    // With no dialog expected, the test skips both dialog branches, so the empty list and the
    // choice 0 are not looked at.
    QTest::newRow("one match, used at once")
        << own << "310260" << QString() << QStringList() << 0 << "Long Code Wireless"
        << "fast.longcode" << QString() << QString();
    // The empty access point turns the expected auto-config to true. The -1 is not read either:
    // the apnDialog branch presses the automatic button whatever the choice says.
    QTest::newRow("no match, the network chooses")
        << own << "00101"
        << "apnDialog" << QStringList { "no access point for the network of your SIM card (00101)" }
        << -1 << "Mobile broadband" << QString() << QString() << QString();
    QTest::newRow("no provider list, the network chooses")
        << "/nonexistent/serviceproviders.xml"
        << "26201"
        << "apnDialog" << QStringList { "/nonexistent/serviceproviders.xml does not exist" } << -1
        << "Mobile broadband" << QString() << QString() << QString();
}

void tst_FirstConnection::offersTheSimsProviders()
{
    QFETCH(QString, database);
    QFETCH(QString, simOperator);
    QFETCH(QString, dialog);
    QFETCH(QStringList, offered);
    QFETCH(int, choice);
    QFETCH(QString, profileName);
    QFETCH(QString, apn);
    QFETCH(QString, user);
    QFETCH(QString, password);

    // List and operator are both in place before the host starts, so it does not first meet
    // another row's values.
    if (!database.isEmpty())
        Settings::hostFile().setValue(Settings::key(Settings::Key::ProviderDatabase), database);
    QVERIFY(m_bus->setProperty(Service::ModemManager, MockBus::SimPath, SimInterface,
        QStringLiteral("OperatorIdentifier"), simOperator));
    startHost();
    // startHost() waits for the modem alone. The offer depends on the SIM's operator, so the click
    // has to wait for that too.
    QTRY_COMPARE(m_host->modem()->systemBackend()->simOperatorId(), simOperator);
    clickConnect();

    QDialog* shown = nullptr;
    if (!dialog.isEmpty()) {
        QTRY_VERIFY(m_host->modemDialogs()->dialog());
        shown = m_host->modemDialogs()->dialog();
        QCOMPARE(shown->objectName(), dialog);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    if (dialog == QLatin1String("providerChoiceDialog")) {
        auto* list = shown->findChild<QListWidget*>(QStringLiteral("providerChoices"));
        QVERIFY(list);
        QStringList labels;
        for (int row = 0; row < list->count(); ++row)
            labels.append(list->item(row)->text());
        // Compares the whole list, so a missing, additional or reordered provider fails the row.
        QCOMPARE(labels, offered);
        // Nothing may be dialled while the question is still open.
        QCOMPARE(m_host->dialup()->state(), State::Disconnected);
        list->setCurrentRow(choice);
        QTest::keyClick(list, Qt::Key_Return);
    } else if (dialog == QLatin1String("apnDialog")) {
        // It says why the list had nothing, as plain text.
        auto* note = shown->findChild<QLabel*>(QStringLiteral("apnNote"));
        QVERIFY(note);
        QCOMPARE(note->textFormat(), Qt::PlainText);
        // The row's one entry is a part of the note, not its full text, so the wording around it
        // may change.
        QVERIFY2(note->text().contains(offered.value(0)), qPrintable(note->text()));
        auto* automatic = shown->findChild<QPushButton*>(QStringLiteral("autoConfigButton"));
        QVERIFY(automatic);
        QTest::mouseClick(automatic, Qt::LeftButton);
    }

    QTRY_COMPARE(m_host->dialup()->state(), State::Connected);
    QVariantMap connection;
    const QVariantMap gsm = addedGsm(&connection);
    QCOMPARE(connection.value(QStringLiteral("id")).toString(), profileName);
    QCOMPARE(connection.value(QStringLiteral("autoconnect")).toBool(), false);
    QCOMPARE(gsm.value(QStringLiteral("sim-operator-id")).toString(), simOperator);
    // An absent key reads as an empty string, so rows that expect no access point, user or
    // password also pass when the setting is left out.
    QCOMPARE(gsm.value(QStringLiteral("apn")).toString(), apn);
    // The two settings exclude each other: fast.longcode must come with auto-config false, the
    // empty access point of 00101 with true.
    QCOMPARE(gsm.value(QStringLiteral("auto-config")).toBool(), apn.isEmpty());
    QCOMPARE(gsm.value(QStringLiteral("username")).toString(), user);
    QCOMPARE(gsm.value(QStringLiteral("password")).toString(), password);
    // Nobody was asked in this case, so the status bar has to tell which access point and profile
    // were taken.
    if (dialog.isEmpty())
        QVERIFY2(statusMessage().contains(apn) && statusMessage().contains(profileName),
            qPrintable(statusMessage()));
    // The provider's access point is not remembered as the one typed for every modem.
    QVERIFY(!Settings::hostFile().contains(Settings::key(Settings::Key::ModemApn)));
}

void tst_FirstConnection::theProfileMadeFitsNextTime()
{
    // In this list 310260 has a single match, so the first connection is made without a dialog to
    // answer.
    Settings::hostFile().setValue(
        Settings::key(Settings::Key::ProviderDatabase), QStringLiteral(OWN_DATABASE));
    QVERIFY(m_bus->setProperty(Service::ModemManager, MockBus::SimPath, SimInterface,
        QStringLiteral("OperatorIdentifier"), QStringLiteral("310260")));
    startHost();
    QTRY_COMPARE(m_host->modem()->systemBackend()->simOperatorId(), QStringLiteral("310260"));
    clickConnect();
    QTRY_COMPARE(m_host->dialup()->state(), State::Connected);
    clickConnect();
    QTRY_COMPARE(m_host->dialup()->state(), State::Disconnected);

    // Bound to the SIM's operator, the profile is the one taken again.
    clickConnect();
    QTRY_COMPARE(m_host->dialup()->state(), State::Connected);
    // The count covers both connections, as the mock was started for this test: a second profile
    // would make it 2.
    QCOMPARE(m_bus->calledMethods(Service::NetworkManager, SettingsPath)
                 .count(QStringLiteral("AddConnection")),
        1);
    QVERIFY(!m_host->modemDialogs()->dialog());

    // Another operator's SIM does not take it: the host asks again.
    clickConnect();
    QTRY_COMPARE(m_host->dialup()->state(), State::Disconnected);
    QVERIFY(m_bus->setProperty(Service::ModemManager, MockBus::SimPath, SimInterface,
        QStringLiteral("OperatorIdentifier"), QStringLiteral("00101")));
    // The change arrives over the bus some time later; a click before that would still find the
    // old operator's profile fitting.
    QTRY_COMPARE(m_host->modem()->systemBackend()->simOperatorId(), QStringLiteral("00101"));
    clickConnect();
    QTRY_VERIFY(m_host->modemDialogs()->dialog());
    // This list has nothing for 00101, so it is the access point dialog that opens and not the
    // provider choice.
    QCOMPARE(m_host->modemDialogs()->dialog()->objectName(), QStringLiteral("apnDialog"));
}

QTEST_MAIN(tst_FirstConnection)
#include "tst_FirstConnection.moc"
