/*
 * The cases operate the whole host as a user would, clicking its connect button and answering its
 * dialogs, and then read the outcome from the button's caption, the status bar and the dial-up
 * state. Each case first shapes the mocked modem and network services, then starts the host, in
 * this process through startHost() or directly, or as a separate program where the bus must hang.
 * What the mocks report travels over the bus to the system backend and on to the window, so most
 * checks wait for it. The host is ended before the services, and its settings are emptied before
 * each case.
 */
#include "Host.h"
#include "SystemBackend.h"
#include "connection/ModemController.h"
#include "connection/ModemDialogs.h"
#include "services/DialupService.h"
#include "window/MainWindow.h"

#include "MockBus.h"

#include <DataSize.h>
#include <Settings.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Service = MockBus::Service;
using State = DialupService::State;

// bin/dialharbor's host on a real X server, with the system's modem played by the mocks on a
// private system bus: the panel's connect button brings the link up, the SIM asks for its PIN
// on the way, and the status bar shows the operator, the signal and the traffic.
class tst_ModemEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectsThroughTheSystemModem();
    void autoMovesToAModemThatTurnsUp();
    void failuresAskTheUser_data();
    void failuresAskTheUser();
    void firstFrameComesWhileTheBusHangs_data();
    void firstFrameComesWhileTheBusHangs();
    void screenshotShowsTheSystemModem();

private:
    // An empty access point name leaves the host without one, which the case for a missing APN
    // relies on.
    void startHost(const QString& modem, const QString& apn = QStringLiteral("internet.example"));
    QPushButton* connectButton() const;
    QString caption() const;
    QString statusText() const;

    std::unique_ptr<MockBus> m_bus;
    std::unique_ptr<Host> m_host;
};

void tst_ModemEndToEnd::initTestCase()
{
    // A failure in initTestCase() skips all the cases, so a run on the wrong platform stops here
    // with its reason instead of failing at the first window.
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
        "runs under a real X server (xvfb-run), not on the offscreen platform");
    // Points QStandardPaths at its test locations for this process. It has to be set before the
    // first host or settings file is used.
    QStandardPaths::setTestModeEnabled(true);
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
}

void tst_ModemEndToEnd::init()
{
    // What one case leaves in the settings, such as the access point name typed into the dialog,
    // must not reach the next one, where a missing name is expected to raise a question.
    Settings::hostFile().clear();
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
}

void tst_ModemEndToEnd::cleanup()
{
    // The host goes first, so that it ends with its services still answering and does not react to
    // their loss.
    m_host.reset();
    m_bus->stop(Service::NetworkManager);
    m_bus->stop(Service::ModemManager);
}

void tst_ModemEndToEnd::startHost(const QString& modem, const QString& apn)
{
    HostOptions options;
    // The texts are compared in English, so the language is fixed here instead of following the
    // system's.
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.language = QStringLiteral("en");
    options.modem = modem;
    options.apn = apn;
    m_host = std::make_unique<Host>(options);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
    // The button belongs to the panel and may not exist yet when the window appears, so both its
    // existence and its visibility are waited for. caption() uses the button without a null check
    // and depends on this wait.
    QTRY_VERIFY(connectButton() && connectButton()->isVisible());
}

QPushButton* tst_ModemEndToEnd::connectButton() const
{
    // Searches the whole widget tree by object name and returns null until the panel is there. The
    // string has to match the name in the panel letter for letter, including its spelling.
    return m_host->window()->findChild<QPushButton*>(
        QStringLiteral("ZelnorMainPanelPlugin_DailupButton"));
}

QString tst_ModemEndToEnd::caption() const
{
    // The caption is shown by a label inside the button, so the button's own text would not tell
    // it.
    auto* label = connectButton()->findChild<QLabel*>(
        QStringLiteral("ZelnorMainPanelPlugin_ModuleButton_Label"));
    return label ? label->text() : QString();
}

