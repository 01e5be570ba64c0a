/*
 * Checks how a mobile provider database is read from XML, looked up by network id, named by locale
 * and refused when its file is unusable. Most tests build a ProviderDatabase from a path and
 * compare what it returns; the country name tests go through a static call or through CountryNames
 * with files written on the spot. A function ending in _data fills the rows that its namesake then
 * runs with, one row per call. The tests that write files share one temporary directory, so their
 * file names must not collide. The last test needs a running event loop, since its result comes
 * through a callback.
 */
#include "CountryNames.h"

#include <ProviderDatabase.h>

#include <QtTest>

#include <memory>

#include "FifoFile.h"

// Qt Test runs the private slots in the order declared here, and calls a slot ending in _data
// first to get the rows for its namesake.
class tst_ProviderDatabase : public QObject {
    Q_OBJECT

private slots:
    void ownFile_data();
    void ownFile();
    void names();
    void countryNames_data();
    void countryNames();
    void damagedCountryCatalogue_data();
    void damagedCountryCatalogue();
    void codes();
    void unreadable_data();
    void unreadable();
    void fifo();
    void installed_data();
    void installed();
    void inBackground();

private:
    // Lives as long as the test object, so files from one test or row are still there for the
    // next. Nothing may create missing.xml in it, because unreadable() relies on that name being
    // absent.
    QTemporaryDir m_dir;
};

namespace {

// Reads the file anew on each call, so no test sees a database that another has used. OWN_DATABASE
// has to be a string literal, or QStringLiteral does not compile.
ProviderDatabase ownDatabase()
{
    return ProviderDatabase::read(QStringLiteral(OWN_DATABASE));
}

// "provider: apn apn ..." for each provider, in order, with the access points for the internet.
QStringList summary(const QVector<MobileProvider>& providers)
{
    QStringList lines;
    for (const MobileProvider& provider : providers) {
        QStringList apns;
        // A provider without internet access points still gets its line, which then ends in a
        // colon and a space, as "SpeedTalk Mobile: " does in installed_data().
        for (const ProviderApn& apn : provider.internetApns())
            apns.append(apn.apn);
        lines.append(
            provider.name(QLocale::c()) + QLatin1String(": ") + apns.join(QLatin1Char(' ')));
    }
    return lines;
}

} // namespace

// An operator id is the three-digit MCC followed by an MNC of two or three digits, so it has five
// or six digits. Whatever does not fit that must give an empty list, not an error.
void tst_ProviderDatabase::ownFile_data()
{
    QTest::addColumn<QString>("operatorId");
    QTest::addColumn<QStringList>("providers");

    // The order is part of the expectation: names() takes the discount provider from position 1 of
    // this same lookup.
    QTest::newRow("two providers, the network's own first")
        << "26201"
        << QStringList { "Harbor Mobile: internet.harbor old.harbor",
               "Harbor Discount: discount.harbor" };
    QTest::newRow("second network id")
        << "26206" << QStringList { "Harbor Mobile: internet.harbor old.harbor" };
    QTest::newRow("three-digit MNC")
        << "310260" << QStringList { "Long Code Wireless: fast.longcode" };
    // 31026 reads as 310 and 26, while the file's network is 310 and 260. A lookup by prefix or by
    // number would wrongly find Long Code Wireless here.
    QTest::newRow("same digits, split otherwise") << "31026" << QStringList();
    QTest::newRow("MNC of one digit less") << "26200" << QStringList();
    QTest::newRow("unknown network") << "00101" << QStringList();
    QTest::newRow("too short") << "2620" << QStringList();
    QTest::newRow("too long") << "2620100" << QStringList();
    QTest::newRow("not digits") << "2620a" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
}

void tst_ProviderDatabase::ownFile()
{
    QFETCH(QString, operatorId);
    QFETCH(QStringList, providers);

    const ProviderDatabase database = ownDatabase();
    QVERIFY2(database.isValid(), qPrintable(database.errorString()));
    // The size and the countries checked below are the same for all rows, so a lookup that finds
    // nothing still has to leave the database whole.
    QCOMPARE(summary(database.forOperator(operatorId)), providers);
    // The CDMA-only provider has nothing for a SIM.
    QCOMPARE(database.providers().size(), 3);
    QCOMPARE(database.countries(), (QStringList { "de", "us" }));
}

