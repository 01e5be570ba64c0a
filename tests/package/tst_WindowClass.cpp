#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// A desktop ties a window to its menu entry, and so to the entry's name and icon, by the
// window's X11 class: the host's window has the class that the entry names in StartupWMClass.
class tst_WindowClass : public QObject {
    Q_OBJECT

private slots:
    void matchesTheDesktopEntry();
};

void tst_WindowClass::matchesTheDesktopEntry()
{
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch wmClass = QRegularExpression(
        QStringLiteral("^StartupWMClass=(.+)$"), QRegularExpression::MultilineOption)
                                                .match(QString::fromUtf8(entry.readAll()));
    QVERIFY(wmClass.hasMatch());

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(
        QStringLiteral(DIALHARBOR_EXECUTABLE), { QStringLiteral("--lang"), QStringLiteral("en") });
    QVERIFY(host.waitForStarted());

    // Waits for the window, then reads its class exactly (xdotool matches without case).
    QProcess search;
    search.start(QStringLiteral(XDOTOOL_COMMAND),
        { QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--pid"), QString::number(host.processId()) });
    QString windowClass;
    if (search.waitForFinished(30000) && search.exitCode() == 0) {
        const QString window
            = QString::fromUtf8(search.readAllStandardOutput()).section('\n', 0, 0);
        QProcess property;
        property.start(QStringLiteral(XPROP_COMMAND),
            { QStringLiteral("-id"), window, QStringLiteral("WM_CLASS") });
        property.waitForFinished(10000);
        // WM_CLASS(STRING) = "instance", "class"
        windowClass = QRegularExpression(QStringLiteral("\"([^\"]*)\"\\s*$"))
                          .match(QString::fromUtf8(property.readAllStandardOutput()).trimmed())
                          .captured(1);
    }
    search.kill();
    search.waitForFinished();
    host.terminate();
    if (!host.waitForFinished(10000)) {
        host.kill();
        host.waitForFinished();
    }
    QCOMPARE(windowClass, wmClass.captured(1));
}

QTEST_MAIN(tst_WindowClass)
#include "tst_WindowClass.moc"
