/*
 * Passes benchmark results on to the console reporter while keeping one time per benchmark name,
 * then turns those times into ratios checked against goals. ReportRuns collects as results arrive,
 * so printRatios belongs after the whole run. Its result tells the caller whether the goals were
 * met.
 */
#include "RatioReporter.h"

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

std::string formatted(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

RatioReporter::RatioReporter(std::vector<Pair> pairs)
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular)
    , m_pairs(std::move(pairs))
{
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        // function_name leaves out suffixes such as /manual_time, which the pairs' names do not
        // have.
        const std::string name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // A median, once there is one, wins over single repetitions.
        if (median) {
            m_times[name] = run.GetAdjustedRealTime();
            m_fromMedian[name] = true;
        } else if (run.run_type == Run::RT_Iteration && !m_fromMedian[name]) {
            m_times[name] = run.GetAdjustedRealTime();
        }
    }
}

bool RatioReporter::printRatios() const
{
    // Nothing ran, as when only listing the benchmarks.
    if (m_times.empty())
        return true;
    bool allMet = true;
    std::fflush(stdout);
    for (const Pair& pair : m_pairs) {
        const auto measured = m_times.find(pair.measured);
        const auto floor = m_times.find(pair.floor);
        const bool information = pair.goal <= 0;
        const std::string goal
            = information ? std::string("information") : "goal <= " + formatted(pair.goal);
        // A missing time or a floor of zero gives no ratio to compute; that fails a pair with a
        // goal but not an information one.
        if (measured == m_times.end() || floor == m_times.end() || floor->second <= 0) {
            std::printf("ratio %s n/a (%s)\n", pair.name.c_str(), goal.c_str());
            allMet = allMet && information;
            continue;
        }
        // Adjusted times are in each benchmark's own unit, so both halves of a pair must share
        // one. With 12 over 10 the ratio is 1.20, which meets a goal of 1.25.
        const double ratio = measured->second / floor->second;
        std::printf("ratio %s %.2f (%s)\n", pair.name.c_str(), ratio, goal.c_str());
        allMet = allMet && (information || ratio <= pair.goal);
    }
    std::fflush(stdout);
    return allMet;
}
