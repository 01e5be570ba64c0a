/*
 * Feeds files as byte arrays to VCard::read() and compares all that comes back: contacts, names of
 * ignored properties, problems, and an error with its line. read_data() holds one file per row,
 * and read() checks it with the help of describe(), which turns a contact into a string. The rows
 * keep two kinds of trouble apart: an error yields no contacts, while a problem costs a field or a
 * card and leaves the rest. writtenFilesReadBack() starts from contacts instead and sends them
 * through VCard::write() and read().
 */
#include "VCard.h"

#include <QtTest>

// vCard 3.0 files as phones and address books write them, and what the phonebook makes of them.
class tst_VCard : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void writtenFilesReadBack();

private:
    // "Name: number, number [email] / note", to compare a whole contact in one string.
    static QStringList describe(const QVector<Contact>& contacts);
};

QStringList tst_VCard::describe(const QVector<Contact>& contacts)
{
    QStringList lines;
    for (const Contact& contact : contacts) {
        // The colon and the space after it are there even without numbers. That is why rows below
        // expect "Ana: " with a space at the end, and two spaces before the slash when only a note
        // follows.
        QString line
            = contact.name + QStringLiteral(": ") + contact.numbers.join(QLatin1String(", "));
        if (!contact.emails.isEmpty())
            line += QStringLiteral(" [") + contact.emails.join(QLatin1String(", "))
                + QLatin1Char(']');
        if (!contact.note.isEmpty())
            line += QStringLiteral(" / ") + contact.note;
        lines.append(line);
    }
    return lines;
}

