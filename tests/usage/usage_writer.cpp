// usage_writer FILE: records a simulated connection into the usage store in FILE, writing every
// few milliseconds and printing what each write put into the row, until it is killed.
#include <ActiveModem.h>
#include <Database.h>
#include <SimulatedBackend.h>
#include <UsageRecorder.h>
#include <UsageStore.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Database database;
    if (!database.open(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(database.errorString()));
        return 1;
    }
    UsageStore store(database);
    ActiveModem dialup;
    dialup.simulation()->setTrafficInterval(3);
    UsageRecorder recorder(store, &dialup);
    recorder.setInterval(15);
    QObject::connect(&recorder, &UsageRecorder::recorded, [&store] {
        std::printf("%lld\n", static_cast<long long>(store.records().constLast().received));
        std::fflush(stdout);
    });
    dialup.simulation()->connectNow();
    return app.exec();
}
