/*
 * Checks that Autostart writes, reports and removes its desktop entry, and that the check box in
 * DesktopSection does the same through the user's click. init points XDG_CONFIG_HOME at a fresh
 * temporary folder before each test or data row, so each begins without an entry. The tests then
 * look at the file itself as well as at what Autostart says about it.
 */
#include "pages/settings/DesktopSection.h"
#include "process/Autostart.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

// The autostart entry in a temporary XDG configuration folder.
class tst_Autostart : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesAndRemovesTheEntry_data();
    void writesAndRemovesTheEntry();
    void unwritableFolderIsSaid();
    void settingsCheckBox();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

void tst_Autostart::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
}

void tst_Autostart::cleanup()
{
    // The folder goes first, then the variable that named it, so nothing later in the process is
    // led to a folder that is gone.
    m_config.reset();
    qunsetenv("XDG_CONFIG_HOME");
}

void tst_Autostart::writesAndRemovesTheEntry_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/dialharbor"
                           << "Exec=/usr/bin/dialharbor --minimized";
    // The space forces quotes, inside which the dollar sign needs a backslash. The desktop file
    // format escapes backslashes once more, so the file holds two of them before $bin.
    QTest::newRow("space and dollar")
        << "/opt/Dial Harbor/$bin/dialharbor"
        << "Exec=\"/opt/Dial Harbor/\\\\$bin/dialharbor\" --minimized";
    // A percent sign would start a field code and is doubled. The single backslash in the path
    // becomes two by quoting and four by the file's own escaping.
    QTest::newRow("percent and backslash") << "/opt/100%\\dh"
                                           << "Exec=\"/opt/100%%\\\\\\\\dh\" --minimized";
}

void tst_Autostart::writesAndRemovesTheEntry()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    const QString file
        = m_config->filePath(QStringLiteral("autostart/org.dialharbor.DialHarbor.desktop"));
    QCOMPARE(Autostart::fileName(), file);
    QVERIFY(!Autostart::isEnabled());

    QVERIFY2(Autostart::setEnabled(true, program), qPrintable(Autostart::errorString()));
    QVERIFY(Autostart::isEnabled());
    QFile entry(file);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.constFirst(), QStringLiteral("[Desktop Entry]"));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    // Whole lines are compared, so anything before or after the expected command fails.
    QVERIFY(lines.contains(exec));

    QVERIFY(Autostart::setEnabled(false));
    QVERIFY(!QFile::exists(file));
    // Removing what is not there is no fault.
    QVERIFY(Autostart::setEnabled(false));
}

void tst_Autostart::unwritableFolderIsSaid()
{
    // A file where the folder should be: no folder can be made there, not even by root.
    QFile blocker(m_config->filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!Autostart::setEnabled(true, QStringLiteral("/usr/bin/dialharbor")));
    QVERIFY(Autostart::errorString().contains(QStringLiteral("could not be written")));
    QVERIFY(!Autostart::isEnabled());
}

void tst_Autostart::settingsCheckBox()
{
    DesktopSection section;
    auto* box = section.findChild<QCheckBox*>(QStringLiteral("startWithSession"));
    QVERIFY(box);
    QVERIFY(!box->isChecked());
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    // Clicks near the left edge, on the indicator: the middle of a box stretched by its layout can
    // lie beyond the part that reacts to the mouse.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(box->isChecked());
    QVERIFY(Autostart::isEnabled());
    QFile entry(Autostart::fileName());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    // The check box chooses the program itself, so the test looks just at the end of the line, the
    // option that starts it minimized.
    QVERIFY(entry.readAll().contains(" --minimized\n"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(!Autostart::isEnabled());

    // A second section, as when the page is built again, reads what is there.
    QVERIFY(Autostart::setEnabled(true, QStringLiteral("/usr/bin/dialharbor")));
    DesktopSection again;
    QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("startWithSession"))->isChecked());
}

QTEST_MAIN(tst_Autostart)
#include "tst_Autostart.moc"
