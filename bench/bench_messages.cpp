// 10,000 messages on the modem, ModemManager played by python-dbusmock on a private bus with
// the bus's default limits: the SMS page from the modem's appearance to every message listed
// with its sender's name (1,000 contacts), against the same List and GetAll calls answered and
// parsed with no page; and the longest the event loop waited meanwhile, against one frame.

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQueue>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>

#include <ActiveModem.h>
#include <BusNames.h>
#include <ContactStore.h>
#include <DBusCall.h>
#include <DBusRead.h>
#include <Database.h>
#include <MockBus.h>
#include <MockMessaging.h>
#include <SystemBackend.h>
#include <SystemMessaging.h>
#include <pages/sms/SmsPage.h>

namespace {

constexpr int Messages = 10000;
constexpr int Contacts = 1000;
// What a 60 Hz screen gives a frame, in seconds.
constexpr double OneFrame = 1.0 / 60.0;

// The bus, the mocked modem with its messages, and the phonebook: one for the whole run.
class MessagesOnTheBus {
public:
    MessagesOnTheBus()
    {
        // The bus is reached through its own connection; this process's system bus stays.
        const QByteArray previous = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        const bool hadPrevious = qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS");
        m_bus = std::make_unique<MockBus>();
        if (hadPrevious)
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", previous);
        else
            qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        MockMessaging messaging(*m_bus);
        m_ready = m_bus->error().isEmpty() && m_bus->start(MockBus::Service::ModemManager)
            && m_bus->start(MockBus::Service::NetworkManager)
            && m_bus->addModem(QStringLiteral("Harbor Mobile"), 75) && messaging.install()
            && messaging.fill(Messages) && m_database.open(m_folder.filePath("records.sqlite"));
        if (!m_ready)
            return;
        m_contacts = std::make_unique<ContactStore>(m_database);
        QVector<Contact> contacts;
        for (int i = 0; i < Contacts; ++i) {
            Contact contact;
            contact.name = QStringLiteral("Person %1").arg(i);
            // Every tenth sender is in the phonebook, in the national form.
            contact.numbers
                = QStringList { QStringLiteral("0170%1").arg(i * 10, 7, 10, QLatin1Char('0')) };
            contacts.append(contact);
        }
        m_ready = m_contacts->addAll(contacts);
    }

    bool isReady() const { return m_ready; }
    QDBusConnection connection() const { return m_bus->connection(); }
    ContactStore* contacts() const { return m_contacts.get(); }

private:
    std::unique_ptr<MockBus> m_bus;
    QTemporaryDir m_folder;
    Database m_database;
    std::unique_ptr<ContactStore> m_contacts;
    bool m_ready = false;
};

MessagesOnTheBus* messagesOnTheBus(benchmark::State& state)
{
    static std::unique_ptr<MessagesOnTheBus> bus;
    if (!bus) {
        bus = std::make_unique<MessagesOnTheBus>();
        // Ended while the application, which its processes need, is still there.
        qAddPostRoutine([] { bus.reset(); });
    }
    if (!bus->isReady()) {
        state.SkipWithError("the private bus with the mocked modem did not come up");
        return nullptr;
    }
    return bus.get();
}

// Runs the event loop until done() holds, timing it and the longest wait between two turns of
// a 10 ms timer beyond its 10 ms.
struct Load {
    double seconds = 0;
    double longestGap = 0;
};

template <typename Done>
Load runUntil(QObject* watched, const char* signal, Done done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    QElapsedTimer sinceProbe;
    Load load;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        load.longestGap = std::max(load.longestGap, sinceProbe.nsecsElapsed() / 1e9 - 0.010);
        sinceProbe.restart();
    });
    QMetaObject::Connection check = QObject::connect(watched, signal, &loop, SLOT(quit()));
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    clock.start();
    sinceProbe.start();
    probe.start();
    giveUp.start(120000);
    while (!done() && giveUp.isActive())
        loop.exec();
    QObject::disconnect(check);
    load.seconds = clock.nsecsElapsed() / 1e9;
    return load;
}

