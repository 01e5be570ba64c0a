// The whole host process to its first painted frame (screenshot mode), against a minimal Qt
// program that shows one window with six buttons and grabs it the same way.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program of the build's bin/ folder to its end; true when it exits with 0.
bool run(const char* program, const std::string& screenshot, bool hostOptions)
{
    const std::string path = QCoreApplication::applicationDirPath().toStdString() + "/" + program;
    std::vector<std::string> arguments { path };
    if (hostOptions)
        arguments.push_back("--screenshot");
    arguments.push_back(screenshot);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Qt's start-up notes would interleave with the benchmark's table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startProgram(benchmark::State& state, const char* program, bool hostOptions)
{
    QTemporaryDir folder;
    const std::string screenshot = folder.filePath(QStringLiteral("frame.png")).toStdString();
    for (auto _ : state) {
        if (!run(program, screenshot, hostOptions)) {
            state.SkipWithError((std::string(program) + " failed").c_str());
            break;
        }
    }
}

void hostScreenshot(benchmark::State& state)
{
    startProgram(state, "dialharbor", true);
}

void minimalWindow(benchmark::State& state)
{
    startProgram(state, "bench_minimal_window", false);
}

} // namespace

BENCHMARK(hostScreenshot)
    ->Name("startup/dialharbor-screenshot")
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(minimalWindow)
    ->Name("startup/minimal-window")
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
