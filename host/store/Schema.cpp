#include "Schema.h"

QVector<Schema::Step> Schema::steps()
{
    return {
        // 1: the phonebook, one number per contact.
        { "contacts",
            {
                QStringLiteral("CREATE TABLE contacts (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
                               " number TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '')"),
            } },
        // 2: any number of numbers per contact, in the user's order.
        { "contact numbers",
            {
                QStringLiteral("CREATE TABLE contact_numbers (contact_id INTEGER NOT NULL"
                               " REFERENCES contacts (id) ON DELETE CASCADE,"
                               " position INTEGER NOT NULL, number TEXT NOT NULL,"
                               " PRIMARY KEY (contact_id, position))"),
                QStringLiteral("INSERT INTO contact_numbers (contact_id, position, number)"
                               " SELECT id, 0, number FROM contacts WHERE number <> ''"),
                QStringLiteral("ALTER TABLE contacts DROP COLUMN number"),
                QStringLiteral("CREATE INDEX contact_numbers_number ON contact_numbers (number)"),
            } },
        // 3: the data used, one row per connection and local day; the warnings of the allowance
        // already given, once per billing period.
        { "data usage",
            {
                QStringLiteral("CREATE TABLE usage_sessions (id INTEGER PRIMARY KEY,"
                               " day TEXT NOT NULL, started INTEGER NOT NULL,"
                               " ended INTEGER NOT NULL, received INTEGER NOT NULL DEFAULT 0,"
                               " sent INTEGER NOT NULL DEFAULT 0,"
                               " operator TEXT NOT NULL DEFAULT '', backend TEXT NOT NULL,"
                               " closed INTEGER NOT NULL DEFAULT 0)"),
                QStringLiteral("CREATE INDEX usage_sessions_day ON usage_sessions (backend, day)"),
                QStringLiteral("CREATE TABLE usage_warnings (backend TEXT NOT NULL,"
                               " period_start TEXT NOT NULL, level INTEGER NOT NULL,"
                               " PRIMARY KEY (backend, period_start, level))"),
            } },
        // 4: the received messages the user has read, by a digest of sender, time and text.
        { "message reads",
            {
                QStringLiteral("CREATE TABLE message_reads (key TEXT PRIMARY KEY,"
                               " read_at INTEGER NOT NULL)"),
            } },
        // 5: when each sent message left, by a digest of its id, recipient and text.
        { "message sent times",
            {
                QStringLiteral("CREATE TABLE message_sent_times (key TEXT PRIMARY KEY,"
                               " sent_at INTEGER NOT NULL)"),
            } },
        // 6: any number of e-mail addresses per contact, in the user's order.
        { "contact e-mail addresses",
            {
                QStringLiteral("CREATE TABLE contact_emails (contact_id INTEGER NOT NULL"
                               " REFERENCES contacts (id) ON DELETE CASCADE,"
                               " position INTEGER NOT NULL, email TEXT NOT NULL,"
                               " PRIMARY KEY (contact_id, position))"),
            } },
        // 7: the data used in the order of time, for the export, without a sort of every row.
        { "data usage by time",
            {
                QStringLiteral(
                    "CREATE INDEX usage_sessions_started ON usage_sessions (started, id)"),
            } },
    };
}
