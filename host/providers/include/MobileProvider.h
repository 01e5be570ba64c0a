#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

// A name from the provider database, in the language xml:lang gives (empty: the name as the
// provider writes it).
struct LocalizedName {
    QString text;
    QString language;
};

// One access point of a provider.
struct ProviderApn {
    // NetworkManager's gsm.apn; the database's own spelling, not checked against our rule.
    QString apn;
    QVector<LocalizedName> names;
    QString username;
    QString password;
    QStringList dns;
    // An entry without a usage is one for the internet.
    bool internet = true;
    bool mms = false;

    QString name(const QLocale& locale = QLocale()) const;
};

// A USSD code of a provider and, for a top-up, the text in it that the voucher replaces.
struct ProviderUssd {
    QString code;
    QString replacement;
};

// One provider of one country, as the mobile broadband provider database describes it.
struct MobileProvider {
    QVector<LocalizedName> names;
    // ISO 3166 code, in lower case as the database writes it.
    QString country;
    // The network's own operator rather than a virtual one that uses its network.
    bool primary = false;
    // MCC and MNC together, as a SIM's operator identifier gives them.
    QStringList networkIds;
    QVector<ProviderApn> apns;
    QVector<ProviderUssd> balanceCodes;
    QVector<ProviderUssd> topUpCodes;

    // The name in the language of locale when the database has it, else the provider's own.
    QString name(const QLocale& locale = QLocale()) const;
    // The access points for the internet, the ones that a connection profile can use.
    QVector<ProviderApn> internetApns() const;
};

namespace LocalizedNames {
QString pick(const QVector<LocalizedName>& names, const QLocale& locale);
}
