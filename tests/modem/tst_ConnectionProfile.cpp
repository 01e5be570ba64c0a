/*
 * Checks the messages for invalid connection profiles and SIM codes, and that valid ones give
 * none. The tests are table-driven: each row holds the input and the complete expected message,
 * and an empty message means that the input is accepted. Profiles go through
 * ConnectionProfile::error(), codes through SimPin::pinError() or SimPin::pukError(). The limits
 * are tested from both sides, so a changed limit or wording has to be changed in these tables too.
 */
#include "ConnectionProfile.h"
#include "SimPin.h"

#include <QtTest>

// What the profile editor and the stores refuse, and the message the user reads for it.
class tst_ConnectionProfile : public QObject {
    Q_OBJECT

private slots:
    void invalidValuesAreNamed_data();
    void invalidValuesAreNamed();
    void validProfilesPass_data();
    void validProfilesPass();
    void codes_data();
    void codes();
};

void tst_ConnectionProfile::invalidValuesAreNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("apn");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");

    const QString apn = QStringLiteral("internet.example");
    const QString name = QStringLiteral("Work");
    QTest::newRow("empty name") << QString() << apn << QString() << QString()
                                << "Enter a name for the profile.";
    // A name of blanks alone counts as empty and gets the same message.
    QTest::newRow("name of blanks")
        << "   " << apn << QString() << QString() << "Enter a name for the profile.";
    // 65 is one over the limit; validProfilesPass_data() has the 64 that must still pass.
    QTest::newRow("name too long") << QString(65, QLatin1Char('n')) << apn << QString() << QString()
                                   << "The name is too long: at most 64 characters.";
    QTest::newRow("name with a line break") << "Work\nHome" << apn << QString() << QString()
                                            << "The name contains a control character.";
    QTest::newRow("empty apn") << name << QString() << QString() << QString()
                               << "Enter the access point name (APN) that your operator gives.";
    QTest::newRow("apn too long") << name << QString(65, QLatin1Char('a')) << QString() << QString()
                                  << "The access point name is too long: at most 64 characters.";
    // A space has a message of its own, as it would be hard to see between the quotes of the
    // message used below.
    QTest::newRow("apn with a space") << name << "internet example" << QString() << QString()
                                      << "The access point name must not contain spaces.";
    QTest::newRow("apn with a slash")
        << name << "internet/example" << QString() << QString()
        << "The access point name may contain only letters A to Z, digits and the characters "
           ". - _, not “/”.";
    // A letter, but not one of A to Z. The message must show the whole character, although it
    // takes two bytes in UTF-8.
    QTest::newRow("apn with an umlaut")
        << name << "intärnet" << QString() << QString()
        << "The access point name may contain only letters A to Z, digits and the characters "
           ". - _, not “ä”.";
    // NetworkManager refuses it, though some operators print such names.
    QTest::newRow("apn with an at sign")
        << name << "web@operator" << QString() << QString()
        << "The access point name may contain only letters A to Z, digits and the characters "
           ". - _, not “@”.";
    // The quote, the semicolon and the space are all forbidden. The first one in the text is
    // named, so neither the later space nor its own message may appear.
    QTest::newRow("apn with a quote")
        << name << "internet\"; rm" << QString() << QString()
        << "The access point name may contain only letters A to Z, digits and the characters "
           ". - _, not “\"”.";
    // Shared by the three rows below: a dot at the start, at the end or next to another dot leaves
    // an empty part.
    const QString emptyLabel
        = QStringLiteral("The parts of the access point name between the dots must not be empty.");
    QTest::newRow("apn starting with a dot")
        << name << ".internet" << QString() << QString() << emptyLabel;
    QTest::newRow("apn ending with a dot")
        << name << "internet." << QString() << QString() << emptyLabel;
    QTest::newRow("apn with two dots")
        << name << "internet..example" << QString() << QString() << emptyLabel;
    // From here on name and access point name are valid, so the message must come from the user
    // name or the password.
    QTest::newRow("user too long") << name << apn << QString(65, QLatin1Char('u')) << QString()
                                   << "The user name is too long: at most 64 characters.";
    QTest::newRow("user with a tab")
        << name << apn << "web\tuser" << QString() << "The user name contains a control character.";
    QTest::newRow("password too long") << name << apn << "web" << QString(65, QLatin1Char('p'))
                                       << "The password is too long: at most 64 characters.";
    // The length is given because the text would otherwise end at the zero byte and leave the
    // valid password "pass": 4 + 1 + 4 = 9 bytes.
    QTest::newRow("password with a zero byte")
        << name << apn << "web" << QString::fromUtf8("pass\0word", 9)
        << "The password contains a control character.";
}

