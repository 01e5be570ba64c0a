// The host at real sizes, each against the bare work it cannot do without: marking a message
// read among 10,000 against among 100, the senders' names of 10,000 messages from 100,000
// contacts against a QHash, a narrowing keystroke in 100,000 contacts against
// QString::contains over their names, and the CSV export of 50,000 usage rows against the same
// fields written from memory.

#include <QBuffer>
#include <QHash>
#include <QListView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <memory>

#include "CountedSection.h"
#include "UsageRows.h"

#include <ActiveModem.h>
#include <ContactIndex.h>
#include <Database.h>
#include <Messaging.h>
#include <PhoneNumber.h>
#include <SimulatedBackend.h>
#include <SimulatedMessaging.h>
#include <UsageStore.h>
#include <pages/phonebook/ContactListModel.h>
#include <pages/sms/SmsPage.h>

namespace {

// Sets the host's messaging, contact search and usage export beside plain Qt code doing the
// comparable minimum. The helpers here derive numbers, contacts and usage rows from a counter, so
// both halves of a pair work on the same data. Each benchmark builds its data before the loop and
// puts only the measured step in a CountedSection. Where a view is involved, the events are
// processed inside the loop, so that work posted to the event loop is timed as well. Numbers are
// zero-padded to seven digits: 42 gives +491700000042.
QString numberOf(int i)
{
    return QStringLiteral("+49170%1").arg(i, 7, 10, QLatin1Char('0'));
}

// Contacts named as people are, in the phonebook's order, each with a mobile number.
QVector<Contact> manyContacts(int count)
{
    QVector<Contact> contacts;
    contacts.reserve(count);
    for (int i = 0; i < count; ++i) {
        Contact contact;
        contact.id = i + 1;
        // Six padded digits make the text order equal the numeric order for counts up to a
        // million.
        contact.name = QStringLiteral("Person %1 Example").arg(i, 6, 10, QLatin1Char('0'));
        contact.numbers = QStringList { numberOf(i) };
        contacts.append(contact);
    }
    return contacts;
}

// The SMS page on the simulated modem with count messages listed, and as many more unread
// ones as there will be iterations to mark.
void markOneRead(benchmark::State& state)
{
    const int listed = int(state.range(0));
    // Declared before the page, which is given its address, so that it outlives the page.
    ActiveModem dialup;
    SimulatedMessaging* messaging = dialup.simulation()->simulatedMessaging();
    SmsPage page(&dialup, nullptr);
    page.show();
    // Fixed by Iterations(200) at registration. Each iteration uses up one unread message, so this
    // many must be left unread.
    const int marks = int(state.max_iterations);
    for (int i = 0; i < listed + marks; ++i)
        messaging->receive(numberOf(i), QStringLiteral("Message %1").arg(i));
    QStringList unread;
    for (const Messaging::Message& message : messaging->messages()) {
        if (message.incoming && !message.read)
            unread.append(message.id);
    }
    // Marks all but the first 200 unread ids as read. With 10,000 listed, 10,200 arrive and 200
    // stay unread for the loop.
    messaging->markRead(unread.mid(marks));
    // Works off the events left by the setup, which would otherwise be charged to the first
    // iteration.
    QCoreApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        const CountedSection counted;
        messaging->markRead(unread.at(next++));
        QCoreApplication::processEvents();
    }
}

void namesFromTheIndex(benchmark::State& state)
{
    const ContactIndex index(manyContacts(100000));
    QStringList numbers;
    // Steps of 7 spread the lookups over the contacts: the last number is that of 9999 * 7 =
    // 69993. The QHash benchmark uses the same sequence.
    for (int i = 0; i < 10000; ++i)
        numbers.append(numberOf(i * 7 % 120000));
    for (auto _ : state) {
        const CountedSection counted;
        int named = 0;
        for (const QString& number : numbers)
            named += int(!index.nameForNumber(number).isEmpty());
        benchmark::DoNotOptimize(named);
    }
}

void namesFromAHash(benchmark::State& state)
{
    QHash<QString, QString> names;
    // Keys are normalized here and the wanted numbers below, both before the loop, so that the
    // loop is left with bare hash lookups. The index gets its numbers as they are written.
    for (const Contact& contact : manyContacts(100000))
        names.insert(PhoneNumber::normalized(contact.numbers.constFirst()), contact.name);
    QStringList numbers;
    for (int i = 0; i < 10000; ++i)
        numbers.append(PhoneNumber::normalized(numberOf(i * 7 % 120000)));
    for (auto _ : state) {
        const CountedSection counted;
        // value() returns an empty string for a number that is not in the hash, so only names
        // found are counted.
        int named = 0;
        for (const QString& number : numbers)
            named += int(!names.value(number).isEmpty());
        benchmark::DoNotOptimize(named);
    }
}

