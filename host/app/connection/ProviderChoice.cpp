/*
 * Turns entries of the provider list into choices: of() keeps those that a profile can hold, and
 * the other methods build the list text, the profile's name and the first connection from them.
 */
#include "ProviderChoice.h"

#include <ConnectionProfile.h>

QString ProviderChoice::label() const
{
    // Both values go into one arg() call, so a percent sign in a provider's name is not taken for
    // a placeholder.
    return tr("%1: %2").arg(provider, apnLabel());
}

QString ProviderChoice::apnLabel() const
{
    const QString name = apn.name();
    // An access point "web" named "Flat" gives "Flat (web)"; without a name it gives "web".
    return name.isEmpty() ? apn.apn : tr("%1 (%2)").arg(name, apn.apn);
}

QString ProviderChoice::profileName() const
{
    const QString name = apn.name();
    const QString full = name.isEmpty() ? provider : tr("%1 %2").arg(provider, name);
    // Trimmed after the cut, which may leave a space at the end.
    return full.left(ConnectionProfile::MaximumNameLength).trimmed();
}

FirstConnection ProviderChoice::firstConnection() const
{
    FirstConnection first;
    first.name = profileName();
    first.apn = apn.apn;
    first.user = apn.username;
    first.password = apn.password;
    return first;
}

QVector<ProviderChoice> ProviderChoice::of(const QVector<MobileProvider>& providers)
{
    QVector<ProviderChoice> choices;
    for (const MobileProvider& provider : providers) {
        for (ProviderApn apn : provider.internetApns()) {
            // Trimmed in the loop's own copy before the checks, so that what is checked is what is
            // kept.
            apn.apn = apn.apn.trimmed();
            // The list has a few entries that no profile can hold ("http://..." for one).
            if (!ConnectionProfile::apnError(apn.apn).isEmpty()
                || !ConnectionProfile::userError(apn.username).isEmpty()
                || !ConnectionProfile::passwordError(apn.password).isEmpty())
                continue;
            choices.append({ provider.name(), apn });
        }
    }
    return choices;
}
