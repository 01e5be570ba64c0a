// Runs every benchmark, then prints one ratio line per pair.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CountedSection.h"
#include "IdleCost.h"
#include "RatioReporter.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

// The host connected on the simulated modem with its window out of sight, against the minimal
// Qt program idling beside it for the same stretch, both started at once: their CPU time from
// the start on, and the host's wake-ups once settled.
bool reportIdleCost(int seconds)
{
    // Two hosts, each in folders of its own: one for the CPU time, one traced for its wake-ups.
    QTemporaryDir measured;
    QTemporaryDir traced;
    const auto host = [](const QTemporaryDir& folder, bool trace) {
        const std::string path = folder.path().toStdString();
        return IdleCost::Program { { "dialharbor", "--modem", "simulated", "--connected",
                                       "--minimized", "--lang", "en" },
            { "QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + path + "/config",
                "XDG_DATA_HOME=" + path + "/data", "XDG_RUNTIME_DIR=" + path },
            trace };
    };
    const std::vector<IdleCost::Result> results = IdleCost::measure(
        { host(measured, false), host(traced, true), { { "bench_minimal_idle" }, {}, false } },
        std::min(5, seconds / 4), seconds);
    const IdleCost::Result& cost = results.at(0);
    const IdleCost::Result& wakeups = results.at(1);
    const IdleCost::Result& floor = results.at(2);
    std::printf("idle for %d s: dialharbor %.1f ms CPU (%.1f ms once settled), %.2f wake-ups/s; "
                "minimal Qt program %.1f ms CPU (%.1f ms once settled)\n",
        seconds, cost.cpuSeconds * 1000, cost.idleCpuSeconds * 1000, wakeups.wakeupsPerSecond,
        floor.cpuSeconds * 1000, floor.idleCpuSeconds * 1000);
    const double cpuGoal = 2;
    const double wakeupGoal = 1;
    if (!cost.ok || !wakeups.ok || !floor.ok || floor.cpuSeconds <= 0) {
        std::printf("ratio host-idle-cpu n/a (goal <= %g)\n", cpuGoal);
        std::printf("ratio host-idle-wakeups-per-second n/a (goal <= %g)\n", wakeupGoal);
        return false;
    }
    const double cpu = cost.cpuSeconds / floor.cpuSeconds;
    std::printf("ratio host-idle-cpu %.2f (goal <= %g)\n", cpu, cpuGoal);
    std::printf("ratio host-idle-wakeups-per-second %.2f (goal <= %g)\n", wakeups.wakeupsPerSecond,
        wakeupGoal);
    std::fflush(stdout);
    return cpu <= cpuGoal && wakeups.wakeupsPerSecond <= wakeupGoal;
}

} // namespace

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
        { "host-first-frame", "startup/dialharbor-screenshot", "startup/like-window", 1.15, 1.10 },
        // Information only: the host against the least window there is.
        { "host-first-frame-over-minimal-window", "startup/dialharbor-screenshot",
            "startup/minimal-window", 0 },
        // The mock's answers, in another process, are most of either side.
        { "sms-list-10k", "messages/sms-page-10k", "messages/List+GetAll-10k", 1.5,
            RatioReporter::Pair::NotCounted },
        { "sms-stall-10k", "messages/sms-page-10k-longest-gap", "messages/one-frame", 3,
            RatioReporter::Pair::NotCounted },
        { "sms-read-growth", "sizes/mark-read-10000", "sizes/mark-read-100", 1.5 },
        { "sms-names-10k", "sizes/names-10k-index", "sizes/names-10k-QHash", 3 },
        { "contacts-search-100k", "sizes/contacts-search-100k", "sizes/contains-100k", 2 },
        { "start-stall-100k", "start/longest-gap-100k", "messages/one-frame", 3,
            RatioReporter::Pair::NotCounted },
        { "usage-export-50k", "sizes/usage-export-50k", "sizes/usage-QTextStream-50k", 1.5 },
    };
    // For bench/count-instructions: the pairs with their goals for instructions (below 0: not
    // counted), and nothing run.
    if (argc == 2 && std::strcmp(argv[1], "--list-ratios") == 0) {
        for (const RatioReporter::Pair& pair : pairs) {
            std::printf("%s %s %s %g\n", pair.name.c_str(), pair.measured.c_str(),
                pair.floor.c_str(), pair.instructionGoal != 0 ? pair.instructionGoal : pair.goal);
        }
        return 0;
    }

    // --idle-seconds=N measures the idle cost over N seconds instead of the minute; 0 leaves it
    // out. Google Benchmark does not know it.
    int idleSeconds = 60;
    const char* const idleOption = "--idle-seconds=";
    std::vector<char*> given;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], idleOption, std::strlen(idleOption)) == 0)
            idleSeconds = std::atoi(argv[i] + std::strlen(idleOption));
        else
            given.push_back(argv[i]);
    }

    // Repetitions in random order, so that a pair's two halves see the same machine; the median
    // of each is what the ratio uses. Arguments given on the command line come after, and win.
    std::vector<char*> arguments { argv[0] };
    char repetitions[] = "--benchmark_repetitions=7";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.end(), { repetitions, interleaving, aggregates });
    arguments.insert(arguments.end(), given.begin(), given.end());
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
    const bool met = reporter.printRatios();
    const bool idleMet = idleSeconds <= 0 || reportIdleCost(idleSeconds);
    return met && idleMet ? 0 : 1;
}