void tst_ProviderDatabase::names()
{
    const ProviderDatabase database = ownDatabase();
    // value(0) gives an empty provider when the lookup finds none, so a failure shows up as a
    // wrong name instead of an index out of range.
    const MobileProvider harbor = database.forOperator(QStringLiteral("26206")).value(0);
    QCOMPARE(
        harbor.name(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("Hafen Mobil"));
    // The file has no French name to offer, so the name without a language is expected.
    QCOMPARE(
        harbor.name(QLocale(QLocale::French, QLocale::France)), QStringLiteral("Harbor Mobile"));
    QCOMPARE(harbor.country, QStringLiteral("de"));
    QVERIFY(harbor.primary);

    const QVector<ProviderApn> apns = harbor.apns;
    // This has to come before the at() calls: QCOMPARE leaves the function on a mismatch, and at()
    // needs a valid index.
    QCOMPARE(apns.size(), 3);
    QCOMPARE(apns.at(0).name(QLocale(QLocale::German)), QStringLiteral("Standard"));
    QCOMPARE(apns.at(0).name(QLocale(QLocale::English)), QStringLiteral("Default"));
    QCOMPARE(apns.at(0).dns, (QStringList { "192.0.2.1", "192.0.2.2" }));
    QVERIFY(apns.at(1).mms && !apns.at(1).internet);
    // Without a usage an entry is for the internet.
    QVERIFY(apns.at(2).internet && !apns.at(2).mms);

    // 26201 belongs to two providers, and the second is the discount one, as the first row of
    // ownFile_data() states.
    const ProviderApn discount
        = database.forOperator(QStringLiteral("26201")).value(1).apns.value(0);
    QCOMPARE(discount.username, QStringLiteral("web"));
    QCOMPARE(discount.password, QStringLiteral("web"));
}

void tst_ProviderDatabase::countryNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("de in German") << "de" << german << "Deutschland";
    QTest::newRow("gb in German") << "gb" << german << "Vereinigtes Königreich";
    QTest::newRow("us in French, where Qt has no name") << "us" << french << "États-Unis";
    QTest::newRow("de in French") << "DE" << french << "Allemagne";
    // A regional variant of a language has to find the names of the plain language.
    QTest::newRow("de in Swiss German")
        << "de" << QLocale(QLocale::German, QLocale::Switzerland) << "Deutschland";
    QTest::newRow("de in English") << "de" << english << "Germany";
    // A code without a name comes back in upper case. The next row expects the same for text that
    // is no code at all and looks like a path.
    QTest::newRow("unknown code") << "zz" << french << "ZZ";
    QTest::newRow("not a code") << "../x" << french << "../X";
}

void tst_ProviderDatabase::countryNames()
{
    QFETCH(QString, code);
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    QCOMPARE(ProviderDatabase::countryName(code, locale), name);
}

