#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The manual page and --help list the same options with the same values: both are made from
// one table, and this holds them to it.
class tst_ManualPage : public QObject {
    Q_OBJECT

private slots:
    void listsTheOptionsOfHelp();
};

namespace {

// "-h, --help" or "--lang <language>" (with the value in brackets or not) as "-h --help" or
// "--lang=language".
QString signature(const QString& names)
{
    static const QRegularExpression option(QStringLiteral("(?:^|[ ,])(--?[a-z][a-z-]*)"));
    static const QRegularExpression value(
        QStringLiteral("^--?[a-z-]+(?:, --?[a-z-]+)* <?(\\w+)>?$"));
    QStringList parts;
    QRegularExpressionMatchIterator matches = option.globalMatch(names);
    while (matches.hasNext())
        parts << matches.next().captured(1);
    const QRegularExpressionMatch valueMatch = value.match(names);
    return parts.join(QLatin1Char(' '))
        + (valueMatch.hasMatch() ? QLatin1Char('=') + valueMatch.captured(1) : QString());
}

} // namespace

void tst_ManualPage::listsTheOptionsOfHelp()
{
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(DIALHARBOR_EXECUTABLE), { QStringLiteral("--help") });
    QVERIFY(host.waitForFinished(30000));
    QCOMPARE(host.exitCode(), 0);
    QStringList helpOptions;
    // "  --lang <language>     Start in <language>: en, de, fr."
    static const QRegularExpression helpLine(
        QStringLiteral("^  (-\\S.*?)(?:  +\\S.*)?$"), QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator lines
        = helpLine.globalMatch(QString::fromUtf8(host.readAllStandardOutput()));
    while (lines.hasNext())
        helpOptions << signature(lines.next().captured(1));

    QFile page(QStringLiteral(MANUAL_PAGE));
    QVERIFY(page.open(QIODevice::ReadOnly | QIODevice::Text));
    // ".TP", then "\fB\-\-lang\fR \fIlanguage\fR": the tagged paragraphs of the OPTIONS section.
    const QString text = QString::fromUtf8(page.readAll());
    const int options = text.indexOf(QLatin1String("\n.SH OPTIONS\n"));
    QVERIFY(options >= 0);
    const int nextSection = text.indexOf(QLatin1String("\n.SH "), options + 1);
    QStringList pageOptions;
    static const QRegularExpression taggedLine(
        QStringLiteral("^\\.TP\\n(.*)$"), QRegularExpression::MultilineOption);
    lines = taggedLine.globalMatch(text.mid(options, nextSection - options));
    while (lines.hasNext()) {
        QString names = lines.next().captured(1);
        names.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
        names.replace(QLatin1String("\\-"), QLatin1String("-"));
        pageOptions << signature(names);
    }

    QVERIFY(helpOptions.size() > 5);
    QVERIFY(helpOptions.contains(QLatin1String("--lang=language")));
    QCOMPARE(pageOptions, helpOptions);
}

QTEST_MAIN(tst_ManualPage)
#include "tst_ManualPage.moc"
