#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Google Benchmark's console output, and afterwards one line per pair of benchmarks:
// "ratio NAME VALUE (goal <= GOAL)", the project's time over the floor's ("(information)" in place
// of a goal for the pairs that have none).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string name;
        std::string measured;
        std::string floor;
        double goal; // 0: information, printed without a goal and never missed
        // bench/count-instructions' goal for the counts, where it is not goal; NotCounted for
        // the pairs of waits, whose floor is a time and whose cost is another process's.
        double instructionGoal = 0;
        static constexpr double NotCounted = -1;
    };

    explicit RatioReporter(std::vector<Pair> pairs);

    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints the ratio lines; false when a ratio misses its goal or a benchmark gave no time.
    bool printRatios() const;

private:
    std::vector<Pair> m_pairs;
    // Real time per iteration by benchmark name: the median when there were repetitions.
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMedian;
};