void tst_ProviderDatabase::damagedCountryCatalogue_data()
{
    QTest::addColumn<QByteArray>("catalogue");

    // A catalogue of one entry, "Germany" to "Allemagne", as msgfmt writes it.
    QByteArray good;
    // Appends to good in little-endian order whatever the machine's own order, so the offsets
    // below are the same everywhere.
    const auto word = [&good](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        good.append(bytes, 4);
    };
    // The header is seven words: magic, revision, number of entries, offsets of the two tables,
    // then size and offset of the hash table, here both 0.
    word(0x950412de);
    word(0);
    word(1);
    // The first table follows the header, 7 words of 4 bytes = 28. It has one entry of 8 bytes, so
    // the second table starts at 36.
    word(28);
    word(36);
    word(0);
    word(0);
    // Length and offset of the original. The second table ends at 36 + 8 = 44, where "Germany"
    // begins with its 7 bytes.
    word(7);
    word(44);
    // "Germany" and its zero byte take 8 bytes, so "Allemagne" begins at 44 + 8 = 52. Its 9 bytes
    // end the file at 61.
    word(9);
    word(52);
    good += "Germany";
    good += '\0';
    good += "Allemagne";
    QTest::newRow("good") << good;
    QTest::newRow("empty") << QByteArray();
    // 20 bytes hold five of the seven header words, so even the header is incomplete.
    QTest::newRow("header only") << good.left(20);
    QTest::newRow("wrong magic") << QByteArray("\xde\xad\xbe\xef") + good.mid(4);
    QByteArray tooMany = good;
    // Bytes 8 and 9 are the low half of the entry count, which turns from 1 into 65535. Tables of
    // that many 8-byte entries cannot fit into 61 bytes.
    tooMany[8] = char(0xff);
    tooMany[9] = char(0xff);
    QTest::newRow("more entries than the file holds") << tooMany;
    // The tables' entries: length and offset of "Germany" at 28, of "Allemagne" at 36.
    const auto changed = [&good](int at, char value, int bytes = 1) {
        QByteArray damaged = good;
        for (int i = 0; i < bytes; ++i)
            damaged[at + i] = value;
        return damaged;
    };
    // The low byte of the offset turns from 44 into 240, beyond the 61 bytes.
    QTest::newRow("original outside the file") << changed(32, char(0xf0));
    // The offset becomes 0xffffffff. Adding the length 9 in 32 bits would wrap round to 8 and look
    // like a place inside the file.
    QTest::newRow("translation outside the file") << changed(40, char(0xff), 4);
    // Here the length is 0xffffffff, and adding the offset 52 in 32 bits would wrap to 51.
    QTest::newRow("translation longer than the file") << changed(36, char(0xff), 4);
    // At 60 bytes only the last letter is missing: the translation needs bytes 52 to 60, and byte
    // 60 is gone.
    QTest::newRow("cut off") << good.left(good.size() - 1);
}

void tst_ProviderDatabase::damagedCountryCatalogue()
{
    QFETCH(QByteArray, catalogue);
    // QFile does not create directories, so the path has to exist before the catalogue is written.
    QDir(m_dir.path()).mkpath(QStringLiteral("locale/fr/LC_MESSAGES"));
    QFile codes(m_dir.filePath(QStringLiteral("iso_3166-1.json")));
    QVERIFY(codes.open(QIODevice::WriteOnly));
    codes.write(R"({"3166-1": [{"alpha_2": "DE", "name": "Germany"}]})");
    codes.close();
    QFile file(m_dir.filePath(QStringLiteral("locale/fr/LC_MESSAGES/iso_3166-1.mo")));
    // Opening with WriteOnly truncates, so nothing of the previous row's catalogue remains at this
    // path.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(catalogue);
    file.close();

    // Both files are closed by now, so their contents are on disk. A new object for each row keeps
    // names loaded for an earlier row out of the result.
    CountryNames names(codes.fileName(), m_dir.filePath(QStringLiteral("locale")));
    const QString name = names.name(QStringLiteral("de"), QLocale(QLocale::French));
    QCOMPARE(name,
        QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("good")
            ? QStringLiteral("Allemagne")
            : QString());
}

void tst_ProviderDatabase::codes()
{
    const MobileProvider harbor = ownDatabase().forOperator(QStringLiteral("26206")).value(0);
    // The DTMF alternative is for a voice call, not a USSD code.
    QCOMPARE(harbor.balanceCodes.size(), 1);
    QCOMPARE(harbor.balanceCodes.at(0).code, QStringLiteral("*100#"));
    QCOMPARE(harbor.topUpCodes.size(), 1);
    // The replacement checked below is the very text that occurs inside the code, so it can be
    // found there and exchanged.
    QCOMPARE(harbor.topUpCodes.at(0).code, QStringLiteral("*101*CODE#"));
    QCOMPARE(harbor.topUpCodes.at(0).replacement, QStringLiteral("CODE"));
}

