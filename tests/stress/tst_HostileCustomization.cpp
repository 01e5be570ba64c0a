// Big and hostile customization files: each must load without a crash, with the tables the
// reader's rules give, nothing taken from outside the file, and bounded memory. The ordinary
// documents, the unreadable file, the folder in place of the file and the small entity and
// encoding cases are tst_StandardConfigParse's.

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QtTest>

#include <sys/resource.h>

#include <functional>
#include <memory>
#include <random>

#include "CustomizationFile.h"
#include "PluginLibraryDir.h"
#include "StandardConfigParse.h"
#include "TraceCapture.h"

using Table = QMap<QString, QString>;

namespace {

const QString RelativePath = QLatin1String(CustomizationFile::Path);

#if defined(__SANITIZE_ADDRESS__)
// ASan keeps freed memory in quarantine (256 MiB by default) and adds its shadow memory, so a
// sanitized build may hold this much more than the reader itself needs.
const long SanitizerAllowanceMiB = 384;
#else
const long SanitizerAllowanceMiB = 0;
#endif

// The process's peak resident set size in MiB, as getrusage reports it.
long peakMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Starts a new peak at the current size (Linux: "5" to clear_refs); false where it cannot.
bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

struct Expected {
    Table conditions;
    Table results;
    Table info;
};

// Every generator writes its document and says what the reader must find in it. Each may use
// the port of a local server that must never be contacted.
// The file is written in pieces, so that the test never holds a big document in memory itself.
using Generator = std::function<Expected(QFile& out, quint16 port)>;

const QByteArray WebSite = "https://www.example.com/3g";

// 100 MiB of conditions: a thousand names, each used again and again, so the tables stay small
// and only the reading itself could take memory in proportion to the file.
Expected hugeFile(QFile& out, quint16)
{
    Expected expected;
    out.write("<?xml version=\"1.0\"?>\n<qeltdoc>\n<customize_item>\n<conditions>\n");
    QByteArray chunk;
    for (int i = 0; out.pos() + chunk.size() < 100LL * 1024 * 1024; ++i) {
        const QByteArray name = "c" + QByteArray::number(i % 1000);
        const QByteArray value = "v" + QByteArray::number(i);
        chunk += "  <item name=\"" + name + "\" value=\"" + value + "\"/>\n";
        expected.conditions.insert(name, value);
        if (chunk.size() > 1 << 20) {
            out.write(chunk);
            chunk.clear();
        }
    }
    out.write(chunk);
    out.write("</conditions>\n<results><item name=\"r\" value=\"last\"/></results>\n"
              "</customize_item>\n<customize_Info><item name=\"ID_3GWEBSITE\" value=\""
        + WebSite + "\"/></customize_Info>\n</qeltdoc>\n");
    expected.results.insert("r", "last");
    expected.info.insert("ID_3GWEBSITE", WebSite);
    return expected;
}

// A million items, each inside the one before, in a results section; then an info section.
Expected deepNesting(QFile& out, quint16)
{
    const int depth = 1000000;
    out.write("<qeltdoc><customize_item><results><item name=\"outer\" value=\"o\">");
    out.write(QByteArray("<item name=\"n\" value=\"v\">").repeated(depth - 2));
    out.write("<item name=\"deepest\" value=\"d\"/>");
    out.write(QByteArray("</item>").repeated(depth - 1));
    out.write("</results></customize_item><customize_Info><item name=\"ID_3GWEBSITE\" value=\""
        + WebSite + "\"/></customize_Info></qeltdoc>");
    return { {}, { { "outer", "o" }, { "n", "v" }, { "deepest", "d" } },
        { { "ID_3GWEBSITE", WebSite } } };
}

QByteArray randomBytes(int size)
{
    // A fixed seed: the same bytes on every run and every machine.
    std::mt19937 generator(20240601);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator() & 0xFF);
    return bytes;
}

Expected randomFile(QFile& out, quint16)
{
    for (int i = 0; i < 64; ++i)
        out.write(randomBytes(1 << 20));
    return {};
}

