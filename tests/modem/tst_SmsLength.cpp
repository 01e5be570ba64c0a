/*
 * Checks, row by row, how SmsLength::of measures a text. The data function supplies a text and
 * four expected values; the test measures the text and compares each result with the column of
 * that name. The numbers show the limits: 160 seven-bit units in a lone message or 153 per part,
 * and 70 or 67 in UCS-2.
 */
#include "SmsLength.h"

#include <QtTest>

Q_DECLARE_METATYPE(SmsLength::Encoding)

// The live count under the message being written: alphabet, units, parts and what is left.
class tst_SmsLength : public QObject {
    Q_OBJECT

private slots:
    void count_data();
    void count();
};

void tst_SmsLength::count_data()
{
    using E = SmsLength::Encoding;
    QTest::addColumn<QString>("text");
    QTest::addColumn<E>("encoding");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("remaining");

    const QString a(1, QLatin1Char('a'));
    const QString zhe = QStringLiteral("ж");
    const QString smiley = QStringLiteral("😀");

    QTest::newRow("empty") << QString() << E::Gsm7 << 0 << 0 << 160;
    QTest::newRow("plain") << QStringLiteral("Hello, 5 @ 10:00?") << E::Gsm7 << 17 << 1 << 143;
    QTest::newRow("GSM letters beyond ASCII")
        << QStringLiteral("Grüße från Ærø, ¿Año?") << E::Gsm7 << 21 << 1 << 139;
    QTest::newRow("160, one message") << a.repeated(160) << E::Gsm7 << 160 << 1 << 0;
    QTest::newRow("161, two parts") << a.repeated(161) << E::Gsm7 << 161 << 2 << 145;
    QTest::newRow("three parts") << a.repeated(307) << E::Gsm7 << 307 << 3 << 152;
    // 28 characters, nine of them at two units: 19 + 18 = 37, leaving 160 - 37 = 123.
    QTest::newRow("extension characters count twice")
        << QStringLiteral("Price: 10€ {net} [x] ~ | ^ \\") << E::Gsm7 << 37 << 1 << 123;
    QTest::newRow("80 euro signs fill one message")
        << QStringLiteral("€").repeated(80) << E::Gsm7 << 160 << 1 << 0;
    // After 152 units a 153-unit part has no room for the euro's two, so it opens the second part:
    // 2 + 10 = 12 used, 153 - 12 = 141 left, not 306 - 164 = 142.
    QTest::newRow("an escape is not split between parts")
        << a.repeated(152) + QStringLiteral("€") + a.repeated(10) << E::Gsm7 << 164 << 2 << 141;
    QTest::newRow("cedilla outside the alphabet")
        << QStringLiteral("français") << E::Ucs2 << 8 << 1 << 62;
    QTest::newRow("Cyrillic") << QStringLiteral("Привет") << E::Ucs2 << 6 << 1 << 64;
    QTest::newRow("70, one message") << zhe.repeated(70) << E::Ucs2 << 70 << 1 << 0;
    QTest::newRow("71, two parts") << zhe.repeated(71) << E::Ucs2 << 71 << 2 << 63;
    QTest::newRow("emoji takes two units") << smiley << E::Ucs2 << 2 << 1 << 68;
    // The first part stops at 66 units; the second holds 2 + 3 = 5, leaving 67 - 5 = 62.
    QTest::newRow("a surrogate pair is not split between parts")
        << zhe.repeated(66) + smiley + zhe.repeated(3) << E::Ucs2 << 71 << 2 << 62;
    QTest::newRow("one character leaves the alphabet for all")
        << a.repeated(100) + zhe << E::Ucs2 << 101 << 2 << 33;
}

void tst_SmsLength::count()
{
    QFETCH(QString, text);
    const SmsLength length = SmsLength::of(text);
    QTEST(length.encoding, "encoding");
    QTEST(length.units, "units");
    QTEST(length.parts, "parts");
    QTEST(length.remaining, "remaining");
}

QTEST_GUILESS_MAIN(tst_SmsLength)
#include "tst_SmsLength.moc"
