#pragma once

#include "Contact.h"

#include <QCoreApplication>
#include <QObject>
#include <QVector>

#include <memory>

class ContactIndex;
class Database;
class QSqlDatabase;

// The phonebook's contacts in the host's database (the contacts, contact_numbers and
// contact_emails tables of Schema). Each change is one transaction; a failed one leaves
// everything as it was and says why in errorString(). The contacts are read once and kept in
// memory, in an index, until they change; prepareIndex() reads them on a thread of its own.
class ContactStore : public QObject {
    Q_OBJECT

public:
    // database must be open and outlive the store.
    explicit ContactStore(Database& database, QObject* parent = nullptr);
    // Waits for a reading in progress.
    ~ContactStore() override;

    // By name, in the order of the current language.
    QVector<Contact> contacts() const;
    // Those whose name contains text (in any case), or one of whose numbers contains its digits.
    QVector<Contact> search(const QString& text) const;
    Contact contact(qint64 id) const;
    // The name of the first contact with number, or empty.
    QString nameForNumber(const QString& number) const;
    // Every contact as it is now; a later change makes a new one and leaves this one whole.
    std::shared_ptr<const ContactIndex> index() const;
    // Starts reading the contacts on a thread of its own, with a connection of its own, so
    // that a large phonebook does not hold up the window; changed() follows once they are
    // read. index() meanwhile waits for the reading rather than read them twice.
    void prepareIndex();
    // The index if the contacts have been read, else null: never waits.
    std::shared_ptr<const ContactIndex> readyIndex() const { return m_index; }
    // Whether prepareIndex()'s thread is reading them.
    bool isReading() const { return bool(m_reading); }
    // Reads the contacts again, as after the database was opened again or replaced.
    void reload();

    // contact gets its id.
    bool add(Contact& contact);
    bool update(const Contact& contact);
    bool remove(qint64 id);
    // All of them or none; each gets its id.
    bool addAll(QVector<Contact>& contacts);

    // Empty when the contact can be stored, else why not, for the user.
    static QString problem(const Contact& contact);
    QString errorString() const { return m_error; }

signals:
    // The contacts changed, or were read.
    void changed();

private:
    struct Reading;

    // By name, in the order of the current language, from connection.
    static QVector<Contact> load(const QSqlDatabase& connection);
    // Reading's index, once its thread is done, unless the contacts changed since it began.
    void takeReading() const;
    void changedNow();
    bool insert(Contact& contact);
    // The contact's numbers and e-mail addresses, in place of those stored.
    bool writeNumbers(const Contact& contact);
    bool writeList(
        qint64 id, const QString& table, const QString& column, const QStringList& values);
    bool refuse(const QString& error);
    bool reportDatabase();

    Database& m_database;
    QString m_error;
    mutable std::shared_ptr<const ContactIndex> m_index;
    mutable std::unique_ptr<Reading> m_reading;
    // Counts the changes, so that a reading begun before one is not taken.
    quint64 m_generation = 0;
};
