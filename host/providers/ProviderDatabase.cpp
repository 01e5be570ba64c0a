/*
 * Loads the provider list and answers look-ups by operator and by country. read() checks the file
 * and passes its bytes to parse(), which leaves the XML to ProviderReader; readInBackground() runs
 * the same path on a thread. A failure gives a database with an error text and no providers, so
 * look-ups on it find nothing. Country names come from CountryNames first, then from Qt.
 */
#include "ProviderDatabase.h"

#include "CountryNames.h"
#include "ProviderReader.h"

#include <plugin/Core.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <memory>

const char* const ProviderDatabase::DefaultPath
    = "/usr/share/mobile-broadband-provider-info/serviceproviders.xml";

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
using Country = QLocale::Territory;
// Both branches define the same alias, constant and three functions, so the code below does not
// depend on the Qt version.
constexpr Country AnyCountry = QLocale::AnyTerritory;
Country countryOf(const QLocale& locale)
{
    return locale.territory();
}
QString englishName(Country country)
{
    return QLocale::territoryToString(country);
}
QString nativeName(const QLocale& locale)
{
    return locale.nativeTerritoryName();
}
#else
using Country = QLocale::Country;
constexpr Country AnyCountry = QLocale::AnyCountry;
Country countryOf(const QLocale& locale)
{
    return locale.country();
}
QString englishName(Country country)
{
    return QLocale::countryToString(country);
}
QString nativeName(const QLocale& locale)
{
    return locale.nativeCountryName();
}
#endif

// Qt 5 has no public look-up by ISO code: its locale names ("de_AT") carry the codes.
Country countryFromCode(const QString& code)
{
    // Built once, at the first call. "de_AT" is cut after its last underscore and stored as "at";
    // a name without an underscore, such as "C", is passed over. Locales that share a country
    // overwrite each other with the same value.
    static const QHash<QString, Country> countries = [] {
        QHash<QString, Country> found;
        const QList<QLocale> locales
            = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, AnyCountry);
        for (const QLocale& locale : locales) {
            const QString name = locale.name();
            const int separator = name.lastIndexOf(QLatin1Char('_'));
            if (separator > 0)
                found.insert(name.mid(separator + 1).toLower(), countryOf(locale));
        }
        return found;
    }();
    return countries.value(code.toLower(), AnyCountry);
}

} // namespace

ProviderDatabase ProviderDatabase::read(const QString& path)
{
    const QString shown = QFileInfo(path).absoluteFilePath();
    ProviderDatabase database;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        database.m_errorString
            = tr("The mobile broadband provider list %1 does not exist. Install the package "
                 "mobile-broadband-provider-info to have it.")
                  .arg(shown);
        return database;
    }
    QFile file(path);
    QString error;
    if (!CommonUtils::OpenRegularFile(file, &error)) {
        database.m_errorString
            = tr("The mobile broadband provider list %1 cannot be read: %2").arg(shown, error);
        return database;
    }
    // One byte above the limit is enough to recognise a file that is too large.
    const QByteArray content = file.read(MaximumSize + 1);
    if (content.size() > MaximumSize) {
        database.m_errorString
            = tr("The mobile broadband provider list %1 is too large.").arg(shown);
        return database;
    }
    return parse(content, shown);
}

// path serves only the error message; nothing is opened here.
ProviderDatabase ProviderDatabase::parse(const QByteArray& content, const QString& path)
{
    ProviderDatabase database;
    ProviderReader reader;
    // The providers are taken over only on success, so those read before an error do not appear as
    // a shorter list.
    if (reader.read(content))
        database.m_providers = reader.providers();
    else
        database.m_errorString = tr("The mobile broadband provider list %1 is damaged: %2")
                                     .arg(path, reader.errorString());
    return database;
}

void ProviderDatabase::readInBackground(
    const QString& path, QObject* context, std::function<void(const ProviderDatabase&)> done)
{
    // Shared by the thread's function and the finished handler, so it outlives whichever ends
    // first. It needs no lock: the thread writes it before finished is emitted, and the handler
    // reads it afterwards.
    auto result = std::make_shared<ProviderDatabase>();
    QThread* thread = QThread::create([path, result] { *result = read(path); });
    // The thread object lives here: it reports in this thread and is deleted here.
    QObject::connect(
        thread, &QThread::finished, context, [result, done = std::move(done)] { done(*result); });
    // Tied to the thread itself rather than to context: if context is destroyed first, done is not
    // called, but the thread object is still deleted.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

// Three digits of country code and two or three of network code, as in "26201" or "310410". The
// comparison admits ASCII digits only, where QChar::isDigit() would take those of other scripts.
bool ProviderDatabase::isOperatorId(const QString& id)
{
    if (id.size() != 5 && id.size() != 6)
        return false;
    return std::all_of(id.cbegin(), id.cend(),
        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QVector<MobileProvider> ProviderDatabase::forOperator(const QString& operatorId) const
{
    QVector<MobileProvider> found;
    if (!isOperatorId(operatorId))
        return found;
    for (const MobileProvider& provider : m_providers) {
        if (provider.networkIds.contains(operatorId))
            found.append(provider);
    }
    // Stable, so that the list's order holds within each group: A, B (primary), C, D (primary)
    // become B, D, A, C.
    std::stable_sort(found.begin(), found.end(),
        [](const MobileProvider& a, const MobileProvider& b) { return a.primary && !b.primary; });
    return found;
}

QStringList ProviderDatabase::countries() const
{
    // The codes keep the order in which the list first names them.
    QStringList codes;
    for (const MobileProvider& provider : m_providers) {
        if (!provider.country.isEmpty() && !codes.contains(provider.country))
            codes.append(provider.country);
    }
    return codes;
}

QVector<MobileProvider> ProviderDatabase::inCountry(const QString& country) const
{
    QVector<MobileProvider> found;
    for (const MobileProvider& provider : m_providers) {
        // The reader stores codes in lower case, so a caller's "DE" has to match "de".
        if (provider.country.compare(country, Qt::CaseInsensitive) == 0)
            found.append(provider);
    }
    return found;
}

QString ProviderDatabase::countryName(const QString& country, const QLocale& locale)
{
    // English and C skip the catalogues and go straight to Qt's names.
    if (locale.language() != QLocale::English && locale.language() != QLocale::C) {
        const QString translated = CountryNames::system().name(country, locale);
        if (!translated.isEmpty())
            return translated;
    }
    const Country known = countryFromCode(country);
    // Qt does not know the code either, so the code itself is shown, "xx" as "XX".
    if (known == AnyCountry)
        return country.toUpper();
    // Qt names a country in a language only where that language is spoken there.
    const QLocale local(locale.language(), known);
    // QLocale may substitute another locale when it has no data for the pair, hence the check of
    // both parts. German with Austria holds and gives the native name; German with France does
    // not, and the English name is used.
    if (local.language() == locale.language() && countryOf(local) == known)
        return nativeName(local);
    return englishName(known);
}
