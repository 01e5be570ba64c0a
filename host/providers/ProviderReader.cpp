/*
 * Turns the XML list into providers in one forward pass. Each method for an element begins at its
 * start tag and leaves the stream at its end tag, which the loop of the caller needs to go on to
 * the next sibling. Errors are not returned from method to method: the stream keeps them,
 * readNextStartElement() then gives false, the loops run out, and read() looks at the error state
 * at the end.
 */
#include "ProviderReader.h"

#include "ProviderDatabase.h"

// Clears the earlier result first, so a reader can be used again. After false, m_providers may
// still hold providers read before the error, so use it only after true.
bool ProviderReader::read(const QByteArray& content)
{
    m_providers.clear();
    m_xml.clear();
    m_xml.addData(content);
    if (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("serviceproviders")
            && m_xml.attributes().value(QLatin1String("format")) == QLatin1String("2.0"))
            readServiceProviders();
        else
            m_xml.raiseError(tr("This is not a mobile broadband provider list of format 2.0."));
    }
    // Raised only when there is no error yet, so that the first cause stays in errorString().
    if (!m_xml.hasError() && m_providers.isEmpty())
        m_xml.raiseError(tr("The list names no provider."));
    return !m_xml.hasError();
}

// The position is where the stream stands now, so this belongs right after a failed read().
QString ProviderReader::errorString() const
{
    return tr("%1 (line %2, column %3)")
        .arg(m_xml.errorString())
        .arg(m_xml.lineNumber())
        .arg(m_xml.columnNumber());
}

void ProviderReader::readServiceProviders()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("country"))
            readCountry();
        else
            m_xml.skipCurrentElement();
    }
}

void ProviderReader::readCountry()
{
    // Lowered once here, so that "DE" and "de" become one entry in ProviderDatabase::countries().
    const QString country = m_xml.attributes().value(QLatin1String("code")).toString().toLower();
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("provider"))
            readProvider(country);
        else
            m_xml.skipCurrentElement();
    }
}

void ProviderReader::readProvider(const QString& country)
{
    MobileProvider provider;
    provider.country = country;
    provider.primary = m_xml.attributes().value(QLatin1String("primary")) == QLatin1String("true");
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("name"))
            provider.names.append(readName());
        else if (m_xml.name() == QLatin1String("gsm"))
            readGsm(provider);
        else
            m_xml.skipCurrentElement();
    }
    // A provider of CDMA alone has nothing for a SIM.
    if (!m_xml.hasError() && !provider.networkIds.isEmpty() && !provider.names.isEmpty())
        m_providers.append(provider);
}

// Adds to the provider it is given, so several gsm elements of one provider accumulate.
void ProviderReader::readGsm(MobileProvider& provider)
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("network-id"))
            readNetworkId(provider);
        else if (m_xml.name() == QLatin1String("apn"))
            readApn(provider);
        else if (m_xml.name() == QLatin1String("balance-check"))
            readUssdCodes(provider.balanceCodes);
        else if (m_xml.name() == QLatin1String("balance-top-up"))
            readUssdCodes(provider.topUpCodes);
        else
            m_xml.skipCurrentElement();
    }
}

void ProviderReader::readNetworkId(MobileProvider& provider)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // Kept as text, because leading zeros count: 262 and 01 give "26201". The separate length
    // check of mcc is needed since 26 and 201 would join to the same five digits.
    const QString mcc = attributes.value(QLatin1String("mcc")).toString().trimmed();
    const QString mnc = attributes.value(QLatin1String("mnc")).toString().trimmed();
    // An id that no SIM can give is left out rather than fail the whole list.
    if (mcc.size() == 3 && ProviderDatabase::isOperatorId(mcc + mnc)
        && !provider.networkIds.contains(mcc + mnc))
        provider.networkIds.append(mcc + mnc);
    // Only attributes matter here, but the end tag must still be consumed: readGsm() would meet it
    // next, take it for its own end and stop early.
    m_xml.skipCurrentElement();
}

void ProviderReader::readApn(MobileProvider& provider)
{
    ProviderApn apn;
    apn.apn = m_xml.attributes().value(QLatin1String("value")).toString();
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("usage")) {
            const auto type = m_xml.attributes().value(QLatin1String("type"));
            // Each usage sets both flags anew, so with several the last one counts; a type that is
            // neither clears both.
            apn.internet = type == QLatin1String("internet");
            apn.mms = type == QLatin1String("mms");
            m_xml.skipCurrentElement();
        } else if (m_xml.name() == QLatin1String("name")) {
            apn.names.append(readName());
        } else if (m_xml.name() == QLatin1String("username")) {
            // readElementText() moves on to the end tag itself, so no skip follows. A child
            // element inside the text is an error, which fails the whole list.
            apn.username = m_xml.readElementText().trimmed();
        } else if (m_xml.name() == QLatin1String("password")) {
            apn.password = m_xml.readElementText().trimmed();
        } else if (m_xml.name() == QLatin1String("dns")) {
            const QString dns = m_xml.readElementText().trimmed();
            if (!dns.isEmpty())
                apn.dns.append(dns);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (!apn.apn.trimmed().isEmpty())
        provider.apns.append(apn);
}

void ProviderReader::readUssdCodes(QVector<ProviderUssd>& codes)
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("ussd")) {
            ProviderUssd ussd;
            // Read before the text, because readElementText() leaves the start tag and its
            // attributes behind.
            ussd.replacement = m_xml.attributes().value(QLatin1String("replacement")).toString();
            ussd.code = m_xml.readElementText().trimmed();
            if (!ussd.code.isEmpty())
                codes.append(ussd);
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

LocalizedName ProviderReader::readName()
{
    LocalizedName name;
    // Taken before the text for the same reason. Without xml:lang it stays empty, which
    // LocalizedNames::pick() treats as the name to prefer when no language matches.
    name.language = m_xml.attributes().value(QLatin1String("xml:lang")).toString();
    // simplified() also folds line breaks and indentation within the name into single spaces.
    name.text = m_xml.readElementText().simplified();
    return name;
}
