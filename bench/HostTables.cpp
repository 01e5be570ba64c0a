/*
 * Answers Qt's translation lookups from whichever of two loaded tables is current.
 */
#include "HostTables.h"

#include <QCoreApplication>

HostTables::HostTables()
{
    // Load before installing: installTranslator asks isEmpty, which answers from m_loaded, and
    // sends LanguageChange only for a translator that is not empty.
    m_loaded = m_tables[0].load(QStringLiteral("dialharbor_en"), DIALHARBOR_TRANSLATIONS_DIR)
        && m_tables[1].load(QStringLiteral("dialharbor_de"), DIALHARBOR_TRANSLATIONS_DIR);
    QCoreApplication::installTranslator(this);
}

HostTables::~HostTables()
{
    QCoreApplication::removeTranslator(this);
}

QString HostTables::translate(
    const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    return m_tables[m_language].translate(context, sourceText, disambiguation, n);
}

bool HostTables::isEmpty() const
{
    return !m_loaded;
}
