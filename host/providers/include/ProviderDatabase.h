#pragma once

#include "MobileProvider.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

class QObject;

// The mobile broadband provider database: which operators a SIM can belong to, their access
// points and their USSD codes. A file that cannot be read gives an empty database and a reason,
// never a crash or a wait.
class ProviderDatabase {
    Q_DECLARE_TR_FUNCTIONS(ProviderDatabase)

public:
    // Where Debian's mobile-broadband-provider-info puts it.
    static const char* const DefaultPath;
    // The installed file has some 360 kB.
    static constexpr qint64 MaximumSize = 16 * 1024 * 1024;

    static ProviderDatabase read(const QString& path);
    // Reads it on a thread of its own and hands it to done in context's thread, unless context
    // is gone by then.
    static void readInBackground(
        const QString& path, QObject* context, std::function<void(const ProviderDatabase&)> done);
    static ProviderDatabase parse(const QByteArray& content, const QString& path);

    bool isValid() const { return m_errorString.isEmpty(); }
    // Why the file could not be read, for the user in the current language.
    QString errorString() const { return m_errorString; }
    QVector<MobileProvider> providers() const { return m_providers; }

    // Whether id is a SIM's operator identifier: MCC and MNC, 5 or 6 digits.
    static bool isOperatorId(const QString& id);
    // The providers of the SIM's issuer, the network's own first; none for a malformed id.
    QVector<MobileProvider> forOperator(const QString& operatorId) const;
    // The ISO codes of the countries that have providers.
    QStringList countries() const;
    QVector<MobileProvider> inCountry(const QString& country) const;
    // The country's name in the language of locale, from the iso-codes catalogues or where Qt
    // knows it there; else in English.
    static QString countryName(const QString& country, const QLocale& locale = QLocale());

private:
    QString m_errorString;
    QVector<MobileProvider> m_providers;
};