// The page's whole path: the backend finds the modem, lists its messages, and the page shows
// each with its sender's name; timed from the modem's appearance, as the floor's first call.
Load listOnThePage(MessagesOnTheBus& bus, benchmark::State& state)
{
    ActiveModem dialup;
    SmsPage page(&dialup, bus.contacts());
    page.resize(800, 600);
    page.show();
    auto* list = page.findChild<QTreeView*>(QStringLiteral("messageList"));
    QCoreApplication::processEvents();
    QElapsedTimer sinceStart;
    double appeared = 0;
    sinceStart.start();
    auto backend = std::make_unique<SystemBackend>(bus.connection());
    // The messaging follows the modem as soon as the backend has read it.
    Messaging* messaging = backend->messaging();
    QObject::connect(messaging, &Messaging::changed, [&] {
        if (appeared == 0 && messaging->isAvailable())
            appeared = sinceStart.nsecsElapsed() / 1e9;
    });
    dialup.setBackend(backend.get());
    QAbstractItemModel* model = list->model();
    Load load = runUntil(model, SIGNAL(rowsInserted(QModelIndex, int, int)),
        [model] { return model->rowCount() >= Messages; });
    load.seconds = sinceStart.nsecsElapsed() / 1e9 - appeared;
    if (model->rowCount() != Messages)
        state.SkipWithError("the page did not list every message");
    dialup.setBackend(nullptr);
    return load;
}

// Times the load, or tells its longest wait as its time.
template <double Load::*Figure>
void smsPage(benchmark::State& state)
{
    MessagesOnTheBus* bus = messagesOnTheBus(state);
    if (!bus)
        return;
    // Once untimed: the first listing meets the service's caches cold.
    listOnThePage(*bus, state);
    for (auto _ : state)
        state.SetIterationTime(listOnThePage(*bus, state).*Figure);
}

// The floor: List, then GetAll of every message, as many out at once as the page has, each
// answer parsed into its properties.
class BareListing : public QObject {
    Q_OBJECT

public:
    explicit BareListing(const QDBusConnection& bus)
        : m_bus(bus)
    {
        DBusCall::send(m_bus,
            DBusCall::method(BusNames::ModemManager, MockBus::ModemPath,
                BusNames::MessagingInterface, QStringLiteral("List")),
            DBusCall::QuickTimeout, this, [this](const QDBusMessage& reply) {
                const auto paths = qdbus_cast<QList<QDBusObjectPath>>(
                    reply.arguments().value(0).value<QDBusArgument>());
                for (const QDBusObjectPath& path : paths)
                    m_waiting.enqueue(path.path());
                next();
            });
    }

    int parsed() const { return m_parsed; }

signals:
    void progressed();

private:
    void next()
    {
        while (m_out < 64 && !m_waiting.isEmpty()) {
            ++m_out;
            DBusCall::send(m_bus,
                DBusCall::method(BusNames::ModemManager, m_waiting.dequeue(),
                    BusNames::PropertiesInterface, QStringLiteral("GetAll"),
                    { BusNames::SmsInterface }),
                DBusCall::QuickTimeout, this, [this](const QDBusMessage& reply) {
                    --m_out;
                    if (DBusRead::argument<QVariantMap>(reply))
                        ++m_parsed;
                    next();
                    emit progressed();
                });
        }
    }

    QDBusConnection m_bus;
    QQueue<QString> m_waiting;
    int m_out = 0;
    int m_parsed = 0;
};

void bareListing(benchmark::State& state)
{
    MessagesOnTheBus* bus = messagesOnTheBus(state);
    if (!bus)
        return;
    const auto listAll = [bus] {
        BareListing listing(bus->connection());
        const Load load = runUntil(
            &listing, SIGNAL(progressed()), [&listing] { return listing.parsed() >= Messages; });
        return std::make_pair(load, listing.parsed());
    };
    listAll();
    for (auto _ : state) {
        const auto [load, parsed] = listAll();
        if (parsed != Messages)
            state.SkipWithError("not every message was read");
        state.SetIterationTime(load.seconds);
    }
}

void oneFrame(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(OneFrame);
}

void asLoad(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_TEMPLATE(smsPage, &Load::seconds)->Name("messages/sms-page-10k")->Apply(asLoad);
BENCHMARK(bareListing)->Name("messages/List+GetAll-10k")->Apply(asLoad);
BENCHMARK_TEMPLATE(smsPage, &Load::longestGap)
    ->Name("messages/sms-page-10k-longest-gap")
    ->Apply(asLoad);
BENCHMARK(oneFrame)->Name("messages/one-frame")->Apply(asLoad);

#include "bench_messages.moc"
