// Reading a customization file with StandardConfigParse, against a bare QXmlStreamReader loop
// that only reads every token of the same file.

#include <QFile>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <map>

#include "CountedSection.h"
#include "CustomizationFile.h"
#include "PluginLibraryDir.h"
#include "StandardConfigParse.h"

namespace {

// Times StandardConfigParse and a plain token loop on the same generated XML at 1 MB and 10 MB.
// Each benchmark takes its document from the cache and writes it to a PluginLibraryDir before the
// loop, so neither generation nor writing is timed. Every iteration then starts afresh with a new
// parser or reader, and the cost of opening the file falls on both sides.
const QString RelativePath = QLatin1String(CustomizationFile::Path);

// An operator's file grown large: many customize_item groups whose conditions and results
// reuse a few hundred ids with values of their own, and the info section now and then.
QByteArray customizationFile(int size)
{
    // The size is checked only between groups, so the result runs over it by up to one group and
    // the closing tag.
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qeltdoc>\n";
    for (int group = 0; document.size() < size; ++group) {
        const QByteArray n = QByteArray::number(group);
        // Ids repeat every 200 groups while values do not: groups 0 and 200 both write ID_IMSI_0,
        // with the values 4600 and 460200.
        const QByteArray id = QByteArray::number(group % 200);
        document += "    <customize_item>\n"
                    "        <conditions>\n"
                    "            <item name=\"ID_IMSI_"
            + id + "\" value=\"460" + n
            + "\"/>\n"
              "            <item name=\"ID_NETWORK_"
            + id + "\" value=\"network " + n
            + "\"/>\n"
              "        </conditions>\n"
              "        <results>\n"
              "            <item name=\"ID_LOGO_"
            + id + "\" value=\"logos/operator" + n
            + ".png\">\n"
              "                <item name=\"ID_LOGO_SIZE_"
            + id
            + "\" value=\"120x80\"/>\n"
              "            </item>\n"
              "            <item name=\"ID_TITLE_"
            + id + "\" value=\"Operator " + n
            + " mobile broadband\"/>\n"
              "        </results>\n"
              "    </customize_item>\n";
        // Group 0 qualifies too, so ID_3GWEBSITE, which the parser benchmark asks for, is there
        // from the first group on.
        if (group % 50 == 0) {
            document += "    <customize_Info>\n"
                        "        <item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/3g/"
                + n
                + "\"/>\n"
                  "        <item name=\"ID_WEBONLINE\" value=\"https://shop.example.com/"
                + n
                + "\"/>\n"
                  "    </customize_Info>\n";
        }
    }
    return document + "</qeltdoc>\n";
}

// The document of each size, made once for the whole run.
const QByteArray& documentOf(int size)
{
    // A std::map keeps its elements in place on insertion, so a returned reference stays valid
    // when another size is added.
    static std::map<int, QByteArray> documents;
    QByteArray& document = documents[size];
    if (document.isEmpty())
        document = customizationFile(size);
    return document;
}

template <int FileSize>
void parseWithStandardConfigParse(benchmark::State& state)
{
    PluginLibraryDir library;
    // Without its first character the path is relative to the library folder; the bare reader
    // appends the whole path to library.path() instead.
    library.writeFile(RelativePath.mid(1), documentOf(FileSize));
    for (auto _ : state) {
        // Declared before the parser and so destroyed after it: the section spans the parser's
        // construction, lookup and destruction.
        const CountedSection counted;
        const StandardConfigParse parse(RelativePath);
        benchmark::DoNotOptimize(parse.getInfoValue(QStringLiteral("ID_3GWEBSITE")));
    }
    // Counts the nominal size, not the slightly longer document, in both benchmarks alike.
    state.SetBytesProcessed(state.iterations() * FileSize);
}

template <int FileSize>
void parseWithBareReader(benchmark::State& state)
{
    PluginLibraryDir library;
    library.writeFile(RelativePath.mid(1), documentOf(FileSize));
    const QString path = library.path() + RelativePath;
    for (auto _ : state) {
        const CountedSection counted;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&file);
        // atEnd() also turns true on a parse error, so malformed input ends the loop.
        while (!reader.atEnd())
            reader.readNext();
        benchmark::DoNotOptimize(reader.hasError());
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

} // namespace

const int OneMB = 1 << 20;
const int TenMB = 10 << 20;

// The names given here must match the pairs in bench/main.cpp, which look results up by them.
BENCHMARK(parseWithStandardConfigParse<OneMB>)
    ->Name("parse/1MB/StandardConfigParse")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(parseWithBareReader<OneMB>)
    ->Name("parse/1MB/QXmlStreamReader")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(parseWithStandardConfigParse<TenMB>)
    ->Name("parse/10MB/StandardConfigParse")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(parseWithBareReader<TenMB>)
    ->Name("parse/10MB/QXmlStreamReader")
    ->Unit(benchmark::kMillisecond);
