#include "LanguageManager.h"

#include "panel/StringTable.h"

#include <Settings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

QString qtTranslationsPath()
{
    // QLibraryInfo::location is gone in Qt 6; path() only exists from Qt 6 on.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

LanguageManager::LanguageManager(const QString& directory, QObject* parent)
    : QObject(parent)
    , m_directory(directory.isEmpty() ? defaultDirectory() : directory)
{
}

LanguageManager::~LanguageManager()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

QVector<LanguageManager::Language> LanguageManager::languages()
{
    // Native names, so that a user who cannot read the current language finds their own.
    return {
        { QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
    };
}

bool LanguageManager::isKnown(const QString& code)
{
    const QVector<Language> known = languages();
    for (const Language& language : known) {
        if (language.code == code)
            return true;
    }
    return false;
}

QString LanguageManager::defaultDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QLatin1String(DIALHARBOR_BIN_TO_TRANSLATIONS));
}

QString LanguageManager::fileName(const QString& directory, const QString& code)
{
    return directory + QStringLiteral("/dialharbor_") + code + QStringLiteral(".qm");
}

bool LanguageManager::setLanguage(const QString& code)
{
    if (!isKnown(code)) {
        m_error = tr("Unknown language “%1”.").arg(code);
        return false;
    }
    if (code == m_language)
        return true;

    const QString file = fileName(m_directory, code);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) {
        m_error = QFileInfo::exists(file) ? tr("The translation %1 cannot be read.").arg(file)
                                          : tr("The translation %1 is missing.").arg(file);
        return false;
    }
    for (const StringTable::Entry& entry : StringTable::missingFrom(*translator)) {
        qWarning(
            "dialharbor: %s has no text for %s of %s", qPrintable(file), entry.key, entry.context);
    }

    // Qt's own texts (standard buttons), where the system has them; English needs none.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (code == QLatin1String("en")
        || !qtTranslator->load(QStringLiteral("qtbase_") + code, qtTranslationsPath()))
        qtTranslator.reset();

    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    m_translator = std::move(translator);
    m_qtTranslator = std::move(qtTranslator);
    QCoreApplication::installTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::installTranslator(m_qtTranslator.get());

    QLocale::setDefault(QLocale(code));
    m_language = code;
    m_error.clear();
    emit languageChanged(code);
    return true;
}

void LanguageManager::start(const QString& requested)
{
    QString code = requested;
    if (code.isEmpty())
        code = rememberedLanguage();
    if (code.isEmpty())
        code = systemLanguage();
    if (setLanguage(code))
        return;
    qWarning("dialharbor: %s", qUtf8Printable(errorString()));
    if (code != QLatin1String("en") && !setLanguage(QStringLiteral("en")))
        qWarning("dialharbor: %s", qUtf8Printable(errorString()));
}

QString LanguageManager::rememberedLanguage()
{
    const QString code
        = Settings::hostFile().value(Settings::key(Settings::Key::Language)).toString();
    return isKnown(code) ? code : QString();
}

bool LanguageManager::rememberLanguage(const QString& code)
{
    QSettings settings = Settings::hostFile();
    settings.setValue(Settings::key(Settings::Key::Language), code);
    return Settings::commit(settings);
}

QString LanguageManager::settingsFileName()
{
    return Settings::hostFile().fileName();
}

QString LanguageManager::systemLanguage()
{
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QString code = QLocale(name).name().section(QLatin1Char('_'), 0, 0);
        if (isKnown(code))
            return code;
    }
    return QStringLiteral("en");
}
