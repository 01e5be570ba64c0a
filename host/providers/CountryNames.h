#pragma once

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QString>

// Country names in a language from the ISO 3166 catalogues of the iso-codes package, which the
// desktops' own tools show: Qt names a country only in the languages spoken there.
class CountryNames {
public:
    // isoCodesFile: iso_3166-1.json; localeDir: where <language>/LC_MESSAGES/ holds the
    // catalogues.
    CountryNames(const QString& isoCodesFile, const QString& localeDir);
    Q_DISABLE_COPY(CountryNames)

    // The system's own files.
    static CountryNames& system();

    // The name of the country with that ISO code in the language of locale; empty when the
    // files do not know it.
    QString name(const QString& code, const QLocale& locale);

private:
    using Catalogue = QHash<QString, QString>;

    void readEnglishNames();
    const Catalogue& catalogue(const QString& language);
    static Catalogue readCatalogue(const QString& path);

    QString m_isoCodesFile;
    QString m_localeDir;
    QMutex m_mutex;
    bool m_englishRead = false;
    // Upper-case code to the English name, which is the catalogues' key.
    QHash<QString, QString> m_english;
    QHash<QString, Catalogue> m_catalogues;
};
