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
    };
}
