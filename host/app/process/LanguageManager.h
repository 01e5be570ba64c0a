#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class QTranslator;

// The host's languages: loads the string tables of one language from
// <directory>/dialharbor_<code>.qm and installs them on the application, where Change::tr and
// the host's own tr() find them. The language chosen by the user is kept in the settings.
class LanguageManager : public QObject {
    Q_OBJECT

public:
    struct Language {
        QString code;
        QString nativeName;
    };

    explicit LanguageManager(const QString& directory, QObject* parent = nullptr);
    ~LanguageManager() override;

    static QVector<Language> languages();
    static bool isKnown(const QString& code);
    // The string tables' folder relative to the executable's (../share/dialharbor/translations
    // by default), in the build tree and in an installation alike.
    static QString defaultDirectory();
    static QString fileName(const QString& directory, const QString& code);

    QString directory() const { return m_directory; }
    // Empty until a language was set.
    QString language() const { return m_language; }
    QString errorString() const { return m_error; }

    // Installs the tables of code in place of the current ones. On failure the current language
    // stays and errorString() says why.
    bool setLanguage(const QString& code);
    // The start language: requested when given, else the one remembered, else the system's;
    // English when that one cannot be loaded. What fails is written to the debug output.
    void start(const QString& requested);

    // The remembered choice, or an empty string when there is none or it is no longer known.
    static QString rememberedLanguage();
    // False when the settings file cannot be written; settingsFileName() names it.
    static bool rememberLanguage(const QString& code);
    // The file that holds the host's settings, Settings::hostFile().
    static QString settingsFileName();
    // The known language closest to the system's, English when none is.
    static QString systemLanguage();

signals:
    void languageChanged(const QString& code);

private:
    QString m_directory;
    QString m_language;
    QString m_error;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};