// The content column also selects the kind of path: a null array means no file, one that starts
// with a slash means the directory itself, and the rest is written to a file.
void tst_ProviderDatabase::unreadable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    const QByteArray provider = "<country code=\"de\"><provider><name>A</name><gsm>"
                                "<network-id mcc=\"262\" mnc=\"01\"/></gsm></provider></country>";
    QTest::newRow("missing file") << QByteArray() << "does not exist";
    QTest::newRow("directory") << QByteArray("/") << "not a regular file";
    // Unlike QByteArray() this array is empty but not null, so a file of no bytes is created.
    QTest::newRow("empty") << QByteArray("") << "line 1, column 0";
    // The opening tag has 31 characters and 60 of the provider follow, so the text ends at column
    // 91.
    QTest::newRow("cut off") << "<serviceproviders format=\"2.0\">" + provider.left(60)
                             << "line 1, column 91";
    QTest::newRow("not XML") << QByteArray("version=1\n") << "line 1, column 1";
    // The second line is 19 characters of country tag and 11 of the wrong end tag, so the error is
    // at column 30.
    QTest::newRow("mismatched tag")
        << QByteArray("<serviceproviders format=\"2.0\">\n<country code=\"de\"></provider>")
        << "line 2, column 30";
    QTest::newRow("other root") << "<apns>" + provider + "</apns>"
                                << "format 2.0";
    QTest::newRow("other format") << "<serviceproviders format=\"1.0\">" + provider
            + "</serviceproviders>"
                                  << "format 2.0";
    QTest::newRow("no provider") << QByteArray("<serviceproviders format=\"2.0\"/>")
                                 << "names no provider";
    // The entities multiply: 10 letters, then 100, 1000, 8000 and 80000, and the name uses the
    // last one three times. These few lines would become a name of 240000 letters.
    QTest::newRow("entities without end") << QByteArray(
        "<!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">"
        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
        "<serviceproviders format=\"2.0\"><country code=\"de\"><provider><name>&e;&e;&e;</name>"
        "</provider></country></serviceproviders>")
                                          << "damaged";
    // The spaces alone reach MaximumSize and the tags go beyond it. The XML is otherwise sound, so
    // only the size can be the reason for refusal.
    QTest::newRow("too large") << "<serviceproviders format=\"2.0\">" + provider
            + QByteArray(int(ProviderDatabase::MaximumSize), ' ') + "</serviceproviders>"
                               << "too large";
}

void tst_ProviderDatabase::unreadable()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    QString path = m_dir.filePath(QStringLiteral("missing.xml"));
    if (content.startsWith('/')) {
        path = m_dir.path();
    } else if (!content.isNull()) {
        // Named after the row, so the rows do not overwrite one another. The file object goes out
        // of scope at the end of this block, which flushes and closes it before the read.
        path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    const ProviderDatabase database = ProviderDatabase::read(path);
    QVERIFY(!database.isValid());
    QVERIFY(database.providers().isEmpty());
    // The rows with another root, another format or too large a file do contain 262 and 01, so
    // this shows that a refused file leaves no provider behind.
    QVERIFY(database.forOperator(QStringLiteral("26201")).isEmpty());
    QVERIFY2(database.errorString().contains(message), qPrintable(database.errorString()));
    QVERIFY2(database.errorString().contains(QFileInfo(path).fileName()),
        qPrintable(database.errorString()));
}

// Opening a FIFO for reading normally waits until someone opens it for writing. The path must
// therefore be refused by its file type, with the same message as a directory.
void tst_ProviderDatabase::fifo()
{
    const FifoFile fifo(m_dir.filePath(QStringLiteral("fifo/serviceproviders.xml")));
    const ProviderDatabase database = ProviderDatabase::read(fifo.path());
    QVERIFY(!fifo.releasedReader());
    QVERIFY(!database.isValid());
    QVERIFY2(database.errorString().contains(QLatin1String("not a regular file")),
        qPrintable(database.errorString()));
}

