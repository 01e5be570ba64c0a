/*
 * Checks that the update settings survive the trip through an INI file and that the dialog shows
 * and changes them correctly. For each test, init() makes a new temporary directory and opens
 * m_store on a file in it. A test then feeds that file either as raw text or through
 * UpdateSettings::save() or the dialog, and reads the result back through a second QSettings from
 * reopen(). Tests that write raw text before showing the dialog have to replace m_store first,
 * because the dialog is built on it.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "UpdateSettings.h"
#include "UpdateSettingsDialog.h"

class tst_LiveUpdateSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void load_data();
    void load();
    void saveAndLoad_data();
    void saveAndLoad();

    void dialogShowsStoredSettings();
    void dialogOkWritesSettings();
    void dialogCancelKeepsSettings();
    void intervalFollowsCheckBox();

private:
    // Reopens the settings file, as the next run of the host would.
    std::unique_ptr<QSettings> reopen() const;
    void writeRaw(const QByteArray& content) const;
    void showDialog();
    QCheckBox* checkBox() const;
    QSpinBox* spinBox() const;
    QPushButton* button(QDialogButtonBox::StandardButton which) const;

    // Members are destroyed in reverse order, so the order here gives the same sequence as
    // cleanup(): dialog, store, directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_store;
    std::unique_ptr<UpdateSettingsDialog> m_dialog;
};

void tst_LiveUpdateSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = reopen();
}

void tst_LiveUpdateSettings::cleanup()
{
    // The dialog was built on *m_store, so it goes before the store. QSettings writes pending
    // changes when it is destroyed, so the directory has to go last.
    m_dialog.reset();
    m_store.reset();
    m_dir.reset();
}

std::unique_ptr<QSettings> tst_LiveUpdateSettings::reopen() const
{
    return std::make_unique<QSettings>(
        m_dir->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
}

void tst_LiveUpdateSettings::writeRaw(const QByteArray& content) const
{
    // Must be the same name as in reopen(). The file is closed when this function returns, so the
    // content is on disk before a caller opens it with QSettings.
    QFile file(m_dir->filePath(QStringLiteral("settings.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

void tst_LiveUpdateSettings::load_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("checkAutomatically");
    QTest::addColumn<int>("intervalDays");

    // The defaults are on and 7 days; the rows below fall back to them for a missing or unreadable
    // value.
    QTest::newRow("nothing stored") << QByteArray() << true << 7;
    QTest::newRow("stored") << QByteArray(
        "[LiveUpdate]\nCheckAutomatically=false\nIntervalDays=30\n")
                            << false << 30;
    QTest::newRow("numeric flag") << QByteArray("[LiveUpdate]\nCheckAutomatically=0\n") << false
                                  << 7;
    // A word that is no flag loads as if the key were missing, not as off.
    QTest::newRow("word as flag") << QByteArray("[LiveUpdate]\nCheckAutomatically=maybe\n") << true
                                  << 7;
    // Numbers outside 1 to 365 move to the nearer end: 0 and -5 become 1, 100000 becomes 365. Text
    // such as "weekly" has no nearer end and gives the default 7.
    QTest::newRow("interval zero") << QByteArray("[LiveUpdate]\nIntervalDays=0\n") << true << 1;
    QTest::newRow("interval negative")
        << QByteArray("[LiveUpdate]\nIntervalDays=-5\n") << true << 1;
    QTest::newRow("interval too long")
        << QByteArray("[LiveUpdate]\nIntervalDays=100000\n") << true << 365;
    QTest::newRow("interval not a number")
        << QByteArray("[LiveUpdate]\nIntervalDays=weekly\n") << true << 7;
    // The right keys in the wrong group count as missing, so 3 must not show up.
    QTest::newRow("other group only")
        << QByteArray("[Other]\nCheckAutomatically=false\nIntervalDays=3\n") << true << 7;
}

void tst_LiveUpdateSettings::load()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, checkAutomatically);
    QFETCH(int, intervalDays);

    writeRaw(ini);
    const UpdateSettings settings = UpdateSettings::load(*reopen());
    QCOMPARE(settings.checkAutomatically(), checkAutomatically);
    QCOMPARE(settings.intervalDays(), intervalDays);
}

void tst_LiveUpdateSettings::saveAndLoad_data()
{
    QTest::addColumn<bool>("checkAutomatically");
    QTest::addColumn<int>("intervalDays");

    // Both ends of the range must come back unchanged. No row uses 7 days, so an interval that was
    // lost and replaced by the default would be noticed.
    QTest::newRow("off, shortest") << false << 1;
    QTest::newRow("on, longest") << true << 365;
    QTest::newRow("off, a month") << false << 30;
}

void tst_LiveUpdateSettings::saveAndLoad()
{
    QFETCH(bool, checkAutomatically);
    QFETCH(int, intervalDays);

    UpdateSettings settings;
    settings.setCheckAutomatically(checkAutomatically);
    settings.setIntervalDays(intervalDays);
    settings.save(*m_store);
    // Puts the values into the file before the second QSettings object reads it.
    m_store->sync();

    const UpdateSettings loaded = UpdateSettings::load(*reopen());
    QCOMPARE(loaded.checkAutomatically(), checkAutomatically);
    QCOMPARE(loaded.intervalDays(), intervalDays);
}

// The dialog works on m_store as it is at this moment, so a test sets up the stored values before
// calling this. Waiting for the window makes sure that later mouse clicks meet a shown widget.
void tst_LiveUpdateSettings::showDialog()
{
    m_dialog = std::make_unique<UpdateSettingsDialog>(*m_store);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QVERIFY(checkBox());
    QVERIFY(spinBox());
}

// These lookups go by object name and type and give null when either differs, so renaming a widget
// in the dialog breaks the tests here.
QCheckBox* tst_LiveUpdateSettings::checkBox() const
{
    return m_dialog->findChild<QCheckBox*>(QStringLiteral("LiveUpdate_CheckAutomatically"));
}

QSpinBox* tst_LiveUpdateSettings::spinBox() const
{
    return m_dialog->findChild<QSpinBox*>(QStringLiteral("LiveUpdate_IntervalDays"));
}

QPushButton* tst_LiveUpdateSettings::button(QDialogButtonBox::StandardButton which) const
{
    auto* box = m_dialog->findChild<QDialogButtonBox*>(QStringLiteral("LiveUpdate_Buttons"));
    return box ? box->button(which) : nullptr;
}

void tst_LiveUpdateSettings::dialogShowsStoredSettings()
{
    writeRaw("[LiveUpdate]\nCheckAutomatically=false\nIntervalDays=30\n");
    // init() opened m_store before this text was written, so a new object is opened on the
    // finished file.
    m_store = reopen();
    showDialog();
    QVERIFY(!checkBox()->isChecked());
    QCOMPARE(spinBox()->value(), 30);
    // The interval is greyed out while checks are off, but still shows the stored 30.
    QVERIFY(!spinBox()->isEnabled());
}

void tst_LiveUpdateSettings::dialogOkWritesSettings()
{
    showDialog();
    QVERIFY(checkBox()->isChecked());
    QTest::mouseClick(checkBox(), Qt::LeftButton);
    // The click above switched the checks off and so disabled the spin box; setValue() works all
    // the same. 14 is not the default, so finding it later proves that the interval is written
    // even while checks are off.
    spinBox()->setValue(14);
    QVERIFY(button(QDialogButtonBox::Ok));
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);

    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(!m_dialog->isVisible());
    const UpdateSettings saved = UpdateSettings::load(*reopen());
    QCOMPARE(saved.checkAutomatically(), false);
    QCOMPARE(saved.intervalDays(), 14);
}

void tst_LiveUpdateSettings::dialogCancelKeepsSettings()
{
    // An interval of 3 differs from the default 7, so the test can tell kept settings from lost
    // ones.
    writeRaw("[LiveUpdate]\nCheckAutomatically=true\nIntervalDays=3\n");
    m_store = reopen();
    showDialog();
    QTest::mouseClick(checkBox(), Qt::LeftButton);
    QVERIFY(button(QDialogButtonBox::Cancel));
    QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);

    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    const UpdateSettings kept = UpdateSettings::load(*reopen());
    QCOMPARE(kept.checkAutomatically(), true);
    QCOMPARE(kept.intervalDays(), 3);
}

void tst_LiveUpdateSettings::intervalFollowsCheckBox()
{
    showDialog();
    QVERIFY(spinBox()->isEnabled());
    QTest::mouseClick(checkBox(), Qt::LeftButton);
    QVERIFY(!checkBox()->isChecked());
    QVERIFY(!spinBox()->isEnabled());
    QTest::mouseClick(checkBox(), Qt::LeftButton);
    QVERIFY(checkBox()->isChecked());
    QVERIFY(spinBox()->isEnabled());
}

QTEST_MAIN(tst_LiveUpdateSettings)
#include "tst_LiveUpdateSettings.moc"
