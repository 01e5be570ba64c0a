#include "SimPin.h"

namespace {

bool isDigits(const QString& code)
{
    for (const QChar c : code) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

QString SimPin::pinError(const QString& pin)
{
    // Tested first, because isDigits() is true for an empty string.
    if (pin.isEmpty())
        return tr("Enter the PIN.");
    if (!isDigits(pin))
        return tr("A PIN has digits only.");
    if (pin.size() < 4 || pin.size() > 8)
        return tr("A PIN has 4 to 8 digits.");
    return QString();
}

QString SimPin::pukError(const QString& puk)
{
    if (puk.isEmpty())
        return tr("Enter the PUK.");
    if (!isDigits(puk) || puk.size() != 8)
        return tr("A PUK has 8 digits.");
    return QString();
}

QString SimPin::blockedText()
{
    return tr("The SIM card is blocked. Enter its PUK and a new PIN.");
}

QString SimPin::repeatError(const QString& pin, const QString& repeated)
{
    return pin == repeated ? QString() : tr("The two new PINs differ.");
}

bool SimPin::wellFormed(Action action, const QString& error)
{
    if (error.isEmpty())
        return true;
    // The request ends with this signal, so a caller that gets false must stop without sending
    // another.
    emit failed(action, Failure::Other, error);
    return false;
}
