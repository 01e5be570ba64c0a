// Runs every benchmark, then prints one ratio line per pair.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "CountedSection.h"
#include "RatioReporter.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The plugin's traces would go to the terminal; a host sends them to its log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);

    const std::vector<RatioReporter::Pair> pairs {
        { "parse-1MB", "parse/1MB/StandardConfigParse", "parse/1MB/QXmlStreamReader", 1.1 },
        { "parse-10MB", "parse/10MB/StandardConfigParse", "parse/10MB/QXmlStreamReader", 1.1 },
        { "parse-10MB-over-1MB", "parse/10MB/StandardConfigParse", "parse/1MB/StandardConfigParse",
            11 },
        { "init-show", "panel/Init+ShowWindow", "panel/widgets-by-hand", 1.25 },
        { "language-change", "panel/Notify(1024)", "panel/translate+setText-by-hand", 1.25 },
        // Information only: the bare setText calls, which no language change can come down to.
        { "language-change-over-setText", "panel/Notify(1024)", "panel/setText-by-hand", 0 },
        { "host-first-frame", "startup/dialharbor-screenshot", "startup/minimal-window", 1.25 },
        { "sms-list-10k", "messages/sms-page-10k", "messages/List+GetAll-10k", 1.5 },
        { "sms-stall-10k", "messages/sms-page-10k-longest-gap", "messages/one-frame", 3 },
        { "sms-read-growth", "sizes/mark-read-10000", "sizes/mark-read-100", 1.5 },
        { "sms-names-10k", "sizes/names-10k-index", "sizes/names-10k-QHash", 3 },
        { "contacts-search-100k", "sizes/contacts-search-100k", "sizes/contains-100k", 2 },
        { "usage-export-50k", "sizes/usage-export-50k", "sizes/usage-QTextStream-50k", 1.5 },
        { "host-first-frame-silent-system-bus", "startup/dialharbor-screenshot-silent-system-bus",
            "startup/minimal-window", 1.25 },
    };
    // For bench/count-instructions: the pairs, and nothing run.
    if (argc == 2 && std::strcmp(argv[1], "--list-ratios") == 0) {
        for (const RatioReporter::Pair& pair : pairs) {
            std::printf("%s %s %s %g\n", pair.name.c_str(), pair.measured.c_str(),
                pair.floor.c_str(), pair.goal);
        }
        return 0;
    }

    // Repetitions in random order, so that a pair's two halves see the same machine; the median
    // of each is what the ratio uses. Arguments given on the command line come after, and win.
    std::vector<char*> arguments { argv[0] };
    char repetitions[] = "--benchmark_repetitions=7";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.end(), { repetitions, interleaving, aggregates });
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    RatioReporter reporter(pairs);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // For bench/count-instructions, which divides callgrind's total by it.
    if (CountedSection::counting())
        std::fprintf(stderr, "counted sections %llu\n", CountedSection::entered());
    return reporter.printRatios() ? 0 : 1;
}
