/*
 * Composes each answer from the current language at the time of the call, so setLanguage affects
 * later lookups at once.
 */
#include "TestTranslator.h"

TestTranslator::TestTranslator(const QString& language)
    : m_language(language)
{
}

void TestTranslator::setLanguage(const QString& language)
{
    m_language = language;
}

QString TestTranslator::text(const QString& language, const QString& context, const QString& key)
{
    return language + QLatin1Char(':') + context + QLatin1Char(':') + key;
}

QString TestTranslator::translate(
    const char* context, const char* sourceText, const char*, int) const
{
    return text(m_language, QString::fromUtf8(context), QString::fromUtf8(sourceText));
}

// With no file loaded the base class would answer true, and installTranslator sends no
// LanguageChange event for an empty translator.
bool TestTranslator::isEmpty() const
{
    return false;
}