void tst_ConnectionProfile::invalidValuesAreNamed()
{
    QFETCH(QString, name);
    QFETCH(QString, apn);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    ConnectionProfile profile;
    profile.name = name;
    profile.apn = apn;
    profile.user = user;
    // The password is no field of the profile here but is handed in for the check. The whole
    // message is compared, so a row also fails when a different rule refuses the value.
    QCOMPARE(profile.error(password), message);
}

void tst_ConnectionProfile::validProfilesPass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("apn");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // User name and password may both be empty; only the name and the access point name are
    // required.
    QTest::newRow("apn only") << "Mobile"
                              << "internet" << QString() << QString();
    // The strict character set holds for the access point name alone: the name and the password
    // may have blanks and letters beyond A to Z.
    QTest::newRow("labels, hyphen, underscore") << "Büro – Köln"
                                                << "web.op-er_ator.mnc001.mcc262.gprs"
                                                << "web"
                                                << "pä ss";
    // Exactly 64 characters each. The access point name is a single part without dots, so a part
    // has no shorter limit of its own.
    QTest::newRow("longest values")
        << QString(64, QLatin1Char('n')) << QString(64, QLatin1Char('a'))
        << QString(64, QLatin1Char('u')) << QString(64, QLatin1Char('p'));
}

void tst_ConnectionProfile::validProfilesPass()
{
    QFETCH(QString, name);
    QFETCH(QString, apn);
    QFETCH(QString, user);
    QFETCH(QString, password);
    ConnectionProfile profile;
    profile.name = name;
    profile.apn = apn;
    profile.user = user;
    QCOMPARE(profile.error(password), QString());
}

void tst_ConnectionProfile::codes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("isPuk");
    QTest::addColumn<QString>("message");
    // 4 and 8 digits are the two ends of the allowed range; 3 and 9 below are the first values
    // outside it.
    QTest::newRow("pin of four digits") << "1234" << false << QString();
    QTest::newRow("pin of eight digits") << "12345678" << false << QString();
    QTest::newRow("empty pin") << QString() << false << "Enter the PIN.";
    QTest::newRow("pin too short") << "123" << false << "A PIN has 4 to 8 digits.";
    QTest::newRow("pin too long") << "123456789" << false << "A PIN has 4 to 8 digits.";
    // The length is right, so only the letter can cause the message.
    QTest::newRow("pin with a letter") << "12a4" << false << "A PIN has digits only.";
    // Unicode counts these as digits, and QChar::isDigit() accepts them, so the check has to
    // compare with 0 to 9 itself.
    QTest::newRow("pin with Arabic-Indic digits") << "١٢٣٤" << false << "A PIN has digits only.";
    QTest::newRow("puk") << "12345678" << true << QString();
    QTest::newRow("empty puk") << QString() << true << "Enter the PUK.";
    QTest::newRow("puk too short") << "1234567" << true << "A PUK has 8 digits.";
    // Eight characters but only seven digits. A conversion to a number would accept the sign, so
    // the characters have to be checked one by one.
    QTest::newRow("puk with a sign") << "+1234567" << true << "A PUK has 8 digits.";
}

void tst_ConnectionProfile::codes()
{
    QFETCH(QString, code);
    QFETCH(bool, isPuk);
    QFETCH(QString, message);
    // The flag picks the rule: "1234" is fine as a PIN, but a PUK needs exactly 8 digits.
    QCOMPARE(isPuk ? SimPin::pukError(code) : SimPin::pinError(code), message);
}

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_ConnectionProfile)
#include "tst_ConnectionProfile.moc"
