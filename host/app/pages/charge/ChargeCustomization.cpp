/*
 * Gathers the USSD codes and web addresses the charge page works with, and judges them before use.
 * read() takes the entries from the customization file, addProviderCodes() then fills a missing
 * balance or top-up code from the provider list, and the problem methods say what is wrong with an
 * entry as it stands. They test the current fields, so they are to be asked after both steps.
 * topUpCommand() joins a checked top-up code with a checked voucher number.
 */
#include "ChargeCustomization.h"

#include <CustomizationFile.h>
#include <StandardConfigParse.h>
#include <UssdSession.h>

#include <QUrl>

const char* const ChargeCustomization::BalanceCodeId = CustomizationFile::BalanceCode;
const char* const ChargeCustomization::TopUpCodeId = CustomizationFile::TopUpCode;
const char* const ChargeCustomization::TopUpPageId = CustomizationFile::TopUpPage;
const char* const ChargeCustomization::TariffPageId = CustomizationFile::TariffPage;
const char* const ChargeCustomization::VoucherPlaceholder = "{voucher}";

namespace {

// Voucher numbers run from a handful of digits to a couple of dozen.
constexpr int MinimumVoucherDigits = 6;
constexpr int MaximumVoucherDigits = 32;

} // namespace

ChargeCustomization ChargeCustomization::read()
{
    const StandardConfigParse parse(QLatin1String(CustomizationFile::Path));
    ChargeCustomization customization;
    // An entry of blanks alone becomes empty here, which the checks report as missing and
    // addProviderCodes() may fill.
    customization.balanceCode = parse.getInfoValue(QLatin1String(BalanceCodeId)).trimmed();
    customization.topUpCode = parse.getInfoValue(QLatin1String(TopUpCodeId)).trimmed();
    customization.topUpPage = parse.getInfoValue(QLatin1String(TopUpPageId)).trimmed();
    customization.tariffPage = parse.getInfoValue(QLatin1String(TariffPageId)).trimmed();
    return customization;
}

void ChargeCustomization::addProviderCodes(const QVector<MobileProvider>& providers)
{
    // The two codes may come from different providers; codesProvider then names the first that
    // supplied one.
    for (const MobileProvider& provider : providers) {
        bool used = false;
        for (const ProviderUssd& ussd : provider.balanceCodes) {
            // Also true of an unusable code from the file: it is reported, not replaced.
            if (!balanceCode.isEmpty())
                break;
            if (UssdSession::isValidCode(ussd.code)) {
                balanceCode = ussd.code;
                used = true;
            }
        }
        for (const ProviderUssd& ussd : provider.topUpCodes) {
            if (!topUpCode.isEmpty())
                break;
            // Without the text that the voucher replaces the code cannot take one.
            if (ussd.replacement.isEmpty() || ussd.code.count(ussd.replacement) != 1)
                continue;
            // Set on trial, as topUpCodeProblem() reads the field itself. *101*PIN# with the
            // replacement PIN becomes *101*{voucher}#; a code that fails is cleared again, so that
            // the next one gets its turn.
            topUpCode
                = QString(ussd.code).replace(ussd.replacement, QLatin1String(VoucherPlaceholder));
            if (topUpCodeProblem().isEmpty())
                used = true;
            else
                topUpCode.clear();
        }
        if (used && codesProvider.isEmpty())
            codesProvider = provider.name();
    }
}

QString ChargeCustomization::balanceCodeProblem() const
{
    if (balanceCode.isEmpty())
        return tr("The operator's customization file gives no balance code (%1).")
            .arg(QLatin1String(BalanceCodeId));
    if (!UssdSession::isValidCode(balanceCode))
        return tr("The balance code “%1” in the customization file is not a USSD code.")
            .arg(balanceCode);
    return QString();
}

QString ChargeCustomization::topUpCodeProblem() const
{
    if (topUpCode.isEmpty())
        return tr("The operator's customization file gives no top-up code (%1).")
            .arg(QLatin1String(TopUpCodeId));
    // With a sample voucher in its place the code must be one the network takes.
    const QString placeholder = QLatin1String(VoucherPlaceholder);
    // Exactly one placeholder: with two, the number would be put in twice. *101*{voucher}# is
    // judged as *101*0#.
    if (topUpCode.count(placeholder) != 1
        || !UssdSession::isValidCode(QString(topUpCode).replace(placeholder, QLatin1String("0"))))
        return tr("The top-up code “%1” in the customization file is not a USSD code with one "
                  "%2 in it.")
            .arg(topUpCode, placeholder);
    return QString();
}

QString ChargeCustomization::topUpPageProblem() const
{
    return pageProblem(topUpPage, TopUpPageId);
}

QString ChargeCustomization::tariffPageProblem() const
{
    return pageProblem(tariffPage, TariffPageId);
}

QString ChargeCustomization::topUpCommand(const QString& voucher) const
{
    const QString digits = voucherDigits(voucher);
    // An empty result stands for either fault; a caller that must tell them apart asks
    // topUpCodeProblem() first.
    if (digits.isEmpty() || !topUpCodeProblem().isEmpty())
        return QString();
    return QString(topUpCode).replace(QLatin1String(VoucherPlaceholder), digits);
}

QString ChargeCustomization::voucherDigits(const QString& input)
{
    QString digits;
    // 1234-5678 90 gives 1234567890. The digits stay text, so leading zeros survive.
    for (const QChar c : input) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-'))
            continue;
        // Anything else, a * or # above all, would change what the code asks of the network.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
        digits.append(c);
    }
    // Counted without the separators: 12-34-5 has five digits and is refused.
    if (digits.size() < MinimumVoucherDigits || digits.size() > MaximumVoucherDigits)
        return QString();
    return digits;
}

QString ChargeCustomization::pageProblem(const QString& address, const char* id)
{
    if (address.isEmpty())
        return tr("The operator's customization file gives no address for this page (%1).")
            .arg(QLatin1String(id));
    // An address without a scheme fails below, and so do file: and the like, so that the page
    // buttons open only http and https.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return tr("The address “%1” in the customization file is not a web address.").arg(address);
    return QString();
}
