/*
 * Gives each toolbar module its plugin name, title, description and object name. The title is
 * looked up in the string table under pluginName(), while the description is translated by the
 * program itself. A new module needs a case in each switch and an entry in modules().
 */
#include "ModuleCatalog.h"

#include "panel/StringTable.h"

#include <plugin/PanelNames.h>

QVector<ModuleCatalog::Module> ModuleCatalog::modules()
{
    return { Module::Sms, Module::Phonebook, Module::Charge, Module::Settings };
}

const char* ModuleCatalog::pluginName(Module module)
{
    switch (module) {
    case Module::Sms:
        return StringTableName::Sms;
    case Module::Phonebook:
        return StringTableName::Phonebook;
    case Module::Charge:
        return StringTableName::Charge;
    case Module::Settings:
        return StringTableName::Settings;
    }
    // Reached only by a value outside the enumerators; the switches have no default, so compilers
    // can warn of a missing case.
    return "";
}

QString ModuleCatalog::title(Module module)
{
    return StringTable::text(pluginName(module), "IDS_PLUGIN_NAME");
}

QString ModuleCatalog::description(Module module)
{
    // Translated at each call, so text already shown must be fetched again after a change of
    // language.
    switch (module) {
    case Module::Sms:
        return tr("Text messages sent and received through the modem: the inbox, the sent "
                  "messages and the drafts, and a form to write a new message.");
    case Module::Phonebook:
        return tr("The contacts stored on the SIM card and on this computer, to pick a "
                  "recipient for a message or to copy contacts between the two.");
    case Module::Charge:
        return tr("The operator's pages for topping up the prepaid credit and for checking the "
                  "balance and the tariff.");
    case Module::Settings:
        return tr("The connection profiles with access point, user name and password, the "
                  "choice of network and the PIN of the SIM card.");
    }
    return QString();
}

// Not translated, unlike the title, so it can identify a module in any language.
QString ModuleCatalog::objectName(Module module)
{
    switch (module) {
    case Module::Sms:
        return QStringLiteral("sms");
    case Module::Phonebook:
        return QStringLiteral("phonebook");
    case Module::Charge:
        return QStringLiteral("charge");
    case Module::Settings:
        return QStringLiteral("settings");
    }
    return QString();
}
