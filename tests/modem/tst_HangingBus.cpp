#include "Host.h"
#include "SystemBackend.h"
#include "connection/ModemController.h"
#include "pages/sms/SmsPage.h"
#include "panel/PanelPage.h"
#include "window/MainWindow.h"

#include "MockBus.h"

#include <QDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolBar>
#include <QtTest>

using Service = MockBus::Service;

// The host with the system's modem while the bus daemon answers nothing, not even a new
// connection's welcome, which Qt's connection waits for. A process of its own: Qt connects to
// the system bus once per process.
class tst_HangingBus : public QObject {
    Q_OBJECT

private slots:
    void windowWorksWhileTheBusHangs();
};

void tst_HangingBus::windowWorksWhileTheBusHangs()
{
    QStandardPaths::setTestModeEnabled(true);
    MockBus bus;
    QVERIFY2(bus.error().isEmpty(), qPrintable(bus.error()));
    QVERIFY(bus.start(Service::NetworkManager));
    QVERIFY(bus.start(Service::ModemManager));
    QVERIFY(bus.addModem(QStringLiteral("Harbor Mobile"), 75));
    QVERIFY(bus.addModemDevice());
    bus.pauseDaemon();

    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.language = QStringLiteral("en");
    options.modem = QStringLiteral("system");
    Host host(options);
    QVERIFY2(host.start(), qPrintable(host.errorString()));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(host.window()));
    // The bus is asked for together with the SMS page, once the first frame is out.
    QTRY_VERIFY(host.window()->findChild<SmsPage*>());
    auto* status = host.window()->findChild<QLabel*>(QStringLiteral("connectionStatus"));
    QVERIFY(status);
    QVERIFY2(status->text().contains(QLatin1String("No modem")), qPrintable(status->text()));
    QVERIFY(!host.modem()->systemBackend()->isSettled());

    // The window answers meanwhile.
    QWidget* toolButton = host.window()->mainToolBar()->widgetForAction(
        host.window()->findChild<QAction*>(QStringLiteral("smsAction")));
    QVERIFY(toolButton);
    QTest::mouseClick(toolButton, Qt::LeftButton);
    QTRY_VERIFY(host.window()->stack()->currentWidget() != host.window()->panelPage());

    bus.resumeDaemon();
    QTRY_VERIFY_WITH_TIMEOUT(host.modem()->systemBackend()->isAvailable(), 15000);
    QTRY_VERIFY2(
        status->text().contains(QLatin1String("Harbor Mobile")), qPrintable(status->text()));
}

QTEST_MAIN(tst_HangingBus)
#include "tst_HangingBus.moc"
