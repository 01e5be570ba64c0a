#pragma once

#include "MobileProvider.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

// Reads serviceproviders.xml (format 2.0) into providers: one function per element, and
// whatever it does not use skipped whole.
class ProviderReader {
    Q_DECLARE_TR_FUNCTIONS(ProviderReader)

public:
    bool read(const QByteArray& content);
    // The first error, with its line and column.
    QString errorString() const;
    QVector<MobileProvider> providers() const { return m_providers; }

private:
    void readServiceProviders();
    void readCountry();
    void readProvider(const QString& country);
    void readGsm(MobileProvider& provider);
    void readNetworkId(MobileProvider& provider);
    void readApn(MobileProvider& provider);
    void readUssdCodes(QVector<ProviderUssd>& codes);
    LocalizedName readName();

    QXmlStreamReader m_xml;
    QVector<MobileProvider> m_providers;
};
