/*
 * Checks the customization parser in two ways: against hand-written documents with known tables
 * and read-error lines, and against ReferenceReader, which reads the same bytes. A test puts a
 * document into the folder that init() made, starts a TraceCapture and only then constructs the
 * parser, because the read and its debug output happen during construction. tables() checks exact
 * results and then hands regular files to differenceFromReference(), which sameAsReference() also
 * uses for corpus files and their mutations. The remaining tests cover the time stamp in
 * read-error lines, very deep nesting and a file without read permission.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTime>
#include <QtTest>

#include <cstring>
#include <memory>
#include <random>

#include "CustomizationFile.h"
#include "FifoFile.h"
#include "FilePermissionsApply.h"
#include "PluginLibraryDir.h"
#include "ReferenceReader.h"
#include "StandardConfigParse.h"
#include "TraceCapture.h"

using Table = QMap<QString, QString>;

namespace {

// Starts with a separator: it is appended straight to m_dir->path(), and writeDocument() cuts the
// first character off to get a path inside the folder.
const QString RelativePath = QLatin1String(CustomizationFile::Path);
// The source path as it stands in a read-error line. Its backslashes and dots have a meaning in
// regular expressions, so it must be escaped before it goes into a pattern.
const QString ParserSource
    = QStringLiteral("..\\..\\src\\ZelnorMainPanelPlugin\\StandardConfigParse");

// The read-error line, apart from its leading build time.
QString readErrorLine(const QString& operation)
{
    // The text ends in a space with nothing after it, and the comparisons are exact, so that space
    // must stay.
    return QStringLiteral("%1: %2: Read Error: ").arg(ParserSource, operation);
}

// What tables() puts at RelativePath before the read; None leaves the path absent.
enum class FileKind { None, Regular, Directory, Fifo };

QByteArray wrap(const QByteArray& body)
{
    return "<?xml version=\"1.0\"?>\n<qeltdoc>\n" + body + "\n</qeltdoc>\n";
}

// Encodes by hand so that the byte order depends on the argument alone and not on the host. U+010D
// becomes 01 0D in big-endian and 0D 01 in little-endian order.
QByteArray utf16(const QString& text, bool bigEndian)
{
    // The byte order mark, U+FEFF, written in the order of the code units that follow it; the
    // reader has to tell the two encodings apart by it.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // Goes by UTF-16 code unit, so a character outside the basic plane would come out as its two
    // surrogates, which is correct UTF-16.
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// A document with CR LF line ends and letters whose UTF-16 code units hold a 0x0D byte
// (U+010D, U+200D), which a text-mode read would drop.
const QString WideDocument = QString::fromUtf8(
    "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
    "<qeltdoc>\r\n"
    "  <customize_Info>\r\n"
    "    <item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/\u010Desky\u200D\"/>\r\n"
    "    <item name=\"ID_WEBONLINE\" value=\"https://shop.example.net/\"/>\r\n"
    "  </customize_Info>\r\n"
    "</qeltdoc>\r\n");
// Expected from WideDocument in both byte orders. The CR LF pairs stand between tags and leave no
// trace here, while both letters with a 0x0D byte must survive.
const Table WideInfo { { "ID_3GWEBSITE",
                           QString::fromUtf8("https://www.example.com/\u010Desky\u200D") },
    { "ID_WEBONLINE", "https://shop.example.net/" } };

// Builds a document whose entities grow tenfold per level: lol0 is 3 characters, lol1 is 30, and
// lol9 would be 3,000,000,000. The use argument decides where the expansion is asked for, and the
// items before and after it show how far the read got.
QByteArray billionLaughs(const QByteArray& use)
{
    QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE qeltdoc [\n<!ENTITY lol0 \"lol\">\n";
    // Each pass defines one entity as ten references to the one before, so the document itself
    // stays small; only expanding it is costly.
    for (int i = 1; i <= 9; ++i) {
        doc += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            doc += "&lol" + QByteArray::number(i - 1) + ";";
        doc += "\">\n";
    }
    return doc + "]>\n<qeltdoc><customize_Info><item name=\"before\" value=\"1\"/>" + use
        + "<item name=\"after\" value=\"2\"/></customize_Info></qeltdoc>\n";
}

// @SECRET@ stands for a file in the test's folder that the reader must never open.
QByteArray externalEntity(const QByteArray& declaration, const QByteArray& use)
{
    // The declaration follows the root name directly, so a non-empty one must begin with a space.
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE qeltdoc" + declaration
        + ">\n<qeltdoc><customize_Info><item name=\"before\" value=\"1\"/>" + use
        + "<item name=\"after\" value=\"2\"/></customize_Info></qeltdoc>\n";
}

// A table's entries with null and empty strings told apart, for comparisons that must see both.
QStringList entries(const Table& table)
{
    // Null prints without quotes and empty prints as two quotes, so even a value whose text is
    // (null) stays distinct from a null one. Comparing the maps directly would not do, as
    // QString's == treats null and empty as equal.
    auto quoted = [](const QString& text) {
        return text.isNull() ? QStringLiteral("(null)")
                             : QLatin1Char('"') + text + QLatin1Char('"');
    };
    QStringList list;
    // QMap iterates in key order, so two equal tables give equal lists whatever order their items
    // were inserted in.
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        list.append(quoted(it.key()) + QLatin1Char('=') + quoted(it.value()));
    return list;
}

// The operation named by each read-error line, or the whole line where it has another shape.
QStringList readErrorOperations(const QList<TraceCapture::Line>& lines)
{
    // Matches one full line: eight characters of time, the escaped source path, one word for the
    // operation, and the fixed ending with its space. Being static, it is compiled once, which
    // counts in a function called for thousands of documents.
    static const QRegularExpression shape(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d: ")
        + QRegularExpression::escape(ParserSource) + QStringLiteral(": (\\w+): Read Error: $"));
    QStringList operations;
    for (const TraceCapture::Line& line : lines) {
        const QRegularExpressionMatch match = shape.match(line.text);
        // A line of another type or shape is kept whole instead of being dropped, so unexpected
        // output shows up as a difference from the reference.
        operations.append(
            line.type == QtDebugMsg && match.hasMatch() ? match.captured(1) : line.text);
    }
    return operations;
}

} // namespace

// Lets QTest store a FileKind in a data column and QFETCH read it back. It has to stand at global
// scope, after the enum and outside the unnamed namespace.
Q_DECLARE_METATYPE(FileKind)

class tst_StandardConfigParse : public QObject {
    Q_OBJECT

private slots:
    // QTestLib runs init() and cleanup() around each data row, not just around each test function,
    // so rows start from a new PluginLibraryDir.
    void init();
    void cleanup();

    void tables_data();
    void tables();
    void readErrorTimeIsFixedAtBuild();
    void millionDeepNesting();
    void unreadableFile();
    void sameAsReference_data();
    void sameAsReference();

private:
    // Returns the path that writeFile() reports, which unreadableFile() needs to change the
    // permissions.
    QString writeDocument(const QByteArray& document);
    // Empty when the reader and the reference agree on document; otherwise what differs.
    QString differenceFromReference(const QByteArray& document);

    // Set between init() and cleanup() only; the helpers use it without a null check, so they must
    // be called from within a test and not from a _data function.
    std::unique_ptr<PluginLibraryDir> m_dir;
};

void tst_StandardConfigParse::init()
{
    m_dir = std::make_unique<PluginLibraryDir>();
}

// Runs after a failed row too, although QCOMPARE and QVERIFY leave the test function early.
void tst_StandardConfigParse::cleanup()
{
    m_dir.reset();
}

QString tst_StandardConfigParse::writeDocument(const QByteArray& document)
{
    return m_dir->writeFile(RelativePath.mid(1), document);
}

// Reads document once through the file system with the parser and once from memory with the
// reference, then compares tables, read-error lines and final error. It replaces whatever regular
// file is at RelativePath.
QString tst_StandardConfigParse::differenceFromReference(const QByteArray& document)
{
    // A new file each time: rewriting one in place has the file system flush it on every close.
    QFile::remove(m_dir->path() + RelativePath);
    writeDocument(document);
    TraceCapture capture;
    const StandardConfigParse parse(RelativePath);
    // The lines are taken before the reference runs, so only the parser's output is among them.
    const QList<TraceCapture::Line> lines = capture.lines();
    const ReferenceReader reference(document);

    QStringList differences;
    // Collects differences instead of stopping at the first, so one failure message shows each
    // part that disagrees.
    auto compare
        = [&differences](const char* what, const QStringList& read, const QStringList& expected) {
              if (read != expected) {
                  differences.append(QLatin1String(what) + QStringLiteral(": ") + read.join(", ")
                      + QStringLiteral(" instead of ") + expected.join(", "));
              }
          };
    // Goes through entries() so that a null value on one side and an empty one on the other counts
    // as a difference.
    compare("conditions", entries(parse.conditions()), entries(reference.conditions));
    compare("results", entries(parse.results()), entries(reference.results));
    compare("info", entries(parse.info()), entries(reference.info));
    compare("read errors", readErrorOperations(lines), reference.readErrors);
    // The error text, line and column form one three-element list and are reported together; the
    // parser keeps them even for failures that print no read-error line.
    compare("error",
        { parse.errorString(), QString::number(parse.errorLine()),
            QString::number(parse.errorColumn()) },
        { reference.errorString, QString::number(reference.errorLine),
            QString::number(reference.errorColumn) });
    return differences.join(QStringLiteral("; "));
}

void tst_StandardConfigParse::tables_data()
{
    // The values streamed into each row below must follow the order of these columns.
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<Table>("conditions");
    QTest::addColumn<Table>("results");
    QTest::addColumn<Table>("info");
    // Operations named by the read-error lines, in order.
    QTest::addColumn<QStringList>("readErrors");

    const QByteArray info = "<customize_Info>"
                            "<item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/3g\"/>"
                            "</customize_Info>";
    // The table that info yields when its section is read; rows using info expect either this or
    // an empty table.
    const Table website { { "ID_3GWEBSITE", "https://www.example.com/3g" } };

    // A path that cannot be read as a regular file is not reported: this row and the two after it
    // expect empty tables and no read-error line.
    QTest::newRow("missing file") << FileKind::None << QByteArray() << Table() << Table() << Table()
                                  << QStringList();
    QTest::newRow("folder in place of the file")
        << FileKind::Directory << QByteArray() << Table() << Table() << Table() << QStringList();
    // Opening a FIFO for reading can block until a writer turns up, so besides the empty tables
    // tables() checks that the reader did not have to be released.
    QTest::newRow("FIFO in place of the file")
        << FileKind::Fifo << QByteArray() << Table() << Table() << Table() << QStringList();
    // Unlike a missing file, an empty one is opened and parsed. XML requires a root element, so
    // the read ends in an error and prints one line.
    QTest::newRow("empty file") << FileKind::Regular << QByteArray() << Table() << Table()
                                << Table() << QStringList { "readXmlFile" };
    QTest::newRow("not XML") << FileKind::Regular << QByteArray("ID_3GWEBSITE=x\n") << Table()
                             << Table() << Table() << QStringList { "readXmlFile" };
    // The length is given because the second byte is NUL; without it the array would end after one
    // byte.
    QTest::newRow("random bytes") << FileKind::Regular << QByteArray("\x8f\x00\xff\x13<\x01>", 7)
                                  << Table() << Table() << Table() << QStringList { "readXmlFile" };
    // The document is well-formed, so a wrong root means empty tables without a read-error line,
    // even though a readable section lies inside.
    QTest::newRow("no qeltdoc root")
        << FileKind::Regular << QByteArray("<other>" + info + "</other>") << Table() << Table()
        << Table() << QStringList();

    // ID_TIP is nested in ID_LOGO, yet both land side by side in the results table: nesting does
    // not show in the output.
    QTest::newRow("shipped layout")
        << FileKind::Regular
        << wrap("<customize_item>\n"
                "  <conditions>\n"
                "    <item name=\"ID_OPERATOR\" value=\"Example\"/>\n"
                "  </conditions>\n"
                "  <results>\n"
                "    <item name=\"ID_LOGO\" value=\"logo.png\">\n"
                "      <item name=\"ID_TIP\" value=\"tip\"/>\n"
                "    </item>\n"
                "  </results>\n"
                "</customize_item>\n"
                "<customize_Info>\n"
                "  <item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/3g\"/>\n"
                "  <item name=\"ID_WEBONLINE\" value=\"https://shop.example.net/\"/>\n"
                "</customize_Info>")
        << Table { { "ID_OPERATOR", "Example" } }
        << Table { { "ID_LOGO", "logo.png" }, { "ID_TIP", "tip" } }
        << Table { { "ID_3GWEBSITE", "https://www.example.com/3g" },
               { "ID_WEBONLINE", "https://shop.example.net/" } }
        << QStringList();

    // Text, comments and processing instructions inside an item are skipped, unknown attributes
    // are ignored, and spaces in a value are kept untrimmed.
    QTest::newRow("self-closing and open-close items alike")
        << FileKind::Regular
        << wrap("<customize_Info>"
                "<item name=\"a\" value=\"1\"/>"
                "<item name=\"b\" value=\"2\"></item>"
                "<item name=\"c\" value=\"3\">text <!-- note --> <?pi x?></item>"
                "<item name=\"d\" value=\" spaced \" extra=\"ignored\"/>"
                "</customize_Info>")
        << Table() << Table()
        << Table { { "a", "1" }, { "b", "2" }, { "c", "3" }, { "d", " spaced " } } << QStringList();

    // The sibling after the nested group shows that closing inner items does not end the section.
    QTest::newRow("nested items at every depth")
        << FileKind::Regular
        << wrap("<customize_item><results>"
                "<item name=\"outer\" value=\"1\">"
                "<item name=\"middle\" value=\"2\"><item name=\"inner\" value=\"3\"/></item>"
                "</item>"
                "<item name=\"sibling\" value=\"4\"/>"
                "</results></customize_item>")
        << Table()
        << Table { { "outer", "1" }, { "middle", "2" }, { "inner", "3" }, { "sibling", "4" } }
        << Table() << QStringList();

    QTest::newRow("later duplicate wins")
        << FileKind::Regular
        << wrap("<customize_Info>"
                "<item name=\"ID_WEBONLINE\" value=\"https://old.example.net/\"/>"
                "<item name=\"ID_WEBONLINE\" value=\"https://new.example.net/\"/>"
                "</customize_Info>")
        << Table() << Table() << Table { { "ID_WEBONLINE", "https://new.example.net/" } }
        << QStringList();

    // One id with three different values: a reader that mixed up its tables or getters would
    // return the wrong one.
    QTest::newRow("tables independent")
        << FileKind::Regular
        << wrap("<customize_item>"
                "<conditions><item name=\"ID_X\" value=\"condition\"/></conditions>"
                "<results><item name=\"ID_X\" value=\"result\"/></results>"
                "</customize_item>"
                "<customize_Info><item name=\"ID_X\" value=\"info\"/></customize_Info>")
        << Table { { "ID_X", "condition" } } << Table { { "ID_X", "result" } }
        << Table { { "ID_X", "info" } } << QStringList();

    // The second customize_item adds to the tables of the first instead of clearing or replacing
    // them.
    QTest::newRow("two customize_items merge")
        << FileKind::Regular
        << wrap("<customize_item>"
                "<conditions><item name=\"c1\" value=\"1\"/></conditions>"
                "<results><item name=\"r1\" value=\"1\"/></results>"
                "</customize_item>"
                "<customize_item>"
                "<conditions><item name=\"c2\" value=\"2\"/></conditions>"
                "<results><item name=\"r2\" value=\"2\"/></results>"
                "</customize_item>")
        << Table { { "c1", "1" }, { "c2", "2" } } << Table { { "r1", "1" }, { "r2", "2" } }
        << Table() << QStringList();

    // An item lacking an attribute is still stored: a missing name gives an empty key and a
    // missing value an empty value.
    QTest::newRow("missing name or value")
        << FileKind::Regular
        << wrap("<customize_Info>"
                "<item value=\"nameless\"/>"
                "<item name=\"valueless\"/>"
                "</customize_Info>")
        << Table() << Table() << Table { { "", "nameless" }, { "valueless", "" } } << QStringList();

    // Null and empty strings look alike here; the comparison with the reference tells them apart.
    QTest::newRow("repeated ids with missing and empty values")
        << FileKind::Regular
        << wrap("<customize_Info>"
                "<item name=\"a\" value=\"1\"/><item name=\"a\"/>"
                "<item name=\"b\" value=\"2\"/><item name=\"b\" value=\"\"/>"
                "<item name=\"c\"/><item name=\"c\" value=\"\"/><item name=\"c\" value=\"3\"/>"
                "<item name=\"\" value=\"x\"/><item value=\"y\"/>"
                "</customize_Info>")
        << Table() << Table() << Table { { "a", "" }, { "b", "" }, { "c", "3" }, { "", "y" } }
        << QStringList();

    // Item b is read through the unknown group element, but its end tag, not being an item's,
    // closes the section. Item c is then met outside a section and skipped without an error.
    QTest::newRow("foreign end tag ends the section: a and b, not c")
        << FileKind::Regular
        << wrap("<customize_item><conditions>"
                "<item name=\"a\" value=\"1\"/>"
                "<group><item name=\"b\" value=\"2\"/></group>"
                "<item name=\"c\" value=\"3\"/>"
                "</conditions></customize_item>")
        << Table { { "a", "1" }, { "b", "2" } } << Table() << Table() << QStringList();

    // A self-closing tag is reported as a start and an end. The inner customize_Info therefore
    // ends the section from inside item a, and b and c are lost although the XML is well-formed.
    QTest::newRow("section end tag at depth ends every level")
        << FileKind::Regular
        << wrap(
               "<customize_Info>"
               "<item name=\"a\" value=\"1\"><customize_Info/><item name=\"b\" value=\"2\"/></item>"
               "<item name=\"c\" value=\"3\"/>"
               "</customize_Info>")
        << Table() << Table() << Table { { "a", "1" } } << QStringList();

    QTest::newRow("customize_info with a small i")
        << FileKind::Regular
        << wrap("<customize_info>"
                "<item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/3g\"/>"
                "</customize_info>")
        << Table() << Table() << Table() << QStringList();

    // Where a section stands decides whether it is read: conditions and results need a
    // customize_item around them, customize_Info must not be inside one, and an item needs a
    // section.
    QTest::newRow("sections where they are not read")
        << FileKind::Regular
        << wrap("<conditions><item name=\"c\" value=\"1\"/></conditions>"
                "<results><item name=\"r\" value=\"1\"/></results>"
                "<item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/3g\"/>"
                "<customize_item>"
                "<customize_Info><item name=\"i\" value=\"1\"/></customize_Info>"
                "<item name=\"loose\" value=\"1\"/>"
                "</customize_item>")
        << Table() << Table() << Table() << QStringList();

    // Unknown elements around a section are looked through, both below the root and inside a
    // customize_item.
    QTest::newRow("wrapped sections are read")
        << FileKind::Regular
        << wrap("<group><customize_item><box>"
                "<conditions><item name=\"c\" value=\"1\"/></conditions>"
                "</box></customize_item></group>"
                "<group><group>"
               + info + "</group></group>")
        << Table { { "c", "1" } } << Table() << website << QStringList();

    // Ids keep their case, and element names must match exactly: Item and Customize_Info are
    // unknown elements, so their contents are not stored.
    QTest::newRow("names compare case-sensitively")
        << FileKind::Regular
        << wrap("<customize_Info>"
                "<item name=\"id_3gwebsite\" value=\"https://small.example.com/\"/>"
                "<Item name=\"ID_WEBONLINE\" value=\"https://capital.example.net/\"/>"
                "</customize_Info>"
                "<Customize_Info><item name=\"ID_X\" value=\"x\"/></Customize_Info>")
        << Table() << Table() << Table { { "id_3gwebsite", "https://small.example.com/" } }
        << QStringList();

    // With no white space after the root tag, the section's start is the very next token. A reader
    // that skipped one token there would lose the section; wrap() puts a line break in that place
    // and would hide this.
    QTest::newRow("section right after the root tag")
        << FileKind::Regular << QByteArray("<qeltdoc>" + info + "</qeltdoc>") << Table() << Table()
        << website << QStringList();
    QTest::newRow("customize_item right after the root tag")
        << FileKind::Regular
        << QByteArray("<qeltdoc><customize_item><conditions><item name=\"c\" value=\"1\"/>"
                      "</conditions></customize_item></qeltdoc>")
        << Table { { "c", "1" } } << Table() << Table() << QStringList();

    // Entries read before the error are kept. The mismatch lies outside a customize_item, so the
    // line names readXmlFile.
    QTest::newRow("XML error after the first customize_Info")
        << FileKind::Regular << QByteArray("<qeltdoc>" + info + "</mismatch></qeltdoc>") << Table()
        << Table() << website << QStringList { "readXmlFile" };
    // The end tag does not match the open box, so the error arises inside the customize_item. It
    // is reported once, under parseCustomizeItem and not again by the outer level, and the info
    // section after it is not reached.
    QTest::newRow("XML error inside a customize_item")
        << FileKind::Regular
        << wrap("<customize_item>"
                "<conditions><item name=\"c\" value=\"1\"/></conditions>"
                "<box></customize_item>"
                "</customize_item>"
               + info)
        << Table { { "c", "1" } } << Table() << Table() << QStringList { "parseCustomizeItem" };
    // An error within a section prints no line at all, unlike the two rows above. The broken item
    // is stored because its start tag was complete before the mismatch; the item after it is not
    // read.
    QTest::newRow("XML error inside a section")
        << FileKind::Regular
        << wrap("<customize_Info>"
                "<item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/3g\"/>"
                "<item name=\"broken\" value=\"x\"></customize_Info>"
                "<item name=\"ID_WEBONLINE\" value=\"https://shop.example.net/\"/>")
        << Table() << Table()
        << Table { { "ID_3GWEBSITE", "https://www.example.com/3g" }, { "broken", "x" } }
        << QStringList();

    // The mark must not count as text before the root, and the bytes C3 A9 must come out as the
    // single letter U+00E9.
    QTest::newRow("UTF-8 with byte order mark")
        << FileKind::Regular
        << QByteArray("\xEF\xBB\xBF<qeltdoc><customize_Info>"
                      "<item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/caf\xC3\xA9\"/>"
                      "</customize_Info></qeltdoc>")
        << Table() << Table()
        << Table { { "ID_3GWEBSITE", QString::fromUtf8("https://www.example.com/caf\u00E9") } }
        << QStringList();
    QTest::newRow("UTF-16LE with byte order mark and CR LF")
        << FileKind::Regular << utf16(WideDocument, false) << Table() << Table() << WideInfo
        << QStringList();
    QTest::newRow("UTF-16BE with byte order mark and CR LF")
        << FileKind::Regular << utf16(WideDocument, true) << Table() << Table() << WideInfo
        << QStringList();
    // XML turns each line end inside an attribute, CR LF or a lone CR, into one space.
    QTest::newRow("UTF-8 with CR LF, in and between tags")
        << FileKind::Regular
        << QByteArray("<?xml version=\"1.0\"?>\r\n<qeltdoc>\r\n<customize_Info>\r\n"
                      "<item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/3g\"/>\r\n"
                      "<item\r\nname=\"two\r\nlines\" value=\"a\r\nb\"/>\r\n"
                      "</customize_Info>\r\n</qeltdoc>\r\n")
        << Table() << Table()
        << Table { { "ID_3GWEBSITE", "https://www.example.com/3g" }, { "two lines", "a b" } }
        << QStringList();
    // The space replaces the CR in the key as well, so the entry is found under "ID X".
    QTest::newRow("lone CR in a name and a value")
        << FileKind::Regular
        << wrap("<customize_Info><item name=\"ID\rX\" value=\"a\rb\"/></customize_Info>") << Table()
        << Table() << Table { { "ID X", "a b" } } << QStringList();

    QTest::newRow("internal entity expanded")
        << FileKind::Regular
        << QByteArray("<!DOCTYPE qeltdoc [<!ENTITY site \"https://www.example.com\">]>"
                      "<qeltdoc><customize_Info><item name=\"ID_3GWEBSITE\" value=\"&site;/3g\"/>"
                      "</customize_Info></qeltdoc>")
        << Table() << Table() << website << QStringList();
    // The expansion is part of the start tag, so item x never becomes complete and is not stored.
    // Compare the next row, where the same entity stands in text.
    QTest::newRow("entity expansion in a value stops the read")
        << FileKind::Regular << billionLaughs("<item name=\"x\" value=\"&lol9;\"/>") << Table()
        << Table() << Table { { "before", "1" } } << QStringList();
    // Here x is stored, as its start tag ends before the text is expanded; the read then stops,
    // and the item after it is missing.
    QTest::newRow("entity expansion in text stops the read")
        << FileKind::Regular << billionLaughs("<item name=\"x\" value=\"3\">&lol9;</item>")
        << Table() << Table() << Table { { "before", "1" }, { "x", "3" } } << QStringList();
    // XML forbids references to external entities in attribute values, so this is an error that
    // ends the read before x is stored.
    QTest::newRow("external entity in a value is refused")
        << FileKind::Regular
        << externalEntity(
               " [<!ENTITY ext SYSTEM \"@SECRET@\">]", "<item name=\"x\" value=\"&ext;\"/>")
        << Table() << Table() << Table { { "before", "1" } } << QStringList();
    // In text the same reference is legal. It is passed over unresolved, and the read goes on to
    // the last item.
    QTest::newRow("external entity in text is not fetched")
        << FileKind::Regular
        << externalEntity(
               " [<!ENTITY ext SYSTEM \"@SECRET@\">]", "<item name=\"x\" value=\"3\">&ext;</item>")
        << Table() << Table() << Table { { "before", "1" }, { "x", "3" }, { "after", "2" } }
        << QStringList();
    QTest::newRow("external DTD and parameter entity are not fetched")
        << FileKind::Regular
        << externalEntity(" SYSTEM \"@SECRET@\" [<!ENTITY % p SYSTEM \"@SECRET@\"> %p;]", "")
        << Table() << Table() << Table { { "before", "1" }, { "after", "2" } } << QStringList();
}

void tst_StandardConfigParse::tables()
{
    QFETCH(FileKind, kind);
    QFETCH(QByteArray, document);
    QFETCH(Table, conditions);
    QFETCH(Table, results);
    QFETCH(Table, info);
    QFETCH(QStringList, readErrors);

    // A file that would give itself away if the reader ever opened it.
    const QString secret = m_dir->writeFile(QStringLiteral("secret.xml"),
        "<item name=\"ID_3GWEBSITE\" value=\"https://leak.example.com/\"/>");
    // The real address is filled in here because the folder exists only once init() has run, after
    // the rows were built. Rows without the placeholder stay unchanged.
    document.replace("@SECRET@", QUrl::fromLocalFile(secret).toEncoded());
    if (kind == FileKind::Regular)
        writeDocument(document);
    else if (kind == FileKind::Directory)
        QVERIFY(QDir().mkpath(m_dir->path() + RelativePath));
    // Declared outside the branch so that the FIFO lasts through the read and can still be asked
    // about it near the end.
    std::unique_ptr<FifoFile> fifo;
    if (kind == FileKind::Fifo)
        fifo = std::make_unique<FifoFile>(m_dir->path() + RelativePath);

    // Must be constructed before the parser, or the lines printed during its construction would be
    // missed.
    TraceCapture capture;
    const StandardConfigParse parse(RelativePath);

    QCOMPARE(parse.conditions(), conditions);
    QCOMPARE(parse.results(), results);
    QCOMPARE(parse.info(), info);

    // Every id the row names, in every table, plus ids no row defines.
    QStringList ids { "", "ID_3GWEBSITE", "ID_WEBONLINE", "id_3gwebsite", "missing" };
    // Ids from the three tables are pooled, so each getter is also asked for ids that belong only
    // to another table.
    ids += conditions.keys() + results.keys() + info.keys();
    for (const QString& id : qAsConst(ids)) {
        // QMap::value() gives a null string for an unknown id, so this line also covers ids that
        // are not in the table.
        QCOMPARE(parse.getConditionValue(id), conditions.value(id));
        QCOMPARE(parse.getResultValue(id), results.value(id));
        QCOMPARE(parse.getInfoValue(id), info.value(id));
    }

    // Taken after the getter calls, so output from a lookup would also make the count wrong.
    const QList<TraceCapture::Line> lines = capture.lines();
    // Has to come before the loop, which uses the same index for both lists.
    QCOMPARE(lines.size(), readErrors.size());
    const QRegularExpression shape(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d): (.*)$"));
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).type, QtDebugMsg);
        const QRegularExpressionMatch match = shape.match(lines.at(i).text);
        QVERIFY2(match.hasMatch(), qPrintable(lines.at(i).text));
        // The pattern checks only for digits; this rejects impossible times such as 25:61:00.
        QVERIFY2(QTime::fromString(match.captured(1), QStringLiteral("hh:mm:ss")).isValid(),
            qPrintable(lines.at(i).text));
        QCOMPARE(match.captured(2), readErrorLine(readErrors.at(i)));
    }
    if (fifo)
        QVERIFY2(!fifo->releasedReader(), "the reader waited for a writer");

    // Comes last because it replaces the file. The other kinds are left out, since the reference
    // reads bytes and has no counterpart for an absent path, a folder or a FIFO.
    if (kind == FileKind::Regular)
        QCOMPARE(differenceFromReference(document), QString());
}

void tst_StandardConfigParse::readErrorTimeIsFixedAtBuild()
{
    // The wrong end tag directly under the root gives exactly one line, for readXmlFile.
    writeDocument("<qeltdoc></wrong></qeltdoc>");
    auto readErrorTime = [] {
        TraceCapture capture;
        const StandardConfigParse parse(RelativePath);
        const QStringList texts = capture.texts();
        // The time takes characters 0 to 7 and the rest must match exactly. Otherwise the result
        // is a null string, which fails the validity check below instead of comparing equal to a
        // second null string.
        if (texts.size() != 1 || texts.first().mid(8) != ": " + readErrorLine("readXmlFile"))
            return QString();
        return texts.first().left(8);
    };

    const QString first = readErrorTime();
    QVERIFY(QTime::fromString(first, QStringLiteral("hh:mm:ss")).isValid());
    // Let the clock move on: a current time stamp would now differ.
    const int second = QTime::currentTime().second();
    // The second changes within one second, so two seconds leave room for delays. Waiting for a
    // change, not for a fixed time, is enough for a current stamp to differ.
    QTRY_VERIFY_WITH_TIMEOUT(QTime::currentTime().second() != second, 2000);
    QCOMPARE(readErrorTime(), first);
}

void tst_StandardConfigParse::millionDeepNesting()
{
    // Deep enough that a reader calling itself once per nested item would be likely to run out of
    // stack.
    const int depth = 1000000;
    const QByteArray open = "<item name=\"n\" value=\"v\">";
    const QByteArray close = "</item>";
    QByteArray document;
    // Room for 1,000,000 times 25 + 7 bytes, with 512 more for the fixed parts at both ends, so
    // appending does not reallocate an array of about 32 MB.
    document.reserve(depth * (open.size() + close.size()) + 512);
    document += "<qeltdoc><customize_Info><item name=\"outer\" value=\"o\">";
    // Starts at 2 because outer is level 1, and stops short of depth because deepest is the last
    // level: 1 + 999,998 + 1 items in all.
    for (int i = 2; i < depth; ++i)
        document += open;
    document += "<item name=\"deepest\" value=\"d\"/>";
    // Writes 999,999 end tags, one for outer and one for each item of the loop above; deepest
    // closes itself.
    for (int i = 1; i < depth; ++i)
        document += close;
    // The item after checks that the reader climbed back to the section's own level, and the
    // second section that it then returned to the root's.
    document += "<item name=\"after\" value=\"a\"/></customize_Info>"
                "<customize_Info><item name=\"next\" value=\"x\"/></customize_Info></qeltdoc>";
    writeDocument(document);
    // Gives back the test's copy of the document before the parser builds its own data.
    document.clear();

    TraceCapture capture;
    const StandardConfigParse parse(RelativePath);
    // The repeated items share one id and collapse into the single entry n.
    QCOMPARE(parse.info(),
        (Table { { "outer", "o" }, { "n", "v" }, { "deepest", "d" }, { "after", "a" },
            { "next", "x" } }));
    QCOMPARE(capture.texts(), QStringList());
}

void tst_StandardConfigParse::unreadableFile()
{
    const QString path = writeDocument(wrap("<customize_Info><item name=\"a\" value=\"1\"/>"
                                            "</customize_Info>"));
    // Removes every permission bit. The document is valid and holds an entry, so an empty table
    // below can only mean that it was not read.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    // Must stay in scope until the parser is done. Checking isActive() guards against an empty
    // check, as permission bits do not stop a user such as root from reading.
    const FilePermissionsApply permissions;
    QVERIFY(permissions.isActive());

    TraceCapture capture;
    const StandardConfigParse parse(RelativePath);
    QCOMPARE(parse.info(), Table());
    QCOMPARE(parse.getInfoValue(QStringLiteral("a")), QString());
    // A file that cannot be opened is treated like a missing one: no read-error line.
    QCOMPARE(capture.texts(), QStringList());
}

namespace {

// The fuzzer's dictionary entries: "text" with \" and \\ escaped.
QList<QByteArray> dictionary()
{
    // The build must define the macro as a string literal, as QStringLiteral accepts nothing else.
    QFile file(QStringLiteral(FUZZ_DICTIONARY));
    // An unreadable dictionary gives an empty list, which sameAsReference() turns into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> tokens;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int first = line.indexOf('"');
        const int last = line.lastIndexOf('"');
        // Skips comments, blank lines and lines with fewer than two quotes; with a single quote,
        // first and last are the same position.
        if (line.startsWith('#') || first < 0 || last <= first)
            continue;
        // Takes what lies between the outermost quotes: in tag="<item" they are at 4 and 10, so
        // the five characters from 5 on are the token.
        QByteArray token = line.mid(first + 1, last - first - 1);
        token.replace("\\\"", "\"").replace("\\\\", "\\");
        tokens.append(token);
    }
    return tokens;
}

// document changed in one to three places, as a fuzzer would: bytes replaced, cut, copied or
// inserted, the dictionary's tokens among them, or the end cut off.
QByteArray mutated(QByteArray document, const QList<QByteArray>& tokens, std::mt19937& random)
{
    // Gives 0 to bound - 1, and 0 for a bound of zero or less, which avoids a remainder by zero.
    auto below = [&random](int bound) { return bound <= 0 ? 0 : int(random() % unsigned(bound)); };
    const char* const syntax = "<>/=\"' \r\n&;?!";
    const int changes = 1 + below(3);
    for (int i = 0; i < changes; ++i) {
        // Chosen anew for each change, since earlier ones alter the length. It may equal the size,
        // so that insertions can also append.
        const int at = below(document.size() + 1);
        switch (below(6)) {
        case 0:
            // At the very end there is no byte to replace, so this change does nothing.
            if (at < document.size())
                document[at] = char(below(256));
            break;
        case 1:
            // Cuts 1 to 16 bytes, fewer where the document ends sooner; at the very end it removes
            // nothing.
            document.remove(at, 1 + below(16));
            break;
        case 2:
            if (!tokens.isEmpty())
                document.insert(at, tokens.at(below(tokens.size())));
            break;
        case 3:
            // Copies up to 64 bytes to a random place, which can repeat tags or split them.
            document.insert(below(document.size() + 1), document.mid(at, 1 + below(64)));
            break;
        case 4:
            // Position 0 leaves an empty document, a case the two readers must agree on as well.
            document.truncate(at);
            break;
        default:
            // The string has 13 characters, so the index runs from 0 to 12 and its closing NUL is
            // not picked.
            document.insert(at, syntax[below(int(std::strlen(syntax)))]);
            break;
        }
    }
    return document;
}

} // namespace

void tst_StandardConfigParse::sameAsReference_data()
{
    QTest::addColumn<QString>("file");
    const QDir corpus(QStringLiteral(FUZZ_CORPUS));
    // Sorted by name, so the rows come in the same order on each run.
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    // Fails on a wrong or empty corpus folder, which would otherwise leave nothing to compare.
    QVERIFY(!files.isEmpty());
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

// Every file of the fuzzer's corpus and five hundred mutations of each read alike by the reader
// and the reference: tables, read-error lines and error.
void tst_StandardConfigParse::sameAsReference()
{
    QFETCH(QString, file);
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    const QList<QByteArray> tokens = dictionary();
    // Without tokens the dictionary change in mutated() would quietly do nothing.
    QVERIFY(!tokens.isEmpty());

    // The unchanged file goes first, so a disagreement on it is not mistaken for the effect of a
    // mutation.
    QCOMPARE(differenceFromReference(original), QString());
    // Seeded from the file name and not from the clock, so a failing mutation comes up again when
    // the row is rerun on the same set-up.
    std::mt19937 random(qHash(QFileInfo(file).fileName()));
    for (int i = 0; i < 500; ++i) {
        // Starts from the original each time, so changes do not pile up; the generator carries on,
        // which makes the mutations vary.
        const QByteArray document = mutated(original, tokens, random);
        const QString difference = differenceFromReference(document);
        // Shows the document percent-encoded, with common XML characters left readable, so that a
        // CR appears as %0D and stray bytes survive the log. The cut at 2000 characters applies to
        // the encoded text.
        QVERIFY2(difference.isEmpty(),
            qPrintable(difference + QStringLiteral("\nin: ")
                + QString::fromLatin1(document.toPercentEncoding(" <>/=\"'!?").left(2000))));
    }
}

// The test class is declared in a .cpp file, so its meta-object code has to be included below,
// after the class is complete.
QTEST_MAIN(tst_StandardConfigParse)
#include "tst_StandardConfigParse.moc"