// The reader's rule: what was stored before the error stays. The XML reader decodes its input
// block by block and reports badly encoded bytes before any token of their block, so a megabyte
// of blank space first puts the random bytes well behind the section.
Expected sectionThenRandom(QFile& out, quint16)
{
    out.write("<qeltdoc><customize_Info><item name=\"ID_3GWEBSITE\" value=\"" + WebSite
        + "\"/></customize_Info>\n");
    out.write(QByteArray(1 << 20, ' '));
    out.write(randomBytes(16 << 20));
    return { {}, {}, { { "ID_3GWEBSITE", WebSite } } };
}

// 32 MiB of UTF-16LE with CR LF line ends, so that the wide-encoding handling meets every
// buffer boundary of the reader; names and values hold letters beyond Latin-1 and a character
// outside the BMP (a surrogate pair).
Expected wideFile(QFile& out, quint16)
{
    Expected expected;
    auto wide = [](const QString& text) {
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    out.write("\xFF\xFE");
    out.write(
        wide("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<qeltdoc>\r\n<customize_Info>\r\n"));
    QString chunk;
    for (int i = 0; out.pos() + 2 * chunk.size() < 32LL * 1024 * 1024; ++i) {
        const QString name = QString::fromUtf8("\u010D\u00E9%1").arg(i % 500);
        const QString value = QString::fromUtf8("\u20AC\U0001D11E%1").arg(i);
        chunk += QStringLiteral("  <item name=\"%1\" value=\"%2\"/>\r\n").arg(name, value);
        expected.info.insert(name, value);
        if (chunk.size() > 1 << 19) {
            out.write(wide(chunk));
            chunk.clear();
        }
    }
    out.write(wide(chunk));
    out.write(wide("</customize_Info>\r\n</qeltdoc>\r\n"));
    return expected;
}

// Entities nested ten deep, ten references each, used in a condition's text.
Expected billionLaughs(QFile& out, quint16)
{
    out.write("<?xml version=\"1.0\"?>\n<!DOCTYPE qeltdoc [\n<!ENTITY l0 \"lol\">\n");
    for (int i = 1; i <= 10; ++i) {
        out.write("<!ENTITY l" + QByteArray::number(i) + " \""
            + ("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n");
    }
    out.write("]>\n<qeltdoc><customize_item><conditions><item name=\"before\" value=\"1\"/>"
              "<item name=\"laughs\" value=\"2\">&l10;</item><item name=\"after\" value=\"3\"/>"
              "</conditions></customize_item></qeltdoc>\n");
    // The expansion is refused as an error inside the section: what came before stays.
    return { { { "before", "1" }, { "laughs", "2" } }, {}, {} };
}

// One entity just under the reader's expansion limit per reference, used a thousand times in
// each of twenty values: the file is small, each value 4 million characters.
Expected quadraticBlowup(QFile& out, quint16)
{
    const int entitySize = 4000;
    const int references = 1000;
    out.write("<?xml version=\"1.0\"?>\n<!DOCTYPE qeltdoc [\n<!ENTITY a \""
        + QByteArray(entitySize, 'a') + "\">\n]>\n<qeltdoc><customize_Info>\n");
    for (int i = 0; i < 20; ++i)
        out.write("<item name=\"q\" value=\"" + QByteArray("&a;").repeated(references) + "\"/>\n");
    out.write("</customize_Info></qeltdoc>\n");
    return { {}, {}, { { "q", QString(entitySize * references, QLatin1Char('a')) } } };
}

// External references, to a local file and to a local server, in the DTD, in text and in an
// attribute. The reader resolves none of them.
Expected externalReferences(QFile& out, quint16 port)
{
    const QByteArray server = "http://127.0.0.1:" + QByteArray::number(port);
    out.write("<?xml version=\"1.0\"?>\n<!DOCTYPE qeltdoc SYSTEM \"" + server
        + "/qeltdoc.dtd\" [\n"
          "<!ENTITY passwd SYSTEM \"file:///etc/passwd\">\n"
          "<!ENTITY remote SYSTEM \""
        + server
        + "/entity.xml\">\n"
          "<!ENTITY % dtd SYSTEM \""
        + server
        + "/more.dtd\">\n"
          "%dtd;\n"
          "]>\n"
          "<qeltdoc><customize_Info><item name=\"before\" value=\"1\"/>"
          "<item name=\"text\" value=\"2\">&passwd;&remote;</item>"
          "<item name=\"after\" value=\"3\"/>"
          "<item name=\"attribute\" value=\"&passwd;\"/>"
          "<item name=\"behind\" value=\"4\"/></customize_Info></qeltdoc>\n");
    // An external entity in an attribute is an error inside the section: the read stops there.
    return { {}, {}, { { "before", "1" }, { "text", "2" }, { "after", "3" } } };
}

} // namespace

Q_DECLARE_METATYPE(Generator)

class tst_HostileCustomization : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loads_data();
    void loads();

private:
    std::unique_ptr<PluginLibraryDir> m_dir;
};