// The rows repeat what the installed database says, including the order of providers and access
// points, so an update of that data can require new expectations here. Adjacent literals are
// joined, hence the spaces at their ends.
void tst_ProviderDatabase::installed_data()
{
    QTest::addColumn<QString>("operatorId");
    QTest::addColumn<QStringList>("providers");
    QTest::addColumn<QString>("balanceCode");

    QTest::newRow("26201: the network's two providers")
        << "26201"
        << QStringList { "T-Mobile(Telekom): internet.t-d1.de internet.t-mobile "
                         "internet.v6.telekom "
                         "internet.telekom iot.telekom.net",
               "Congstar: internet.t-mobile" }
        << "*100#";
    QTest::newRow("23415")
        << "23415"
        << QStringList { "Vodafone: internet pp.vodafone.co.uk ppbundle.internet "
                         "pp.internet",
               "Asda Mobile: asdamobiles.co.uk" }
        << "*#1345#";
    QTest::newRow("310260, three-digit MNC")
        << "310260"
        << QStringList { "T-Mobile: fast.t-mobile.com epc.tmobile.com wap.voicestream.com "
                         "internet2.voicestream.com internet3.voicestream.com mobilenet",
               "SpeedTalk Mobile: ", "Mint Mobile: wholesale", "US Mobile: pwg" }
        << "";
    QTest::newRow("20801")
        << "20801"
        << QStringList { "Orange: orange.fr internet-entreprise orange orange-mib "
                         "orange.ie",
               "Prixtel: Orange sl2sfr", "TEN: ao.fr ofnew.fr", "TeleCoop: orange", "AIF: DATAPRO" }
        << "#123#";
}

void tst_ProviderDatabase::installed()
{
    QFETCH(QString, operatorId);
    QFETCH(QStringList, providers);
    QFETCH(QString, balanceCode);

    const ProviderDatabase database
        = ProviderDatabase::read(QString::fromLatin1(ProviderDatabase::DefaultPath));
    QVERIFY2(database.isValid(), qPrintable(database.errorString()));
    // Lower bounds only, since the totals change as the installed data does.
    QVERIFY(database.providers().size() > 500);
    QVERIFY(database.countries().size() > 100);
    const QVector<MobileProvider> found = database.forOperator(operatorId);
    QCOMPARE(summary(found), providers);
    // constFirst() needs a non-empty list. The comparison above ensures that, because no row
    // expects an empty one. A provider without balance codes gives an empty code.
    QCOMPARE(found.constFirst().balanceCodes.value(0).code, balanceCode);
}

void tst_ProviderDatabase::inBackground()
{
    int providers = 0;
    QThread* thread = nullptr;
    bool done = false;
    // Declared after the variables that the callback captures by reference, so it is destroyed
    // before them if the test returns early.
    auto context = std::make_unique<QObject>();
    ProviderDatabase::readInBackground(
        QStringLiteral(OWN_DATABASE), context.get(), [&](const ProviderDatabase& database) {
            thread = QThread::currentThread();
            providers = database.providers().size();
            done = true;
        });
    // Runs the event loop until the callback has been called. The thread is compared afterwards:
    // the callback must run in the main thread, where context lives.
    QTRY_VERIFY(done);
    QCOMPARE(providers, 3);
    QCOMPARE(thread, QCoreApplication::instance()->thread());

    // A receiver that went first hears nothing, and nothing breaks.
    done = false;
    ProviderDatabase::readInBackground(
        QStringLiteral(OWN_DATABASE), context.get(), [&](const ProviderDatabase&) { done = true; });
    // No events are processed between the request and this line, so the receiver is gone before a
    // result can be delivered through the event loop.
    context.reset();
    // Runs the event loop for a while, to give a late callback the chance to show itself.
    QTest::qWait(200);
    QVERIFY(!done);
}

// Creates a QCoreApplication, which the background test needs for its event loop and for the main
// thread it compares with.
QTEST_GUILESS_MAIN(tst_ProviderDatabase)
#include "tst_ProviderDatabase.moc"
