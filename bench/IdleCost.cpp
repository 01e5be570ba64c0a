/*
 * Starts a batch of programs, lets them settle together, and derives each one's CPU use from /proc
 * readings and its wake-ups from an attached strace. The figures depend on the order in measure:
 * first reading, then tracer, then the idle stretch, then the last readings of all programs before
 * a tracer or program is stopped. The children are reaped here too, and the results keep the order
 * of programs.
 */
#include "IdleCost.h"

#include "ProgramStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// strace counting the waits for events of every thread of pid into file.
pid_t spawnTracer(pid_t pid, const QString& file)
{
    pid_t tracer = 0;
    std::vector<std::string> command { "strace", "-f", "-qq", "-c", "-e",
        "trace=poll,ppoll,select,pselect6,epoll_wait,epoll_pwait", "-o", file.toStdString(), "-p",
        std::to_string(pid) };
    std::vector<char*> argv;
    // The pointers reach into command's strings, so command must stay unchanged until the spawn
    // has returned.
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&tracer, "strace", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Attached before the stretch begins.
    usleep(300000);
    return spawned == 0 ? tracer : -1;
}

// The calls of strace's summary, or -1 when it wrote none.
long countedCalls(const QString& file)
{
    QFile summary(file);
    if (!summary.open(QIODevice::ReadOnly))
        return -1;
    // The total line holds the calls in its fourth column: "100.00 0.000120 4 30 total" gives 30.
    // A summary without that line counts as no waits, hence 0 rather than -1.
    for (const QByteArray& line : summary.readAll().split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() >= 4 && columns.constLast() == "total")
            return columns.at(3).toLong();
    }
    return 0;
}

bool running(pid_t pid)
{
    int status = 0;
    // With WNOHANG, waitpid gives 0 only while the child still runs; one that has ended is reaped
    // by this very call.
    return waitpid(pid, &status, WNOHANG) == 0;
}

} // namespace

unsigned long long IdleCost::cpu(int pid)
{
    unsigned long long total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        // The first field is the thread's time on a CPU; a thread gone since the listing fails to
        // open and adds nothing.
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readAll().split(' ').value(0).toULongLong();
    }
    return total;
}

std::vector<IdleCost::Result> IdleCost::measure(
    const std::vector<Program>& programs, int settleSeconds, int seconds)
{
    QTemporaryDir folder;
    std::vector<pid_t> pids;
    for (const Program& program : programs)
        pids.push_back(startProgram({}, program.command, program.environment));
    sleep(unsigned(settleSeconds));
    std::vector<unsigned long long> first;
    std::vector<pid_t> tracers;
    std::vector<QString> counts;
    for (size_t i = 0; i < pids.size(); ++i) {
        first.push_back(pids[i] > 0 ? cpu(pids[i]) : 0);
        counts.push_back(folder.filePath(QStringLiteral("waits-%1").arg(i)));
        tracers.push_back(
            pids[i] > 0 && programs[i].traced ? spawnTracer(pids[i], counts.back()) : -1);
    }
    // With settleSeconds 5 and seconds 65 the counted stretch is 60 seconds, and 30 waits come to
    // 0.5 wake-ups a second; seconds must exceed settleSeconds.
    const int counted = seconds - settleSeconds;
    sleep(unsigned(counted));
    std::vector<Result> results;
    for (size_t i = 0; i < pids.size(); ++i) {
        Result result;
        result.ok = pids[i] > 0 && running(pids[i]);
        if (result.ok) {
            const unsigned long long last = cpu(pids[i]);
            result.cpuSeconds = double(last) / 1e9;
            result.idleCpuSeconds = double(last - first[i]) / 1e9;
        }
        results.push_back(result);
    }
    // Stopped only now, as waiting for one strace to finish would lengthen the stretch of the
    // programs read after it.
    for (size_t i = 0; i < pids.size(); ++i) {
        if (tracers[i] > 0) {
            // strace detaches and writes its count on SIGINT.
            kill(tracers[i], SIGINT);
            int status = 0;
            waitpid(tracers[i], &status, 0);
            const long waits = countedCalls(counts[i]);
            if (waits < 0)
                results[i].ok = false;
            else
                results[i].wakeupsPerSecond = double(waits) / counted;
        }
        if (pids[i] > 0) {
            kill(pids[i], SIGTERM);
            int status = 0;
            waitpid(pids[i], &status, 0);
        }
    }
    return results;
}
