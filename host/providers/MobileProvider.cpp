/*
 * Picks the name to show for providers and access points by one shared order of fallback, and
 * filters out the access points for internet use.
 */
#include "MobileProvider.h"

namespace LocalizedNames {

// For "de_CH" a name tagged "de" wins, then the first without a language, then the first in the
// list.
QString pick(const QVector<LocalizedName>& names, const QLocale& locale)
{
    const QString language = locale.name().section(QLatin1Char('_'), 0, 0);
    const LocalizedName* own = nullptr;
    for (const LocalizedName& name : names) {
        if (!language.isEmpty() && name.language.compare(language, Qt::CaseInsensitive) == 0)
            return name.text;
        // Only remembered, since a later name may still match the language.
        if (!own && name.language.isEmpty())
            own = &name;
    }
    if (own)
        return own->text;
    return names.isEmpty() ? QString() : names.constFirst().text;
}

} // namespace LocalizedNames

QString ProviderApn::name(const QLocale& locale) const
{
    return LocalizedNames::pick(names, locale);
}

QString MobileProvider::name(const QLocale& locale) const
{
    return LocalizedNames::pick(names, locale);
}

QVector<ProviderApn> MobileProvider::internetApns() const
{
    QVector<ProviderApn> found;
    for (const ProviderApn& apn : apns) {
        if (apn.internet)
            found.append(apn);
    }
    return found;
}
