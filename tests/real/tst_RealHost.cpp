/*
 * Runs the complete application object with its window on real daemons and a simulated modem, and
 * operates it by mouse and keyboard as a user would. Each test passes a scenario to startAll,
 * which brings up modem and daemons before the host, then reads the result from labels, lists and
 * the status bar, and from the commands the modem received. Widgets are found by object name, so
 * renaming one in the program breaks the tests. The host is destroyed before the daemons are
 * stopped.
 */
#include "Host.h"
#include "SystemBackend.h"
#include "connection/ModemController.h"
#include "connection/ModemDialogs.h"
#include "pages/sms/SmsPage.h"
#include "services/DialupService.h"
#include "services/MainToolbarService.h"
#include "window/MainWindow.h"

#include "RealDaemons.h"

#include <Database.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

#include <memory>

using Service = RealDaemons::Service;
using State = DialupService::State;

namespace {

// In milliseconds, and for each single wait, not for a whole test.
constexpr int ModemTimeout = 20000;

} // namespace

// The host as bin/dialharbor runs it with --modem system, on the real ModemManager and
// NetworkManager with the simulated modem: the window shows the modem, its operator and its
// stored message, and the connect button asks for the SIM's PIN and shows why the link fails.
class tst_RealHost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void showsTheModemAndItsMessages();
    void connectAsksForThePinAndTellsTheFailure();

private:
    void startAll(const QJsonObject& scenario);
    QString statusText() const;
    QPushButton* connectButton() const;

    std::unique_ptr<RealDaemons> m_daemons;
    std::unique_ptr<Host> m_host;
};

void tst_RealHost::initTestCase()
{
    // Has to come before the first path is asked for, so that standard locations lead to the test
    // directories, not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // What an earlier run read stays read: each run starts without it.
    QFile::remove(Database::defaultFileName());
    m_daemons = std::make_unique<RealDaemons>();
    QVERIFY2(m_daemons->error().isEmpty(), qPrintable(m_daemons->error()));
}

void tst_RealHost::cleanup()
{
    if (QTest::currentTestFailed())
        m_daemons->printLogs();
    // The host goes first, while its daemons still run, so it does not react to their end during
    // its own destruction.
    m_host.reset();
    m_daemons->stopAll();
}

void tst_RealHost::startAll(const QJsonObject& scenario)
{
    // Cleared before the host is built, so that a choice stored by the test before does not carry
    // over.
    QSettings(QStringLiteral("dialharbor"), QStringLiteral("dialharbor")).clear();
    QVERIFY(m_daemons->startModem(scenario));
    QVERIFY(m_daemons->start(Service::ModemManager));
    QVERIFY(m_daemons->start(Service::NetworkManager));
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    // Fixed because the tests compare English texts.
    options.language = QStringLiteral("en");
    options.modem = QStringLiteral("system");
    options.apn = QStringLiteral("internet.example");
    m_host = std::make_unique<Host>(options);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    // Mouse clicks are sent to the widgets later, which needs a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
    // The pointer is tested first: it may be null as long as no system backend exists.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_host->modem()->systemBackend() && m_host->modem()->systemBackend()->isAvailable(),
        ModemTimeout);
    // Makes sure the results below come from the daemons and not from the program's own
    // simulation.
    QVERIFY(!m_host->dialup()->usesSimulation());
}

// Without the label this gives an empty text, so a wait on it fails with a message instead of
// crashing.
QString tst_RealHost::statusText() const
{
    auto* label = m_host->window()->findChild<QLabel*>(QStringLiteral("connectionStatus"));
    return label ? label->text() : QString();
}

// Searched anew at each call and null if there is no such button, so callers can wait for it to
// appear.
QPushButton* tst_RealHost::connectButton() const
{
    return m_host->window()->findChild<QPushButton*>(
        QStringLiteral("ZelnorMainPanelPlugin_DailupButton"));
}

