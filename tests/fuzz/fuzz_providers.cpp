// Arbitrary bytes as the mobile broadband provider list, read and looked up.

#include <ProviderDatabase.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), int(size));
    const ProviderDatabase database = ProviderDatabase::parse(content, QStringLiteral("fuzz.xml"));
    // Either providers or a reason, never both and never neither.
    if (database.isValid() == database.providers().isEmpty())
        std::abort();
    if (database.isValid() != database.errorString().isEmpty())
        std::abort();
    for (const MobileProvider& provider : database.providers()) {
        for (const QString& id : provider.networkIds) {
            // Every id read is one a SIM can give, and finds its provider.
            if (!ProviderDatabase::isOperatorId(id) || database.forOperator(id).isEmpty())
                std::abort();
        }
        database.inCountry(provider.country);
    }
    return 0;
}