// "Person 0123" narrowed to "Person 01234", as the user types the next digit, the list shown.
void searchInThePhonebook(benchmark::State& state)
{
    // Built once and shared with the model, so that building the index is not part of the search
    // time.
    const auto index = std::make_shared<const ContactIndex>(manyContacts(100000));
    ContactListModel model;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(300, 600);
    view.show();
    model.show(index, QStringLiteral("Person 0123"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const CountedSection counted;
        model.show(index, QStringLiteral("Person 01234"));
        QCoreApplication::processEvents();
    }
}

void containsInMemory(benchmark::State& state)
{
    QStringList names;
    for (const Contact& contact : manyContacts(100000))
        names.append(contact.name);
    // Matches the ten names from Person 012340 to Person 012349, though every iteration still
    // looks through all 100,000.
    const QString wanted = QStringLiteral("Person 01234");
    for (auto _ : state) {
        const CountedSection counted;
        QVector<int> found;
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).contains(wanted, Qt::CaseInsensitive))
                found.append(i);
        }
        benchmark::DoNotOptimize(found.data());
    }
}

// 50,000 rows from 2020 on.
UsageStore::Record usageRow(int i)
{
    // A fixed local start time and the counter are the only inputs, so the export and its
    // counterpart ask for the same rows.
    return usageRow(QDateTime(QDate(2020, 1, 1), QTime(8, 0)), i, UsageStore::System);
}

constexpr int UsageRows = 50000;

void exportUsage(benchmark::State& state)
{
    // Declared before the database, so that the folder is removed only after the database object
    // is gone.
    QTemporaryDir folder;
    Database database;
    if (!database.open(folder.filePath(QStringLiteral("usage.sqlite")))) {
        state.SkipWithError("the database did not open");
        return;
    }
    UsageStore store(database);
    // One transaction around all 50,000 rows; with SQLite a commit for each row would make the
    // setup far slower.
    database.transact([&] {
        for (int i = 0; i < UsageRows; ++i)
            store.add(usageRow(i));
        return true;
    });
    for (auto _ : state) {
        const CountedSection counted;
        // A new buffer each time, so that every export starts from empty output.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        store.exportCsv(&buffer);
        benchmark::DoNotOptimize(buffer.data().data());
    }
}

void writeUsageFromMemory(benchmark::State& state)
{
    QVector<UsageStore::Record> rows;
    for (int i = 0; i < UsageRows; ++i) {
        rows.append(usageRow(i));
        // timeText expects UTC. Converting here keeps this step out of the timed loop.
        rows.last().started = rows.last().started.toUTC();
        rows.last().ended = rows.last().ended.toUTC();
    }
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const auto timeText = [&zone](const QDateTime& utc) {
        // The offset is looked up for each instant, so summer and winter times differ where the
        // zone has both. At one hour ahead, 07:00 UTC on 2020-01-01 reads
        // 2020-01-01T08:00:00+01:00.
        return utc.toOffsetFromUtc(zone.offsetFromUtc(utc)).toString(Qt::ISODate);
    };
    for (auto _ : state) {
        const CountedSection counted;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QTextStream out(&buffer);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // Qt 5 would otherwise write in the locale's encoding; Qt 6 has no setCodec and defaults
        // to UTF-8.
        out.setCodec("UTF-8");
#endif
        out << "day,started,ended,received,sent,operator,backend\r\n";
        for (const UsageStore::Record& row : rows) {
            out << row.day.toString(Qt::ISODate) << ',' << timeText(row.started) << ','
                << timeText(row.ended) << ',' << row.received << ',' << row.sent << ','
                << row.operatorName << ',' << row.backend << "\r\n";
        }
        // The stream holds text back in its own buffer; without this the end of the CSV could be
        // missing when the data is read.
        out.flush();
        benchmark::DoNotOptimize(buffer.data().data());
    }
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    // Wall-clock time instead of CPU time, so that waiting counts too.
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

// The fixed iteration count sets how many unread messages are prepared. The same 200 in both
// registrations leaves the number of listed messages as the difference.
BENCHMARK(markOneRead)
    ->Name("sizes/mark-read-10000")
    ->Arg(10000)
    ->Iterations(200)
    ->Apply(inMilliseconds);
BENCHMARK(markOneRead)
    ->Name("sizes/mark-read-100")
    ->Arg(100)
    ->Iterations(200)
    ->Apply(inMilliseconds);
// As with the other names, bench/main.cpp pairs these by their exact text.
BENCHMARK(namesFromTheIndex)->Name("sizes/names-10k-index")->Apply(inMilliseconds);
BENCHMARK(namesFromAHash)->Name("sizes/names-10k-QHash")->Apply(inMilliseconds);
BENCHMARK(searchInThePhonebook)->Name("sizes/contacts-search-100k")->Apply(inMilliseconds);
BENCHMARK(containsInMemory)->Name("sizes/contains-100k")->Apply(inMilliseconds);
BENCHMARK(exportUsage)->Name("sizes/usage-export-50k")->Apply(inMilliseconds);
BENCHMARK(writeUsageFromMemory)->Name("sizes/usage-QTextStream-50k")->Apply(inMilliseconds);