void tst_RealHost::showsTheModemAndItsMessages()
{
    startAll({ { QStringLiteral("messages"),
        QJsonArray { QJsonObject { { QStringLiteral("from"), QStringLiteral("+491701234567") },
            { QStringLiteral("text"), QStringLiteral("Willkommen bei Harbor Mobile") },
            { QStringLiteral("time"), QStringLiteral("24/01/02,10:30:00+04") },
            { QStringLiteral("stat"), 0 } } } } });
    if (QTest::currentTestFailed())
        return;
    // Operator and signal show up only after enabling. The expected percentage is 20 * 100 / 31 =
    // 64.5, cut to 64.
    QVERIFY(m_daemons->enableModem());
    // AT+CSQ 20 of 31.
    QTRY_VERIFY2_WITH_TIMEOUT(statusText().contains(QLatin1String("Harbor Mobile, signal 64")),
        qPrintable(statusText()), ModemTimeout);

    // The action's text carries the number of unread messages: the one stored with stat 0 gives
    // (1).
    QAction* smsAction = m_host->mainToolbar()->action(ModuleCatalog::Module::Sms);
    QTRY_VERIFY2_WITH_TIMEOUT(smsAction->text().endsWith(QLatin1String("(1)")),
        qPrintable(smsAction->text()), ModemTimeout);
    // Clicks the button the toolbar made for the action instead of triggering the action, so the
    // way through the window is tested too.
    QTest::mouseClick(m_host->window()->mainToolBar()->widgetForAction(smsAction), Qt::LeftButton);
    auto* list = m_host->window()->findChild<QTreeView*>(QStringLiteral("messageList"));
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    QTRY_COMPARE(list->model()->rowCount(), 1);
    const QModelIndex item = list->model()->index(0, 0);
    QCOMPARE(item.data().toString(), QStringLiteral("+491701234567"));
    QVERIFY(!list->model()->index(0, 2).data().toString().isEmpty());
    // Item views take mouse events on their viewport, and visualRect is given in the viewport's
    // coordinates.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(item).center());
    QTRY_COMPARE(
        m_host->window()->findChild<QTextBrowser*>(QStringLiteral("messageText"))->toPlainText(),
        QStringLiteral("Willkommen bei Harbor Mobile"));
    // Showing the message marks it as read, so the count disappears from the button.
    QTRY_COMPARE(smsAction->text(), QStringLiteral("SMS"));
}

void tst_RealHost::connectAsksForThePinAndTellsTheFailure()
{
    // The SIM takes a moment after the PIN, as real ones do: ModemManager answers the PIN at
    // once but sets the modem up again only once it can read the SIM.
    startAll({ { QStringLiteral("lock"), QStringLiteral("SIM PIN") },
        { QStringLiteral("sim_ready_delay"), 2 } });
    if (QTest::currentTestFailed())
        return;
    // The null check comes first, since the wait may begin before the button can be found.
    QTRY_VERIFY(connectButton() && connectButton()->isVisible());
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_host->modemDialogs()->dialog(), ModemTimeout);
    QDialog* dialog = m_host->modemDialogs()->dialog();
    // The same accessor could hand out another dialog, so the name is checked before the code is
    // typed.
    QCOMPARE(dialog->objectName(), QStringLiteral("unlockDialog"));
    auto* pin = dialog->findChild<QLineEdit*>(QStringLiteral("unlockCode"));
    QVERIFY(pin);
    QTest::keyClicks(pin, QStringLiteral("1234"));
    QTest::mouseClick(
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);

    // Unlocked, the attempt goes on to the dial, which gets NO CARRIER here (no PPP).
    QTRY_VERIFY_WITH_TIMEOUT(
        m_daemons->modemCommands().contains(QStringLiteral("AT+CPIN=\"1234\"")), ModemTimeout);
    // Nobody presses connect a second time: the attempt held up by the PIN has to continue by
    // itself.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_daemons->modemCommands().contains(QStringLiteral("ATD*99***1#")), ModemTimeout);
    // A host that never tried is disconnected as well, so this says something only after the dial
    // has been seen above.
    QTRY_COMPARE_WITH_TIMEOUT(m_host->dialup()->state(), State::Disconnected, ModemTimeout);
    QTRY_COMPARE(m_host->window()->statusBar()->currentMessage(),
        QStringLiteral("The network did not answer the modem."));
    QTRY_VERIFY2_WITH_TIMEOUT(statusText().contains(QLatin1String("Harbor Mobile")),
        qPrintable(statusText()), ModemTimeout);
}

// Widgets need a full QApplication, unlike the tests that only talk to the daemons.
QTEST_MAIN(tst_RealHost)
#include "tst_RealHost.moc"