QString tst_ModemEndToEnd::statusText() const
{
    auto* label = m_host->window()->findChild<QLabel*>(QStringLiteral("connectionStatus"));
    return label ? label->text() : QString();
}

void tst_ModemEndToEnd::connectsThroughTheSystemModem()
{
    // The PIN given here is the one the dialog has to be answered with further down. The modem and
    // its activation steps are ready before the host starts, so it finds the modem on its first
    // look.
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75, QStringLiteral("1234")));
    QVERIFY(m_bus->addModemDevice());
    QVERIFY(m_bus->scriptActivation({ { 40, 0 }, { 50, 0 }, { 70, 0 } }));
    startHost(QStringLiteral("system"));
    QTRY_VERIFY(m_host->modem()->systemBackend()->isAvailable());
    QVERIFY(!m_host->dialup()->usesSimulation());
    // Kept to compare with: the caption must differ from it while connected and return to it after
    // disconnecting, whatever its wording is.
    const QString connectCaption = caption();

    QTest::mouseClick(connectButton(), Qt::LeftButton);
    // The dialog opens only after the attempt has run into the locked SIM. dialog() is null until
    // then, so the pointer is fetched after the wait.
    QTRY_VERIFY(m_host->modemDialogs()->dialog());
    QDialog* dialog = m_host->modemDialogs()->dialog();
    QCOMPARE(dialog->objectName(), QStringLiteral("unlockDialog"));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* pin = dialog->findChild<QLineEdit*>(QStringLiteral("unlockCode"));
    QVERIFY(pin);
    QCOMPARE(pin->echoMode(), QLineEdit::Password);
    QTest::keyClicks(pin, QStringLiteral("1234"));
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);

    QTRY_COMPARE(m_host->dialup()->state(), State::Connected);
    QTRY_VERIFY(caption() != connectCaption);
    // The operator and the signal come once NetworkManager has enabled the unlocked modem.
    QVERIFY(m_bus->enableModem());
    QTRY_VERIFY2(
        statusText().contains(QLatin1String("Harbor Mobile, signal 75")), qPrintable(statusText()));
    // The modem cannot be switched to the automatic choice while a connection is up.
    QVERIFY(!m_host->window()->modemAction(ModemSettings::Choice::Auto)->isEnabled());
    // The counter is set to 3,005,000, yet the expected text is made from 3,000,000: the other
    // 5000 bytes are not counted as traffic of this connection. D-Bus carries the property as an
    // unsigned 64-bit number, hence the explicit type.
    QVERIFY(m_bus->setProperty(Service::NetworkManager, MockBus::DevicePath,
        QStringLiteral("org.freedesktop.NetworkManager.Device.Statistics"),
        QStringLiteral("RxBytes"), QVariant::fromValue(quint64(5000 + 3 * 1000 * 1000))));
    QTRY_VERIFY2(statusText().contains(DataSize::text(3 * 1000 * 1000)), qPrintable(statusText()));

    // The same button ends the connection, so the click means the opposite of the first one.
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    QTRY_COMPARE(m_host->dialup()->state(), State::Disconnected);
    QTRY_COMPARE(caption(), connectCaption);
    QVERIFY(statusText().contains(QLatin1String("Disconnected")));
}

void tst_ModemEndToEnd::autoMovesToAModemThatTurnsUp()
{
    startHost(QStringLiteral("auto"));
    // Until the search of the bus has ended, the host cannot know that there is no modem, and the
    // text checked below would come too early.
    QTRY_VERIFY(m_host->modem()->systemBackend()->isSettled());
    QVERIFY(m_host->dialup()->usesSimulation());
    QVERIFY2(statusText().contains(QLatin1String("Demo modem (no modem found)")),
        qPrintable(statusText()));

    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 60));
    QVERIFY(m_bus->addModemDevice());
    // The host was started before this modem existed and follows the bus without a click or a
    // restart.
    QTRY_VERIFY(!m_host->dialup()->usesSimulation());
    QTRY_VERIFY2(statusText().contains(QLatin1String("Harbor Mobile")), qPrintable(statusText()));

    // Gone again: the simulation stands in, without a complaint.
    m_bus->removeModemDevice();
    QTRY_VERIFY(m_host->dialup()->usesSimulation());
    QVERIFY(!m_host->modemDialogs()->dialog());
}

