#include "HandOver.h"

#include "process/HostOptions.h"
#include "process/LanguageManager.h"

HandOver::HandOver(LanguageManager* languages, QObject* parent)
    : QObject(parent)
    , m_languages(languages)
{
}

void HandOver::fulfil(const QStringList& arguments)
{
    HostOptions wish;
    QString message;
    if (HostOptions::parse(arguments, wish, message) == HostOptions::Outcome::Run
        && !wish.language.isEmpty() && wish.language != m_languages->language())
        emit languageRequested(wish.language);
    emit frontRequested();
}
