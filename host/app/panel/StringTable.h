#pragma once

#include <QString>
#include <QVector>

class QTranslator;

// The string-table keys that the panel and its help menu look up through Change::tr, with the
// plugin name each is filed under. Listed here so that lupdate keeps them in the host's .ts
// files and the host can tell when a translation lacks one.
class StringTable {
public:
    struct Entry {
        const char* context;
        const char* key;
    };

    static QVector<Entry> entries();

    // The entries that translator has no text for.
    static QVector<Entry> missingFrom(const QTranslator& translator);

    // The text of one entry in the current language.
    static QString text(const char* context, const char* key);
};
