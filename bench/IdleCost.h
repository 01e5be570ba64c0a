#pragma once

#include <string>
#include <vector>

// What a program costs in the first stretch of its life, sitting idle after its start: the CPU
// time of all its threads from the start on (from /proc), and the times its event loops woke up
// once it has settled (the waits for events that returned, counted by strace attached to it).
// The waits that the disk makes it do, as SQLite syncing its file, are no wake-ups of its own.
class IdleCost {
public:
    struct Result {
        bool ok = false;
        // From the start to the end of the stretch.
        double cpuSeconds = 0;
        // Of those, after settling.
        double idleCpuSeconds = 0;
        double wakeupsPerSecond = 0;
    };

    struct Program {
        // A program of the build's bin/ folder with its arguments.
        std::vector<std::string> command;
        // What its environment adds.
        std::vector<std::string> environment;
        // Its wake-ups are counted; the tracing costs it CPU time, which is then not measured.
        bool traced = false;
    };

    // Starts every program at once and measures each for seconds, its wake-ups after
    // settleSeconds; false in ok for one that could not be started or ended early.
    static std::vector<Result> measure(
        const std::vector<Program>& programs, int settleSeconds, int seconds);

    // Nanoseconds on a CPU, all threads together.
    static unsigned long long cpu(int pid);
};
