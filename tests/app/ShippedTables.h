#pragma once

#include <QString>
#include <QTranslator>

#include <map>
#include <memory>

// The host's string tables as the build ships them (TRANSLATIONS_DIR), for the texts a test
// expects on the screen in a language.
class ShippedTables {
public:
    // The text of key in context, or a marker that names the missing table or key.
    QString text(const QString& language, const char* context, const char* key);

private:
    std::map<QString, std::unique_ptr<QTranslator>> m_tables;
};
