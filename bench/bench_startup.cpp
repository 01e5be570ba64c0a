// The whole host process to its first painted frame (screenshot mode), with the simulated modem,
// against the same kind of window built by hand (bench_like_window) and, for information, a
// minimal Qt program that shows one window with six buttons, each painted and grabbed the same
// way.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "ProgramStart.h"

#include <cstdlib>
#include <sys/wait.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A program of the build's bin/ folder, its arguments and what its environment adds.
struct Start {
    const char* program;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
};

std::vector<std::string> words(const char* text)
{
    std::vector<std::string> list;
    std::string word;
    for (const char* c = text; *c; ++c) {
        if (*c != ' ') {
            word += *c;
        } else if (!word.empty()) {
            list.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        list.push_back(word);
    return list;
}

// Runs the program to its end; true when it exits with 0. DIALHARBOR_BENCH_WRAPPER, when set,
// is put in front of the command line (bench/count-instructions runs each start under callgrind
// this way).
bool run(const Start& start)
{
    std::vector<std::string> prefix;
    if (const char* wrapper = std::getenv("DIALHARBOR_BENCH_WRAPPER"))
        prefix = words(wrapper);
    std::vector<std::string> command { start.program };
    command.insert(command.end(), start.arguments.begin(), start.arguments.end());
    const pid_t pid = startProgram(prefix, command, start.environment);
    if (pid < 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The host reads and writes its settings and records in folders of its own for the run; its
// first start there, untimed, creates them, and the timed ones start as on any later day.
void startHost(benchmark::State& state, std::vector<std::string> arguments,
    std::vector<std::string> environment)
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString();
    environment.push_back("XDG_CONFIG_HOME=" + path + "/config");
    environment.push_back("XDG_DATA_HOME=" + path + "/data");
    arguments.insert(arguments.begin(), { "--screenshot", path + "/frame.png" });
    const Start start { "dialharbor", arguments, environment };
    if (!run(start)) {
        state.SkipWithError("dialharbor failed");
        return;
    }
    for (auto _ : state) {
        if (!run(start)) {
            state.SkipWithError("dialharbor failed");
            break;
        }
    }
}

void hostScreenshot(benchmark::State& state)
{
    startHost(state, {}, {});
}

// A program of the build that takes the picture's file name as its one argument.
void startFloor(benchmark::State& state, const char* program)
{
    QTemporaryDir folder;
    const Start start { program, { folder.path().toStdString() + "/frame.png" }, {} };
    for (auto _ : state) {
        if (!run(start)) {
            state.SkipWithError((std::string(program) + " failed").c_str());
            break;
        }
    }
}

void minimalWindow(benchmark::State& state)
{
    startFloor(state, "bench_minimal_window");
}

void likeWindow(benchmark::State& state)
{
    startFloor(state, "bench_like_window");
}

// Few starts per repetition and many repetitions: in random order, the repetitions of the host
// and of the floor alternate closely, so that a slow spell of the machine meets both sides
// alike instead of one side's whole share. Under bench/count-instructions, where each start
// runs under callgrind and takes seconds, ten starts in one repetition.
void asStartup(benchmark::internal::Benchmark* startup)
{
    const bool counted = std::getenv("DIALHARBOR_BENCH_WRAPPER") != nullptr;
    startup->Repetitions(counted ? 1 : 25)
        ->Iterations(counted ? 10 : 3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(hostScreenshot)->Name("startup/dialharbor-screenshot")->Apply(asStartup);
BENCHMARK(minimalWindow)->Name("startup/minimal-window")->Apply(asStartup);
BENCHMARK(likeWindow)->Name("startup/like-window")->Apply(asStartup);