void tst_ModemEndToEnd::failuresAskTheUser_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("message");

    QTest::newRow("no modem") << "no modem"
                              << "modemProblemDialog"
                              << "No modem found";
    QTest::newRow("permission denied") << "permission denied"
                                       << "modemProblemDialog"
                                       << "policy";
    QTest::newRow("broadband switched off, switched on") << "radio off"
                                                         << "radioDialog"
                                                         << "switched off";
    QTest::newRow("no access point name, given") << "no apn"
                                                 << "apnDialog"
                                                 << "APN";
}

void tst_ModemEndToEnd::failuresAskTheUser()
{
    QFETCH(QString, failure);
    QFETCH(QString, dialogName);
    QFETCH(QString, message);

    // Apart from the "no modem" row, the modem is complete and its activation would succeed, so
    // the failure set up below is the only thing in the way.
    if (failure != QLatin1String("no modem")) {
        QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
        QVERIFY(m_bus->addModemDevice());
        QVERIFY(m_bus->scriptActivation({ { 40, 0 }, { 70, 0 } }));
    }
    if (failure == QLatin1String("permission denied")) {
        // "ooo" is the D-Bus signature of the refused call's arguments: three object paths, for
        // the connection, the device and the specific object.
        QVERIFY(m_bus->refuse(Service::NetworkManager,
            QStringLiteral("/org/freedesktop/NetworkManager"),
            QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("ActivateConnection"),
            QStringLiteral("ooo"),
            QStringLiteral("org.freedesktop.NetworkManager.PermissionDenied")));
    } else if (failure == QLatin1String("radio off")) {
        // Switched off before the host starts, so it learns this from its first reading of the
        // property.
        QVERIFY(m_bus->setProperty(Service::NetworkManager,
            QStringLiteral("/org/freedesktop/NetworkManager"),
            QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("WwanEnabled"),
            false));
    }
    startHost(QStringLiteral("system"),
        failure == QLatin1String("no apn") ? QString() : QStringLiteral("internet.example"));
    // Clicking earlier could meet a backend still searching, and the message would then be about
    // that and not about the failure under test.
    QTRY_VERIFY(m_host->modem()->systemBackend()->isSettled());

    QTest::mouseClick(connectButton(), Qt::LeftButton);
    QTRY_VERIFY(m_host->modemDialogs()->dialog());
    QDialog* dialog = m_host->modemDialogs()->dialog();
    QCOMPARE(dialog->objectName(), dialogName);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The status bar names the failure while the dialog is open, and the dial-up state is already
    // back to disconnected: the question does not hold a half-open connection.
    const QString shown = m_host->window()->statusBar()->currentMessage();
    QVERIFY2(shown.contains(message), qPrintable(shown));
    QCOMPARE(m_host->dialup()->state(), State::Disconnected);

    if (failure == QLatin1String("radio off")) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        QTRY_VERIFY(
            m_bus
                ->property(Service::NetworkManager,
                    QStringLiteral("/org/freedesktop/NetworkManager"),
                    QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("WwanEnabled"))
                .toBool());
        // The property has changed on the bus, but the backend hears of it a little later. A click
        // before that would still find broadband switched off. Unlike the APN dialog, this one
        // does not connect by itself, so the button is clicked again.
        QTRY_VERIFY(m_host->modem()->systemBackend()->isRadioEnabled());
        QTest::mouseClick(connectButton(), Qt::LeftButton);
        QTRY_COMPARE(m_host->dialup()->state(), State::Connected);
    } else if (failure == QLatin1String("no apn")) {
        auto* field = dialog->findChild<QLineEdit*>();
        QVERIFY(field);
        QTest::keyClicks(field, QStringLiteral("internet.example"));
        QTest::keyClick(field, Qt::Key_Return);
        // Given, remembered and used at once.
        QTRY_COMPARE(m_host->dialup()->state(), State::Connected);
        QCOMPARE(ModemSettings::apn(), QStringLiteral("internet.example"));
    } else {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        QVERIFY2(box->text().contains(message), qPrintable(box->text()));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(!m_host->modemDialogs()->dialog());
    }
}

