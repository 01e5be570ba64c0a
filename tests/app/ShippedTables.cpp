/*
 * Finds a shipped text by language, context and key, keeping one translator per language in
 * m_tables.
 */
#include "ShippedTables.h"

#include "process/LanguageManager.h"

QString ShippedTables::text(const QString& language, const char* context, const char* key)
{
    // A language asked for the first time gets a null entry here.
    std::unique_ptr<QTranslator>& table = m_tables[language];
    if (!table) {
        table = std::make_unique<QTranslator>();
        if (!table->load(LanguageManager::fileName(QStringLiteral(TRANSLATIONS_DIR), language)))
            return QStringLiteral("<no table for %1>").arg(language);
    }
    const QString text = table->translate(context, key);
    return text.isEmpty() ? QStringLiteral("<no %1 in %2>").arg(key, language) : text;
}
