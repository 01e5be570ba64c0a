#pragma once

#include <FirstConnection.h>
#include <MobileProvider.h>

#include <QCoreApplication>
#include <QVector>

// One access point for the internet of one provider, as the user picks it from the provider
// list: for the first connection and in the profile editor.
struct ProviderChoice {
    Q_DECLARE_TR_FUNCTIONS(ProviderChoice)

public:
    // The provider's name in the user's language.
    QString provider;
    ProviderApn apn;

    // "Provider: the provider's name for it (apn)", for a list.
    QString label() const;
    // The same without the provider.
    QString apnLabel() const;
    QString profileName() const;
    FirstConnection firstConnection() const;

    // Every access point of these providers that a profile can hold, in their order.
    static QVector<ProviderChoice> of(const QVector<MobileProvider>& providers);
};
