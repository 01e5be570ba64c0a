#include "ModemSettings.h"

#include <ConnectionProfile.h>
#include <ProviderDatabase.h>
#include <Settings.h>

#include <QSettings>

ModemSettings::Choice ModemSettings::choice()
{
    Choice choice = Choice::Auto;
    fromName(
        Settings::hostFile().value(Settings::key(Settings::Key::ModemChoice)).toString(), choice);
    return choice;
}

bool ModemSettings::setChoice(Choice choice)
{
    QSettings settings = Settings::hostFile();
    settings.setValue(Settings::key(Settings::Key::ModemChoice), name(choice));
    return Settings::commit(settings);
}

QString ModemSettings::apn()
{
    const QString apn
        = Settings::hostFile().value(Settings::key(Settings::Key::ModemApn)).toString();
    return checkApn(apn).isEmpty() ? apn : QString();
}

bool ModemSettings::setApn(const QString& apn)
{
    QSettings settings = Settings::hostFile();
    settings.setValue(Settings::key(Settings::Key::ModemApn), apn);
    return Settings::commit(settings);
}

ModemSettings::Choice ModemSettings::startChoice(const QString& requested, bool forPicture)
{
    const Choice remembered = choice();
    Choice chosen = remembered;
    if (fromName(requested, chosen)) {
        // Written only when it changes: every write syncs the settings file to the disk, which
        // the first frame would wait for.
        if (chosen != remembered)
            setChoice(chosen);
        return chosen;
    }
    return forPicture ? Choice::Simulated : remembered;
}

QString ModemSettings::startApn(const QString& requested)
{
    if (requested.isEmpty())
        return apn();
    setApn(requested);
    return requested;
}

QString ModemSettings::providerDatabase()
{
    return Settings::hostFile()
        .value(Settings::key(Settings::Key::ProviderDatabase),
            QLatin1String(ProviderDatabase::DefaultPath))
        .toString();
}

QString ModemSettings::name(Choice choice)
{
    switch (choice) {
    case Choice::Auto:
        return QStringLiteral("auto");
    case Choice::Simulated:
        return QStringLiteral("simulated");
    case Choice::System:
        return QStringLiteral("system");
    }
    return QString();
}

bool ModemSettings::fromName(const QString& text, Choice& choice)
{
    for (Choice candidate : { Choice::Auto, Choice::Simulated, Choice::System }) {
        if (text == name(candidate)) {
            choice = candidate;
            return true;
        }
    }
    return false;
}

QString ModemSettings::title(Choice choice)
{
    switch (choice) {
    case Choice::Auto:
        return tr("&Automatic");
    case Choice::Simulated:
        return tr("&Demo modem");
    case Choice::System:
        return tr("S&ystem modem");
    }
    return QString();
}

QString ModemSettings::checkApn(const QString& apn)
{
    return ConnectionProfile::apnError(apn);
}
