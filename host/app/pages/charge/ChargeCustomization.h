#pragma once

#include <MobileProvider.h>

#include <QCoreApplication>
#include <QString>

// What the charge module takes from the operator's customization file (its customize_Info
// section): the USSD codes for the balance and for a top-up, and the addresses of the
// operator's top-up and tariff pages. Read with the panel's own reader, so that both see the
// same file the same way.
class ChargeCustomization {
    Q_DECLARE_TR_FUNCTIONS(ChargeCustomization)

public:
    static const char* const BalanceCodeId;
    static const char* const TopUpCodeId;
    static const char* const TopUpPageId;
    static const char* const TariffPageId;
    // Where the voucher number goes in the top-up code.
    static const char* const VoucherPlaceholder;

    // Reads the file below the plugin library path, as the panel's help menu does.
    static ChargeCustomization read();

    QString balanceCode;
    QString topUpCode;
    QString topUpPage;
    QString tariffPage;
    // The provider from the provider list whose codes stand in for those the file lacks.
    QString codesProvider;

    // Where the file gives no balance or top-up code, the first usable one of these providers
    // (the SIM's operator's); what the file gives always wins.
    void addProviderCodes(const QVector<MobileProvider>& providers);

    // Empty when the entry can be used; otherwise why not, for the user.
    QString balanceCodeProblem() const;
    QString topUpCodeProblem() const;
    QString topUpPageProblem() const;
    QString tariffPageProblem() const;

    // The top-up code with the voucher number in its place; empty when either is unusable.
    QString topUpCommand(const QString& voucher) const;

    // The digits of a voucher number as people type it (with spaces or dashes between groups);
    // empty when it is not one.
    static QString voucherDigits(const QString& input);

private:
    static QString pageProblem(const QString& address, const char* id);
};
