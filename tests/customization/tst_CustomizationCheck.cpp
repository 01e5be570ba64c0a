/*
 * Runs the customization-check program as a separate process and compares its output, error text
 * and exit code. A row of the table supplies a document, which check() turns into a file, a
 * folder, a FIFO or nothing at all in a temporary folder. run() then starts the program there and
 * collects the result. The expected exit codes are 0 for a clean file, 1 for a malformed one and 2
 * when there is nothing that can be read.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "FifoFile.h"
#include "FilePermissionsApply.h"

namespace {

QByteArray utf16le(const QString& text)
{
    // The byte order mark FF FE announces that the low byte comes first. U+010D, for example,
    // follows as 0D 01.
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

// Runs the built bin/customization-check on files written to a temporary folder.
class tst_CustomizationCheck : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void check_data();
    void check();
    void missingArgument();
    void unreadableFile();

private:
    struct Result {
        // Stays -1 when the program did not finish normally, which matches none of the expected
        // codes.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Result run(const QStringList& arguments);
    QString writeFile(const QString& name, const QByteArray& content);

    // Created anew for each row, so that a file.xml of one row cannot stand in for the missing
    // file of another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CustomizationCheck::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_CustomizationCheck::cleanup()
{
    m_dir.reset();
}

tst_CustomizationCheck::Result tst_CustomizationCheck::run(const QStringList& arguments)
{
    QProcess process;
    // Lets check() pass the bare file name as well as the absolute path.
    process.setWorkingDirectory(m_dir->path());
    // As an ordinary user would run it, also when the tests run as root.
    QStringList command = FilePermissionsApply::commandPrefix();
    command << QStringLiteral(CHECKER_FILE) << arguments;
    // start() takes the argument list by reference, so it sees the list after takeFirst() has
    // removed the program, whichever argument is evaluated first.
    process.start(command.takeFirst(), command);
    Result result;
    // Also false when the program could not be started. The limit of 60 seconds turns a program
    // that hangs, on a FIFO for instance, into a failed comparison.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        // The reason goes into err because check() compares that first, so it shows up in the
        // failure message.
        result.err = "did not finish normally: " + process.errorString().toUtf8();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString tst_CustomizationCheck::writeFile(const QString& name, const QByteArray& content)
{
    QFile file(m_dir->filePath(name));
    // QVERIFY would return without a value, which a function returning QString does not permit.
    // qFatal ends the whole test program instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qUtf8Printable(file.fileName()));
    return file.fileName();
}

void tst_CustomizationCheck::check_data()
{
    // The file is written as "file.xml" unless the document is null; "DIR" makes it a folder.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    // Expected standard error; FILE stands for the path given on the command line.
    QTest::addColumn<QByteArray>("err");

    // The item ID_A lies inside ID_B and is still listed, and ID_A is printed before ID_B although
    // it starts later: within a table the entries are ordered by name.
    QTest::newRow("clean file, all three tables")
        << QByteArray(
               "<qeltdoc>\n"
               "  <customize_item>\n"
               "    <conditions><item name=\"ID_OPERATOR\" value=\"Example\"/></conditions>\n"
               "    <results><item name=\"ID_B\" value=\"2\"><item name=\"ID_A\" value=\"1\"/>"
               "</item></results>\n"
               "  </customize_item>\n"
               "  <customize_Info>\n"
               "    <item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/3g\"/>\n"
               "  </customize_Info>\n"
               "</qeltdoc>\n")
        << 0
        << QByteArray("conditions\tID_OPERATOR\tExample\n"
                      "results\tID_A\t1\n"
                      "results\tID_B\t2\n"
                      "customize_Info\tID_3GWEBSITE\thttps://www.example.com/3g\n")
        << QByteArray();
    // The section is sound but not inside a qeltdoc element, so its item does not count. That is
    // no error.
    QTest::newRow("clean file without a root: nothing to print")
        << QByteArray(
               "<other><customize_Info><item name=\"a\" value=\"1\"/></customize_Info></other>")
        << 0 << QByteArray() << QByteArray();
    // The tab and line ends are written as character references because an XML reader turns raw
    // ones in an attribute into spaces. In the output they become two characters each, so a raw
    // tab still separates the three columns. The item without a name sorts first.
    QTest::newRow("tabs, line ends and backslashes stay on one line")
        << QByteArray("<qeltdoc><customize_Info><item name=\"t&#9;b\" value=\"x&#10;y&#13;\\z\"/>"
                      "<item value=\"nameless\"/></customize_Info></qeltdoc>")
        << 0 << QByteArray("customize_Info\t\tnameless\ncustomize_Info\tt\\tb\tx\\ny\\r\\\\z\n")
        << QByteArray();
    // The value attribute is absent, so the line ends with a tab and an empty column.
    QTest::newRow("UTF-16 file printed as UTF-8")
        << utf16le(QString::fromUtf8("<qeltdoc>\r\n<customize_Info><item name=\"\u010D\"/>"
                                     "</customize_Info></qeltdoc>"))
        << 0 << QByteArray("customize_Info\t\xC4\x8D\t\n") << QByteArray();

    QTest::newRow("malformed: tables read so far, then the error")
        << QByteArray("<qeltdoc>\n<customize_Info>\n<item name=\"a\" value=\"1\"/>\n</wrong>\n")
        << 1 << QByteArray("customize_Info\ta\t1\n")
        << QByteArray("customization-check: FILE:4:8: Opening and ending tag mismatch.\n");
    QTest::newRow("malformed at the top level")
        << QByteArray("<qeltdoc></qeltdoc>\n<qeltdoc/>") << 1 << QByteArray()
        << QByteArray("customization-check: FILE:2:10: Extra content at end of document.\n");
    // A QByteArray made from "" is empty but not null. check() therefore writes a file of no bytes
    // for this row, and no file for the row with a null document.
    QTest::newRow("empty file is malformed")
        << QByteArray("") << 1 << QByteArray()
        << QByteArray("customization-check: FILE:1:0: Premature end of document.\n");

    QTest::newRow("missing file") << QByteArray() << 2 << QByteArray()
                                  << QByteArray("customization-check: FILE: no such file\n");
    QTest::newRow("folder") << QByteArray("DIR") << 2 << QByteArray()
                            << QByteArray("customization-check: FILE: is a directory\n");
    QTest::newRow("FIFO") << QByteArray("FIFO") << 2 << QByteArray()
                          << QByteArray("customization-check: FILE: cannot be read: not a regular "
                                        "file\n");
}

void tst_CustomizationCheck::check()
{
    QFETCH(QByteArray, document);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    const QString name = QStringLiteral("file.xml");
    // Keeps the FIFO in place for both runs of the loop below.
    std::unique_ptr<FifoFile> fifo;
    if (document == "DIR")
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    else if (document == "FIFO")
        fifo = std::make_unique<FifoFile>(m_dir->filePath(name));
    else if (!document.isNull())
        writeFile(name, document);

    // Once by the name in the working folder, once by an absolute path elsewhere.
    for (const QString& path : { name, m_dir->filePath(name) }) {
        const Result result = run({ path });
        // The program must repeat the path as it was given, so the placeholder is replaced by the
        // short name in the first run and by the absolute path in the second. The error text is
        // compared first, as it explains a wrong exit code best.
        QCOMPARE(result.err, QByteArray(err).replace("FILE", path.toUtf8()));
        QCOMPARE(result.out, out);
        QCOMPARE(result.exitCode, exitCode);
    }
}

void tst_CustomizationCheck::missingArgument()
{
    const Result result = run({});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err, QByteArray("customization-check: usage: customization-check FILE\n"));
}

void tst_CustomizationCheck::unreadableFile()
{
    const QString path = writeFile(QStringLiteral("file.xml"), "<qeltdoc/>");
    // Takes away the read permission from everyone, the owner included. Root could read the file
    // regardless, which is why the command prefix in run() matters here.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));

    const Result result = run({ path });
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    // Just the start of the message is compared; the reason after it is left open.
    QVERIFY2(result.err.startsWith("customization-check: " + path.toUtf8() + ": cannot be read: "),
        result.err.constData());
}

// The moc file is included because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_CustomizationCheck)
#include "tst_CustomizationCheck.moc"
