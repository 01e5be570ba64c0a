/*
 * Turns the release feed entry of the customization file into an address to fetch. The trimmed
 * text and the parsed address are kept side by side, and together they tell three cases apart: no
 * text, text that is no usable address, and both set.
 */
#include "UpdateSource.h"

#include <CustomizationFile.h>
#include <StandardConfigParse.h>

UpdateSource UpdateSource::read()
{
    const StandardConfigParse customization(QLatin1String(CustomizationFile::Path));
    return fromAddress(customization.getInfoValue(QLatin1String(CustomizationFile::ReleaseFeed)));
}

UpdateSource UpdateSource::fromAddress(const QString& address)
{
    UpdateSource source;
    source.m_text = address.trimmed();
    source.m_address = webAddress(source.m_text);
    return source;
}

QUrl UpdateSource::webAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    // QUrl puts the scheme in lower case, so HTTPS passes too; a host name without a scheme does
    // not.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

QString UpdateSource::problem() const
{
    if (!isConfigured() || !m_address.isEmpty())
        return QString();
    return tr("The address of the list of releases is not an http or https address: %1")
        .arg(m_text);
}

QString UpdateSource::description() const
{
    // This has to be asked first, for without a text the address is empty as well.
    if (!isConfigured())
        return tr("Updates of this program come with your system's packages; your system's "
                  "software updater installs them.");
    if (m_address.isEmpty())
        return problem();
    return tr("New versions are looked for in your provider's list of releases.");
}