void tst_VCard::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("contacts");
    QTest::addColumn<QStringList>("ignored");
    // Lines count from 1, so 0 stands for a file read without an error.
    QTest::addColumn<int>("errorLine");
    QTest::addColumn<QString>("errorMentions");
    // What each problem reported mentions, one entry per problem.
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("plain") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana Lima\r\n"
                                         "N:Lima;Ana;;;\r\nTEL;TYPE=CELL:+55 11 91234-5678\r\n"
                                         "END:VCARD\r\n")
                           << QStringList { "Ana Lima: +55 11 91234-5678" } << QStringList() << 0
                           << QString() << QStringList();
    // Unfolding removes the line break and exactly one space or tab after it. Of the two spaces
    // before Hohenberg one stays as the gap between the words, while the single tab leaves none
    // and gives +49 301234567.
    QTest::newRow("folded lines, bare line feeds")
        << QByteArray("begin:vcard\nversion:3.0\nFN:Maximilian von\n  Hohenberg\n"
                      "TEL:+49 30\n\t1234567\nNOTE:Met at the\n  harbour\nEND:VCARD\n")
        << QStringList { "Maximilian von Hohenberg: +49 301234567 / Met at the harbour" }
        << QStringList() << 0 << QString() << QStringList();
    // The group name in item1.TEL is skipped, so the line counts as a plain TEL. Numbers keep
    // their order in the file and the spaces they were written with.
    QTest::newRow("several numbers, escapes")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ben\\, the plumber\r\n"
                      "TEL;TYPE=HOME,VOICE:030 1234567\r\nitem1.TEL:+49 170 7654321\r\n"
                      "TEL;TYPE=WORK:22222\r\nNOTE:Line one\\nLine two\\; end\r\nEND:VCARD\r\n")
        << QStringList { "Ben, the plumber: 030 1234567, +49 170 7654321, 22222 / Line one\nLine "
                         "two; end" }
        << QStringList() << 0 << QString() << QStringList();
    QTest::newRow("UTF-8 names, two cards")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoë Ørsted-Łukasiewicz\r\nTEL:+48 601 "
                      "234 567\r\nEND:VCARD\r\n\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:山田太郎\r\n"
                      "TEL:+81 90 1234 5678\r\nEND:VCARD\r\n")
        << QStringList { "Zoë Ørsted-Łukasiewicz: +48 601 234 567", "山田太郎: +81 90 1234 5678" }
        << QStringList() << 0 << QString() << QStringList();
    // Ignored properties are listed by name, without parameters or values. The second line of
    // PHOTO has no colon, so it must be joined to the first before lines are checked for one.
    QTest::newRow("unknown properties kept out")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cleo\r\nEMAIL;TYPE=INTERNET:c@example.org"
                      "\r\nADR;TYPE=HOME:;;1 Quay St;Cork;;;IE\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4A"
                      "AQSkZJRg\r\n ABAQ==\r\nTEL:+353 87 1234567\r\nX-CUSTOM:yes\r\n"
                      "EMAIL:second@example.org\r\nEND:VCARD\r\n")
        << QStringList { "Cleo: +353 87 1234567 [c@example.org, second@example.org]" }
        << QStringList { "ADR", "PHOTO", "X-CUSTOM" } << 0 << QString() << QStringList();
    // N lists family name, given name, further names, prefix and suffix, in that order. Without an
    // FN the name is put together as it is spoken: prefix, given, further, family, suffix.
    QTest::newRow("structured name only") << QByteArray(
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;John;Q.;Dr.;Jr.\r\nTEL:0170 1234567"
        "\r\nEND:VCARD\r\n") << QStringList { "Dr. John Q. Doe Jr.: 0170 1234567" }
                                          << QStringList() << 0 << QString() << QStringList();
    // A file with nothing in it is no error, unlike one whose text is not a vCard.
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList() << 0 << QString()
                                << QStringList();

    QTest::newRow("line without a colon")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nTEL +351 912345678\r\nEND:VCARD"
                      "\r\n")
        << QStringList() << QStringList() << 4 << "4" << QStringList();
    QTest::newRow("file ends inside a card")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nBEGIN:VCARD\r\n") << QStringList()
        << QStringList() << 4 << "1" << QStringList();
    // The last line is complete in itself although no line break follows it. What is missing is
    // the END, so the card is not handed out as if it were whole.
    QTest::newRow("cut off") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nTEL:0170")
                             << QStringList() << QStringList() << 4 << "1" << QStringList();
    QTest::newRow("a table, not a vCard")
        << QByteArray("Name,Number\nAna,0170 1234567\n") << QStringList() << QStringList() << 1
        << "BEGIN:VCARD" << QStringList();
    // Version 2.1 allows bare parameters, so CELL and QUOTED-PRINTABLE stand without TYPE= or
    // ENCODING=. An = at the end of a line joins the next line as it is, with no space to remove:
    // M=C3=BC= and ller give Müller. The encoded =0D=0A is part of the text and stays in the note
    // as a line break.
    QTest::newRow("version 2.1 as phones write it") << QByteArray(
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3"
        "=BC=\r\nller;J=C3=BCrgen\r\nTEL;CELL;PREF:+49 170 1234567\r\nTEL;HOME;VOICE:"
        "030 123\r\nNOTE;QUOTED-PRINTABLE:Stra=C3=9Fe 1=0D=0A=\r\n2. Stock\r\nEND:VCARD"
        "\r\n") << QStringList { "Jürgen Müller: +49 170 1234567, 030 123 / Straße 1\r\n2. Stock" }
                                                    << QStringList() << 0 << QString()
                                                    << QStringList();
    // Quoted-printable is understood in a 3.0 card as well, soft line break included.
    QTest::newRow("quoted-printable name with a soft line break")
        << QByteArray(
               "BEGIN:VCARD\r\nVERSION:3.0\r\nFN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:J=C3"
               "=BCrgen M=C3=BC=\r\nller\r\nEND:VCARD\r\n")
        << QStringList { "Jürgen Müller: " } << QStringList() << 0 << QString() << QStringList();
    // One byte stands for one letter here, FC for ü and E9 for é. In the note the quoted-printable
    // is undone first, and the byte it yields is then read in the character set named.
    QTest::newRow("Latin-1") << QByteArray(
        "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=ISO-8859-1:J\xfcrgen\r\n"
        "NOTE;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:Caf=E9\r\nEND:VCARD\r\n")
                             << QStringList { "Jürgen:  / Café" } << QStringList() << 0 << QString()
                             << QStringList();
    QTest::newRow("invalid UTF-8 reported, the rest kept")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nNOTE:caf\xe9\r\nTEL:0170\r\n"
                      "END:VCARD\r\n")
        << QStringList { "Ana: 0170" } << QStringList() << 0 << QString()
        << QStringList { "Line 4" };
    // A name in a character set nobody knows cannot be used, so the number takes its place and the
    // contact reads 0170: 0170.
    QTest::newRow("unknown character set reported")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=X-NOPE:Ana\r\nTEL:0170\r\n"
                      "END:VCARD\r\n")
        << QStringList { "0170: 0170" } << QStringList() << 0 << QString()
        << QStringList { "X-NOPE" };
    QTest::newRow("version 2.1") << QByteArray(
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Lima;Ana\r\nTEL;CELL:0170\r\nEND:VCARD\r\n")
                                 << QStringList { "Ana Lima: 0170" } << QStringList() << 0
                                 << QString() << QStringList();
    // The value starts after the first colon, which leaves tel:+1-555-0100, and the tel: of the
    // URI is then taken off.
    QTest::newRow("version 4.0 after a good card")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nEND:VCARD\r\nBEGIN:VCARD\r\n"
                      "VERSION:4.0\r\nFN:Ben\r\nTEL;VALUE=uri;TYPE=cell:tel:+1-555-0100\r\n"
                      "END:VCARD\r\n")
        << QStringList { "Ana: ", "Ben: +1-555-0100" } << QStringList() << 0 << QString()
        << QStringList();
    // The card without a version is left out and reported as a problem, so Ben after it is still
    // read and the error line stays 0.
    QTest::newRow("no version, then a good card")
        << QByteArray("BEGIN:VCARD\r\nFN:Ana\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\n"
                      "FN:Ben\r\nEND:VCARD\r\n")
        << QStringList { "Ben: " } << QStringList() << 0 << QString()
        << QStringList { "no version" };
    QTest::newRow("unknown version left out, the rest kept")
        << QByteArray("BEGIN:VCARD\r\nVERSION:5.0\r\nFN:Ana\r\nEND:VCARD\r\nBEGIN:VCARD\r\n"
                      "VERSION:3.0\r\nFN:Ben\r\nEND:VCARD\r\n")
        << QStringList { "Ben: " } << QStringList() << 0 << QString() << QStringList { "5.0" };
    // A QByteArray made from a literal ends at the first NUL, so the NUL is appended as a single
    // character. It disappears from the name, and the text on both sides of it joins up.
    QTest::newRow("a NUL cuts nothing")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:An")
               .append('\0')
               .append("a Lima\r\nEND:VCARD\r\n")
        << QStringList { "Ana Lima: " } << QStringList() << 0 << QString() << QStringList();
    // One character over the limit is enough. The whole card is dropped with a problem, and the
    // card after it is read as usual.
    QTest::newRow("a field too long") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:")
            + QByteArray(VCard::MaximumFieldLength + 1, 'x')
            + QByteArray("\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ben\r\nEND:VCARD\r\n")
                                      << QStringList { "Ben: " } << QStringList() << 0 << QString()
                                      << QStringList { "longer than" };
    // The file holds a backslash and an r, which stand for a carriage return. The lone return in
    // writtenFilesReadBack() has to survive in the same file format.
    QTest::newRow("carriage return escaped")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana\r\nNOTE:a\\rb\r\nEND:VCARD\r\n")
        << QStringList { "Ana:  / a\rb" } << QStringList() << 0 << QString() << QStringList();
}

