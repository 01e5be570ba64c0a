#pragma once

#include <QStringList>
#include <QVector>

// The database's schema as the list of steps that build it. A file at version N (its
// PRAGMA user_version) has run the first N steps; opening it runs the rest, all in one
// transaction, so that a file is always at one version or the next.
//
// Adding tables for a module: append one step at the end of steps(), with its CREATE TABLE
// (and CREATE INDEX) statements, and keep the module's queries in a class of its own that
// takes a Database. Never change, remove or reorder a step once it has landed: files out there
// have run it as it was. A later change to a table is a further step (ALTER TABLE, or a new
// table filled with INSERT ... SELECT).
class Schema {
public:
    struct Step {
        // What the step adds, for errors and logs.
        const char* description;
        QStringList statements;
    };

    static QVector<Step> steps();
};
