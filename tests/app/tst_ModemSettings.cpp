/*
 * Checks which modem choice and access point ModemSettings gives at start, and what it leaves
 * stored afterwards. Each test begins with an emptied host settings file, so nothing carries over
 * between rows. The choice rows store System first, call startChoice, and then compare both the
 * returned choice and what choice() reads back, since the call itself may change the stored value.
 */
#include "process/ModemSettings.h"

#include <Settings.h>

#include <QtTest>

using Choice = ModemSettings::Choice;
// QVariant needs this to carry Choice through addColumn and QFETCH.
Q_DECLARE_METATYPE(ModemSettings::Choice)

// The modem and access point the host starts with, from the command line and the settings file.
class tst_ModemSettings : public QObject {
    Q_OBJECT

private slots:
    void init();

    void startChoice_data();
    void startChoice();
    void startApn();
};

void tst_ModemSettings::init()
{
    Settings::hostFile().clear();
}

void tst_ModemSettings::startChoice_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("forPicture");
    QTest::addColumn<Choice>("started");
    QTest::addColumn<Choice>("rememberedAfter");
    QTest::newRow("remembered") << "" << false << Choice::System << Choice::System;
    QTest::newRow("asked for, and kept")
        << "simulated" << false << Choice::Simulated << Choice::Simulated;
    // A picture starts simulated but leaves the stored System alone, whereas the explicit request
    // in the next row is both used and stored although forPicture is set.
    QTest::newRow("a picture") << "" << true << Choice::Simulated << Choice::System;
    QTest::newRow("asked for, for a picture") << "auto" << true << Choice::Auto << Choice::Auto;
    QTest::newRow("no choice's name") << "modem" << false << Choice::System << Choice::System;
}

void tst_ModemSettings::startChoice()
{
    QFETCH(QString, requested);
    QFETCH(bool, forPicture);
    QFETCH(Choice, started);
    QFETCH(Choice, rememberedAfter);
    QVERIFY(ModemSettings::setChoice(Choice::System));
    QCOMPARE(ModemSettings::startChoice(requested, forPicture), started);
    QCOMPARE(ModemSettings::choice(), rememberedAfter);
}

void tst_ModemSettings::startApn()
{
    // Order matters: the file is empty here, so the first call returns nothing, and the second
    // stores its argument.
    QCOMPARE(ModemSettings::startApn(QString()), QString());
    QCOMPARE(ModemSettings::startApn(QStringLiteral("internet.example")),
        QStringLiteral("internet.example"));
    // Remembered for the next start without one.
    QCOMPARE(ModemSettings::startApn(QString()), QStringLiteral("internet.example"));
}

QTEST_GUILESS_MAIN(tst_ModemSettings)
#include "tst_ModemSettings.moc"