void tst_VCard::read()
{
    QFETCH(QByteArray, file);
    QFETCH(int, errorLine);
    QFETCH(QString, errorMentions);

    const VCard::Result result = VCard::read(file);
    QCOMPARE(result.line, errorLine);
    if (errorLine == 0)
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    else
        QVERIFY2(result.error.contains(errorMentions), qPrintable(result.error));
    QTEST(describe(result.contacts), "contacts");
    QTEST(result.ignored, "ignored");
    QFETCH(QStringList, problems);
    // Sizes are compared first, so that at(i) below stays within both lists. The problems have to
    // come in the order expected.
    QCOMPARE(result.problems.size(), problems.size());
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(result.problems.at(i).contains(problems.at(i)), qPrintable(result.problems.at(i)));
}

void tst_VCard::writtenFilesReadBack()
{
    QVector<Contact> contacts(3);
    // Semicolon, comma and backslash have a meaning of their own in a vCard value, so they come
    // back unchanged only if write() escapes them and read() undoes it.
    contacts[0].name = QStringLiteral("Ana; the \"boss\", \\ everyone's");
    contacts[0].numbers
        = QStringList { QStringLiteral("+351 912 345 678"), QStringLiteral("22222") };
    contacts[0].emails = QStringList { QStringLiteral("ana@example.org"),
        QStringLiteral("boss;office@example.org") };
    contacts[0].note = QStringLiteral("Two lines:\nthe second, with; marks\ra lone return");
    // Longer than a line: folded inside the name, between whole characters.
    contacts[1].name = QStringLiteral("Łukasz Żółtowski-Ørsted ").repeated(4).trimmed();
    // The name above has 95 characters but takes 115 octets in UTF-8, and the limit on a line
    // counts octets.
    contacts[1].numbers = QStringList { QStringLiteral("+48 601 234 567") };
    contacts[2].name = QStringLiteral("山田太郎");

    const QByteArray file = VCard::write(contacts);
    for (const QByteArray& line : file.split('\n')) {
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
        // A character cut in two by a fold would turn into a replacement character here, and the
        // bytes would no longer be equal.
        QCOMPARE(QString::fromUtf8(line).toUtf8(), line);
    }
    QVERIFY(file.contains("VERSION:3.0\r\n"));
    const VCard::Result result = VCard::read(file);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // An entry here would mean that write() puts out a property that read() does not take in.
    QVERIFY(result.ignored.isEmpty());
    QCOMPARE(result.contacts, contacts);
}

QTEST_GUILESS_MAIN(tst_VCard)
#include "tst_VCard.moc"
