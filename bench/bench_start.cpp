// The host whole at real sizes: 100,000 contacts and 50,000 usage rows in its records and
// 10,000 messages on the simulated modem. The longest the event loop waits from the first frame
// until the SMS page lists every message with its sender's name, against one frame.

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "Host.h"
#include "Records.h"
#include "pages/sms/SmsPage.h"
#include "services/DialupService.h"
#include "window/MainWindow.h"

#include <ContactStore.h>
#include <Database.h>
#include <SimulatedBackend.h>
#include <SimulatedMessaging.h>
#include <UsageStore.h>

#include "UsageRows.h"

namespace {

constexpr int Contacts = 100000;
constexpr int Messages = 10000;
constexpr int UsageRows = 50000;

QString numberOf(int i)
{
    return QStringLiteral("+49170%1").arg(i, 7, 10, QLatin1Char('0'));
}

// The host's settings and records in folder while it lives, the process's own afterwards.
class InFolder {
public:
    explicit InFolder(const QTemporaryDir& folder)
        : m_data(qgetenv("XDG_DATA_HOME"))
        , m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    }
    ~InFolder()
    {
        restore("XDG_DATA_HOME", m_data);
        restore("XDG_CONFIG_HOME", m_config);
    }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QByteArray m_data;
    QByteArray m_config;
};

// A folder of the run's own with the records filled, once.
class FullRecords {
public:
    FullRecords()
    {
        const InFolder inFolder(m_folder);
        Database database;
        m_ready = database.open();
        if (!m_ready)
            return;
        ContactStore contacts(database);
        QVector<Contact> all;
        all.reserve(Contacts);
        for (int i = 0; i < Contacts; ++i) {
            Contact contact;
            contact.name = QStringLiteral("Person %1 Example").arg(i, 6, 10, QLatin1Char('0'));
            contact.numbers = QStringList { numberOf(i) };
            all.append(contact);
        }
        UsageStore usage(database);
        m_ready = contacts.addAll(all) && database.transact([&] {
            // An hour every three, over the years before now.
            const QDateTime first
                = QDateTime::currentDateTime().addSecs(-qint64(UsageRows) * 3 * 3600);
            for (int i = 0; i < UsageRows; ++i) {
                const UsageStore::Record row = usageRow(first, i, UsageStore::Simulated);
                if (usage.add(row) <= 0)
                    return false;
            }
            return true;
        });
    }

    bool isReady() const { return m_ready; }
    const QTemporaryDir& folder() const { return m_folder; }

private:
    QTemporaryDir m_folder;
    bool m_ready = false;
};

// A start: the window shown, the longest wait of a 10 ms timer beyond its interval from the
// first frame on, until every message is listed with its name.
double longestGapAfterFirstFrame(const FullRecords& records, benchmark::State& state)
{
    const InFolder inFolder(records.folder());
    HostOptions options;
    options.modem = QStringLiteral("simulated");
    options.language = QStringLiteral("en");
    Host host(options);
    if (!host.start()) {
        state.SkipWithError(qPrintable(host.errorString()));
        return 0;
    }
    SimulatedMessaging* messaging = host.dialup()->simulation()->simulatedMessaging();
    for (int i = 0; i < Messages; ++i)
        messaging->receive(
            numberOf(i * 7 % (Contacts + Contacts / 5)), QStringLiteral("Message %1").arg(i));
    const int listed = int(messaging->messages().size());

    QElapsedTimer sinceProbe;
    double longest = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceProbe.nsecsElapsed() / 1e9 - 0.010);
        sinceProbe.restart();
    });
    host.show();
    // Installed after the host's own watch, so that it sees the first paint first and the
    // probe runs before anything the host does after it.
    struct FirstPaint : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && painted)
                std::exchange(painted, nullptr)();
            return false;
        }
    } firstPaint;
    firstPaint.painted = [&] {
        QTimer::singleShot(0, &probe, [&] {
            sinceProbe.start();
            probe.start();
        });
    };
    host.window()->installEventFilter(&firstPaint);

    // Looked at, never built: the host builds its page when it sees fit.
    const auto done = [&] {
        auto* page = host.window()->findChild<SmsPage*>();
        auto* list = page ? page->findChild<QTreeView*>(QStringLiteral("messageList")) : nullptr;
        return probe.isActive() && list && list->model()->rowCount() == listed
            && host.records()->contacts()->readyIndex();
    };
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(5);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(120000);
    loop.exec();
    if (!giveUp.isActive())
        state.SkipWithError("the host did not list every message in time");
    // What the host started and the timer found still to do, for a few frames more.
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    return longest;
}

void startWithFullRecords(benchmark::State& state)
{
    static std::unique_ptr<FullRecords> records;
    if (!records) {
        records = std::make_unique<FullRecords>();
        qAddPostRoutine([] { records.reset(); });
    }
    if (!records->isReady()) {
        state.SkipWithError("the records could not be filled");
        return;
    }
    // Once untimed: the first start meets the file's pages cold.
    longestGapAfterFirstFrame(*records, state);
    for (auto _ : state)
        state.SetIterationTime(longestGapAfterFirstFrame(*records, state));
}

} // namespace

BENCHMARK(startWithFullRecords)
    ->Name("start/longest-gap-100k")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
