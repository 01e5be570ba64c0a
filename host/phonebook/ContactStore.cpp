/*
 * Keeps the phonebook in a database and answers reads from a ContactIndex in memory, built at the
 * first read or ahead of it by prepareIndex() on a thread with its own connection. A change is
 * checked, written in one transaction and followed by changedNow(), which drops the index so that
 * the next read loads it again. m_generation counts these changes and shows whether a background
 * reading began before the latest one. A refused or failed change leaves its reason in m_error and
 * emits nothing.
 */
#include "ContactStore.h"

#include "ContactIndex.h"
#include "Database.h"
#include "OwnConnection.h"

#include <PhoneNumber.h>

#include <QCollator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The columns are NOT NULL; an empty QString may be a null one.
QString text(const QString& value)
{
    // A null QString would be bound as SQL NULL; the literal is empty but not null.
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

// One background load of the index. serial tells it from a later load, and generation is the state
// of the phonebook it started from.
struct ContactStore::Reading {
    std::unique_ptr<QThread> thread;
    quint64 serial = 0;
    quint64 generation = 0;
    // Written by the thread, read once it has finished.
    std::shared_ptr<const ContactIndex> index;
};

ContactStore::ContactStore(Database& database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

ContactStore::~ContactStore()
{
    // The thread still writes into the Reading, and a QThread must not be destroyed while it runs.
    if (m_reading)
        m_reading->thread->wait();
}

QVector<Contact> ContactStore::contacts() const
{
    return index()->contacts();
}

std::shared_ptr<const ContactIndex> ContactStore::index() const
{
    // A load under way is waited for instead of being done twice. If it proves outdated or could
    // not open the file, m_index stays empty and the contacts are loaded below.
    if (m_reading)
        takeReading();
    if (!m_index) {
        m_index = std::make_shared<const ContactIndex>(
            m_database.isOpen() ? load(m_database.connection()) : QVector<Contact>());
    }
    return m_index;
}

void ContactStore::prepareIndex()
{
    // A second connection to a database in memory would see a different, empty one, so such a
    // phonebook is left for index() to load.
    const QString fileName = m_database.fileName();
    if (m_index || m_reading || !m_database.isOpen() || fileName.isEmpty()
        || fileName == QLatin1String(":memory:"))
        return;
    static quint64 readings = 0;
    m_reading = std::make_unique<Reading>();
    m_reading->generation = m_generation;
    m_reading->serial = ++readings;
    // The thread gets a plain pointer. It stays valid when takeReading() moves m_reading, since
    // the object itself does not move and is freed after wait().
    Reading* reading = m_reading.get();
    reading->thread.reset(QThread::create([reading, fileName] {
        const OwnConnection own(fileName);
        if (own.isOpen())
            reading->index = std::make_shared<const ContactIndex>(load(own.connection()));
    }));
    // Runs in the store's own thread, possibly late: by then index() may have taken this load and
    // prepareIndex() begun another, which the serial reveals.
    connect(reading->thread.get(), &QThread::finished, this, [this, serial = reading->serial] {
        // index() may have taken it already.
        if (!m_reading || m_reading->serial != serial)
            return;
        // Has to be asked before takeReading() empties m_reading. An outdated load needs no
        // signal, as changedNow() has already emitted one.
        const bool current = m_reading->generation == m_generation;
        takeReading();
        if (!current)
            return;
        // Read here when the thread could not open the file.
        index();
        emit changed();
    });
    reading->thread->start(QThread::LowPriority);
}

void ContactStore::takeReading() const
{
    // Taking it out first leaves m_reading empty for the next prepareIndex(); the thread object is
    // destroyed at the end of this function, when it has stopped.
    const std::unique_ptr<Reading> reading = std::move(m_reading);
    reading->thread->wait();
    if (reading->generation == m_generation && !m_index)
        m_index = reading->index;
}

void ContactStore::reload()
{
    changedNow();
}

void ContactStore::changedNow()
{
    // The count goes up and the index goes away before the signal, so a slot that reads the
    // contacts in answer gets the new state.
    ++m_generation;
    m_index.reset();
    emit changed();
}

QVector<Contact> ContactStore::load(const QSqlDatabase& connection)
{
    QVector<Contact> all;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, name, note FROM contacts")))
        return all;
    // Maps an id to its place in all, so that each list table is read in one pass and not with a
    // query per contact.
    QHash<qint64, int> index;
    while (query.next()) {
        Contact contact;
        contact.id = query.value(0).toLongLong();
        contact.name = query.value(1).toString();
        contact.note = query.value(2).toString();
        index.insert(contact.id, all.size());
        all.append(contact);
    }
    // Each contact's numbers and e-mail addresses, in their order.
    const auto readList = [&](const QString& statement, QStringList Contact::*list) {
        if (!query.exec(statement))
            return false;
        while (query.next()) {
            // Rows of a contact that the first query did not return are skipped.
            const auto found = index.constFind(query.value(0).toLongLong());
            if (found != index.constEnd())
                (all[*found].*list).append(query.value(1).toString());
        }
        return true;
    };
    if (!readList(QStringLiteral("SELECT contact_id, number FROM contact_numbers"
                                 " ORDER BY contact_id, position"),
            &Contact::numbers)
        || !readList(QStringLiteral("SELECT contact_id, email FROM contact_emails"
                                    " ORDER BY contact_id, position"),
            &Contact::emails))
        return all;
    // Each name's key once, rather than the collator's comparison at each step of the sort; in
    // one case, as not every collator's keys heed its case sensitivity.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, int>> keys;
    keys.reserve(size_t(all.size()));
    for (int i = 0; i < all.size(); ++i)
        keys.emplace_back(collator.sortKey(all.at(i).name.toCaseFolded()), i);
    // Stable, so names with equal keys, such as "Anna" and "anna", keep the order in which they
    // were read.
    std::stable_sort(keys.begin(), keys.end(),
        [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QVector<Contact> sorted;
    sorted.reserve(all.size());
    // Each position occurs once in keys, so no contact is moved from twice.
    for (const auto& key : keys)
        sorted.append(std::move(all[key.second]));
    return sorted;
}

QVector<Contact> ContactStore::search(const QString& text) const
{
    const std::shared_ptr<const ContactIndex> all = index();
    QVector<Contact> found;
    for (const int position : all->search(text))
        found.append(all->contacts().at(position));
    return found;
}

Contact ContactStore::contact(qint64 id) const
{
    const std::shared_ptr<const ContactIndex> all = index();
    const int position = all->positionOf(id);
    // An unknown id gives a default Contact, recognisable by its id of 0.
    return position < 0 ? Contact() : all->contacts().at(position);
}

QString ContactStore::nameForNumber(const QString& number) const
{
    return index()->nameForNumber(number);
}

bool ContactStore::add(Contact& contact)
{
    const QString why = problem(contact);
    if (!why.isEmpty())
        return refuse(why);
    // insert() sets the id and trims the name. Working on a copy keeps an id that was rolled back
    // out of the caller's contact.
    Contact stored = contact;
    if (!m_database.transact([&] { return insert(stored); }))
        return reportDatabase();
    contact = stored;
    m_error.clear();
    changedNow();
    return true;
}

bool ContactStore::update(const Contact& contact)
{
    const QString why = problem(contact);
    if (!why.isEmpty())
        return refuse(why);
    bool found = false;
    const bool done = m_database.transact([&] {
        QSqlQuery query(m_database.connection());
        if (!m_database.exec(query,
                QStringLiteral("UPDATE contacts SET name = ?, note = ? WHERE id = ?"),
                { contact.name.trimmed(), text(contact.note), contact.id }))
            return false;
        // An UPDATE that matches no row is no error to the database, so the row count shows
        // whether the contact still exists. SQLite counts a matched row even if its values stay
        // the same.
        found = query.numRowsAffected() > 0;
        return found && writeNumbers(contact);
    });
    if (!done)
        return found ? reportDatabase() : refuse(tr("The contact is no longer in the phonebook."));
    m_error.clear();
    changedNow();
    return true;
}

bool ContactStore::remove(qint64 id)
{
    const bool done = m_database.transact([&] {
        QSqlQuery query(m_database.connection());
        // An id that is not there deletes nothing and still counts as success.
        return m_database.exec(query, QStringLiteral("DELETE FROM contacts WHERE id = ?"), { id });
    });
    if (!done)
        return reportDatabase();
    m_error.clear();
    changedNow();
    return true;
}

bool ContactStore::addAll(QVector<Contact>& contacts)
{
    // All contacts are checked before anything is written, so one bad entry refuses the whole
    // list.
    for (const Contact& contact : contacts) {
        const QString why = problem(contact);
        if (!why.isEmpty())
            return refuse(why);
    }
    // As in add(), the ids reach the caller after the transaction has succeeded, and changed() is
    // emitted once for the whole list.
    QVector<Contact> stored = contacts;
    const bool done = m_database.transact([&] {
        for (Contact& contact : stored) {
            if (!insert(contact))
                return false;
        }
        return true;
    });
    if (!done)
        return reportDatabase();
    contacts = stored;
    m_error.clear();
    changedNow();
    return true;
}

// Gives the first reason to refuse the contact, in the user's words, or an empty string. E-mail
// addresses and the note are not checked.
QString ContactStore::problem(const Contact& contact)
{
    if (contact.name.trimmed().isEmpty())
        return tr("Enter a name for the contact.");
    for (const QString& number : contact.numbers) {
        const QString problem = PhoneNumber::problem(number);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

// Meant to run inside a transaction, as the contact and its lists take several statements. It
// alters contact even if a later statement fails, which is why callers pass a copy.
bool ContactStore::insert(Contact& contact)
{
    QSqlQuery query(m_database.connection());
    if (!m_database.exec(query, QStringLiteral("INSERT INTO contacts (name, note) VALUES (?, ?)"),
            { contact.name.trimmed(), text(contact.note) }))
        return false;
    // The id must be set before writeNumbers(), which stores the lists under it.
    contact.id = query.lastInsertId().toLongLong();
    contact.name = contact.name.trimmed();
    return writeNumbers(contact);
}

bool ContactStore::writeNumbers(const Contact& contact)
{
    return writeList(contact.id, QStringLiteral("contact_numbers"), QStringLiteral("number"),
               contact.numbers)
        && writeList(
            contact.id, QStringLiteral("contact_emails"), QStringLiteral("email"), contact.emails);
}

// Replaces the whole list, so that an update can shorten or reorder it; for a new contact the
// DELETE finds nothing. The index in values becomes the position by which load() sorts.
bool ContactStore::writeList(
    qint64 id, const QString& table, const QString& column, const QStringList& values)
{
    // table and column are ours, never outside text.
    QSqlQuery query(m_database.connection());
    if (!m_database.exec(
            query, QStringLiteral("DELETE FROM %1 WHERE contact_id = ?").arg(table), { id }))
        return false;
    const QString insert
        = QStringLiteral("INSERT INTO %1 (contact_id, position, %2) VALUES (?, ?, ?)")
              .arg(table, column);
    for (int i = 0; i < values.size(); ++i) {
        if (!m_database.exec(query, insert, { id, i, values.at(i).trimmed() }))
            return false;
    }
    return true;
}

// Returns false so that callers can record the reason and fail in one statement.
bool ContactStore::refuse(const QString& error)
{
    m_error = error;
    return false;
}

bool ContactStore::reportDatabase()
{
    return refuse(m_database.errorString());
}
