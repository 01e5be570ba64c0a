#include "UssdSession.h"

bool UssdSession::isValidCode(const QString& text)
{
    // The lower bound keeps out a lone #, which would pass as both first and last character.
    if (text.size() < 2 || text.size() > 160)
        return false;
    const QChar first = text.front();
    if ((first != QLatin1Char('*') && first != QLatin1Char('#')) || text.back() != QLatin1Char('#'))
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() && c != QLatin1Char('*') && c != QLatin1Char('#'))
            return false;
        // Only ASCII digits: another script's digits mean nothing to the network.
        if (c.unicode() > 127)
            return false;
    }
    return true;
}

QString UssdSession::unavailableText()
{
    return tr("The modem cannot send codes to the network.");
}

QString UssdSession::refusedText()
{
    return tr("The network refused the code.");
}