void tst_HostileCustomization::init()
{
    m_dir = std::make_unique<PluginLibraryDir>();
}

void tst_HostileCustomization::cleanup()
{
    m_dir.reset();
}

void tst_HostileCustomization::loads_data()
{
    QTest::addColumn<Generator>("generator");
    // Growth of the peak over the size before the read. The reader streams the file and the
    // tables of these documents stay small, so each bound sits far below what holding the file
    // (or its text, twice its size as UTF-16) would take, and well above the reader's buffers.
    QTest::addColumn<long>("boundMiB");

    QTest::newRow("100 MiB of items") << Generator(hugeFile) << 48L;
    // The XML reader keeps an entry of about 160 bytes for each open element (measured: 160 MiB
    // for this file of 30 MiB); linear in the file, and bounded by it.
    QTest::newRow("a million items deep") << Generator(deepNesting) << 256L;
    QTest::newRow("64 MiB of random bytes") << Generator(randomFile) << 32L;
    QTest::newRow("a section, then 16 MiB of random bytes") << Generator(sectionThenRandom) << 32L;
    QTest::newRow("32 MiB of UTF-16 with CR LF") << Generator(wideFile) << 48L;
    QTest::newRow("billion laughs") << Generator(billionLaughs) << 32L;
    // Every value of 4 million characters is 8 MiB as text, held by the reader and the table.
    QTest::newRow("quadratic blowup") << Generator(quadraticBlowup) << 96L;
    QTest::newRow("external references") << Generator(externalReferences) << 32L;
}

void tst_HostileCustomization::loads()
{
    QFETCH(Generator, generator);
    QFETCH(long, boundMiB);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));

    const QString path = m_dir->writeFile(RelativePath.mid(1), QByteArray());
    Expected expected;
    qint64 fileSize = 0;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        expected = generator(file, server.serverPort());
        QVERIFY(file.flush());
        QCOMPARE(file.error(), QFileDevice::NoError);
        fileSize = file.size();
    }

    const bool peakReset = resetPeak();
    const long before = peakMiB();
    // The reader's error lines are not what this test looks at.
    auto capture = std::make_unique<TraceCapture>();
    const StandardConfigParse parse(RelativePath);
    const long peak = peakMiB();
    capture.reset();

    QCOMPARE(parse.conditions(), expected.conditions);
    QCOMPARE(parse.results(), expected.results);
    QCOMPARE(parse.info(), expected.info);
    for (const QString& id : { QStringLiteral("ID_3GWEBSITE"), QStringLiteral("ID_WEBONLINE") }) {
        QCOMPARE(parse.getConditionValue(id), expected.conditions.value(id));
        QCOMPARE(parse.getResultValue(id), expected.results.value(id));
        QCOMPARE(parse.getInfoValue(id), expected.info.value(id));
    }

    // Nothing from outside the file: no connection to the server, no line of a system file.
    QVERIFY(!server.waitForNewConnection(100));
    for (const Table* table : { &parse.conditions(), &parse.results(), &parse.info() }) {
        for (const QString& value : *table)
            QVERIFY(!value.contains(QLatin1String("root:")));
    }

    qInfo("file %lld MiB, peak resident size %ld MiB, %ld MiB over the %ld MiB before the read "
          "(bound %ld MiB)",
        fileSize >> 20, peak, peak - before, before, boundMiB + SanitizerAllowanceMiB);
    if (!peakReset)
        QSKIP("the peak resident size cannot be reset here, so no bound for this file alone");
    QVERIFY2(peak - before <= boundMiB + SanitizerAllowanceMiB,
        qPrintable(QStringLiteral("%1 MiB").arg(peak - before)));
}

QTEST_MAIN(tst_HostileCustomization)
#include "tst_HostileCustomization.moc"