void tst_ModemEndToEnd::firstFrameComesWhileTheBusHangs_data()
{
    QTest::addColumn<bool>("hangsToTheEnd");
    QTest::newRow("bus comes back as the host ends") << false;
    QTest::newRow("bus hangs until the host has ended") << true;
}

// bin/dialharbor's picture of the system's modem while the bus daemon answers nothing, not even
// a new connection's welcome: the picture comes all the same, and the host ends without a
// crash, also while its connection is still being made.
void tst_ModemEndToEnd::firstFrameComesWhileTheBusHangs()
{
    QFETCH(bool, hangsToTheEnd);

    // Declared before the process, so it is destroyed after it: the directory stays in place for
    // as long as the host may still be writing there.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString frame = dir.filePath(QStringLiteral("frame.png"));
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child must pick its platform by itself, not inherit one forced on the test. It does not
    // share this process's test mode either, so its configuration is sent to the temporary
    // directory.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.setStandardOutputFile(QProcess::nullDevice());

    // Paused before the host starts, so that even its first connection to the bus gets no answer.
    m_bus->pauseDaemon();
    host.start(QStringLiteral(DIALHARBOR_EXECUTABLE),
        { QStringLiteral("--screenshot"), frame, QStringLiteral("--modem"),
            QStringLiteral("system"), QStringLiteral("--lang"), QStringLiteral("en") });
    // The image stays null while the file is missing or cannot be read yet, so this waits for a
    // usable picture while the bus is still hanging.
    QTRY_VERIFY_WITH_TIMEOUT(!QImage(frame).isNull(), 20000);
    // The state is asked first because waitForFinished() returns false for a process that has
    // already ended. In the other row the leading condition is false, so nothing is waited for and
    // the bus comes back at once.
    const bool endedWhileHanging
        = hangsToTheEnd && (host.state() == QProcess::NotRunning || host.waitForFinished(20000));
    // The daemon resumes before the result is checked, since a failed QVERIFY2 leaves the function
    // at once and would keep it paused.
    m_bus->resumeDaemon();
    if (hangsToTheEnd)
        QVERIFY2(endedWhileHanging, "the host's end waits for the hanging bus");
    if (host.state() != QProcess::NotRunning)
        QVERIFY(host.waitForFinished(30000));
    // An exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
}

// A picture of the system's modem is taken once the services have answered, not before.
void tst_ModemEndToEnd::screenshotShowsTheSystemModem()
{
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 60));
    QVERIFY(m_bus->addModemDevice());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString frame = dir.filePath(QStringLiteral("frame.png"));
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.language = QStringLiteral("en");
    options.modem = QStringLiteral("system");
    // startHost() is not used, as it neither passes a screenshot file nor leaves the window
    // unshown. Here the host is only started and then asked for its picture.
    options.screenshotFile = frame;
    m_host = std::make_unique<Host>(options);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    // The status text below is checked without waiting, so the operator and the signal must have
    // arrived by the time this returns. An earlier picture would show a window that does not know
    // its modem yet.
    QVERIFY2(m_host->saveScreenshot(frame), qPrintable(m_host->errorString()));
    QVERIFY(!QImage(frame).isNull());
    // What the picture shows, read before any later event could change it.
    QVERIFY2(
        statusText().contains(QLatin1String("Harbor Mobile, signal 60")), qPrintable(statusText()));
    QVERIFY(!m_host->dialup()->usesSimulation());
}

// Builds a full application with widgets, which the host's windows and the simulated clicks need.
QTEST_MAIN(tst_ModemEndToEnd)
#include "tst_ModemEndToEnd.moc"
