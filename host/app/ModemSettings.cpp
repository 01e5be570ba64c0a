/*
 * Keeps the choice of modem and the APN in QSettings, reading the store on each call instead of
 * caching. What is read back is not trusted: an unknown modem name becomes Auto and a rejected APN
 * becomes empty. The setters return whether the write succeeded.
 */
#include "ModemSettings.h"

#include <ConnectionProfile.h>

#include <QSettings>

namespace {

const char* const SettingsName = "dialharbor";
const char* const ChoiceKey = "modem/backend";
const char* const ApnKey = "modem/apn";

QSettings store()
{
    // QSettings cannot be copied, so this relies on the returned temporary being constructed
    // directly in the caller.
    return QSettings(QLatin1String(SettingsName), QLatin1String(SettingsName));
}

} // namespace

ModemSettings::Choice ModemSettings::choice()
{
    Choice choice = Choice::Auto;
    // The result can be ignored: fromName() leaves choice alone when the text is missing or
    // unknown, so Auto stands.
    fromName(store().value(QLatin1String(ChoiceKey)).toString(), choice);
    return choice;
}

bool ModemSettings::setChoice(Choice choice)
{
    QSettings settings { QLatin1String(SettingsName), QLatin1String(SettingsName) };
    settings.setValue(QLatin1String(ChoiceKey), name(choice));
    // Writes now; otherwise status() would be asked before the delayed write had happened.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString ModemSettings::apn()
{
    const QString apn = store().value(QLatin1String(ApnKey)).toString();
    // checkApn() returns an error text, so empty means accepted. setApn() stores without this
    // check.
    return checkApn(apn).isEmpty() ? apn : QString();
}

bool ModemSettings::setApn(const QString& apn)
{
    QSettings settings { QLatin1String(SettingsName), QLatin1String(SettingsName) };
    settings.setValue(QLatin1String(ApnKey), apn);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString ModemSettings::name(Choice choice)
{
    // These names are what the settings hold and are not translated; renaming one would turn saved
    // choices into Auto.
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
    // Comparing with name() keeps both directions in step, but a new choice has to be added to
    // this list too.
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
