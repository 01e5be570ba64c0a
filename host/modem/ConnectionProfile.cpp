/*
 * Checks a profile's fields one by one, and error() joins the checks into one answer. Each check
 * returns an empty string for a good value, or the first problem as a sentence for the user. The
 * values are only judged, not trimmed or corrected.
 */
#include "ConnectionProfile.h"

namespace {

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        // Other_Control covers tabs and line breaks, Other_Format invisible marks such as those
        // that turn the writing direction.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}

bool isApnCharacter(QChar c)
{
    // isLetterOrNumber() would let in letters such as ä, so the ranges are spelled out.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
        || c == QLatin1Char('.') || c == QLatin1Char('_');
}

} // namespace

QString ConnectionProfile::nameError(const QString& name)
{
    // Spaces alone count as no name, while the length below includes spaces at the ends.
    if (name.trimmed().isEmpty())
        return tr("Enter a name for the profile.");
    if (name.size() > MaximumNameLength)
        return tr("The name is too long: at most %1 characters.").arg(MaximumNameLength);
    if (hasControlCharacter(name))
        return tr("The name contains a control character.");
    return QString();
}

// The character set and length that NetworkManager accepts for a gsm access point name, which
// keeps within the labels of a domain name.
QString ConnectionProfile::apnError(const QString& apn, bool autoConfig)
{
    // Only an empty access point name is excused by autoConfig; a filled one is checked all the
    // same.
    if (apn.isEmpty() && autoConfig)
        return QString();
    if (apn.isEmpty())
        return tr("Enter the access point name (APN) that your operator gives.");
    if (apn.size() > MaximumApnLength)
        return tr("The access point name is too long: at most %1 characters.")
            .arg(MaximumApnLength);
    for (const QChar c : apn) {
        if (!isApnCharacter(c)) {
            // A quoted space would be hard to make out in the message, so spaces have one of their
            // own.
            return c.isSpace()
                ? tr("The access point name must not contain spaces.")
                : tr("The access point name may contain only letters A to Z, digits and the "
                     "characters . - _, not “%1”.")
                      .arg(c);
        }
    }
    // Dots pass the loop above, so their places are checked here: ".a", "a." and "a..b" each have
    // an empty part.
    if (apn.startsWith(QLatin1Char('.')) || apn.endsWith(QLatin1Char('.'))
        || apn.contains(QLatin1String("..")))
        return tr("The parts of the access point name between the dots must not be empty.");
    return QString();
}

QString ConnectionProfile::autoConfigLabel()
{
    return tr("&Let the network choose");
}

QString ConnectionProfile::autoConfigHint()
{
    return tr("The modem takes the access point that the network offers. Not every network and "
              "modem can do this.");
}

QString ConnectionProfile::userError(const QString& user)
{
    if (user.size() > MaximumUserLength)
        return tr("The user name is too long: at most %1 characters.").arg(MaximumUserLength);
    if (hasControlCharacter(user))
        return tr("The user name contains a control character.");
    return QString();
}

QString ConnectionProfile::passwordError(const QString& password)
{
    if (password.size() > MaximumPasswordLength)
        return tr("The password is too long: at most %1 characters.").arg(MaximumPasswordLength);
    if (hasControlCharacter(password))
        return tr("The password contains a control character.");
    return QString();
}

QString ConnectionProfile::error(const QString& password) const
{
    // All four checks run before the loop starts; the order of the list decides which problem is
    // shown first.
    for (const QString& message :
        { nameError(name), apnError(apn, autoConfig), userError(user), passwordError(password) }) {
        if (!message.isEmpty())
            return message;
    }
    return QString();
}

bool ConnectionProfile::operator==(const ConnectionProfile& other) const
{
    // The password is not part of this: only the way it is stored is compared, and error() gets it
    // as an argument.
    return uuid == other.uuid && name == other.name && apn == other.apn
        && autoConfig == other.autoConfig && user == other.user
        && passwordStorage == other.passwordStorage;
}
