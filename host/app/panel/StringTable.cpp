#include "StringTable.h"

#include <plugin/Core.h>

#include <QTranslator>

QVector<StringTable::Entry> StringTable::entries()
{
    // The names of plugin/PanelNames.h and plugin/HelpMenu.h written out, as lupdate reads
    // them into the string tables.
    static const QVector<Entry> table = {
        //: Caption of the panel's connect button while there is no connection
        { "ZelnorMainPanelPlugin",
            QT_TRANSLATE_NOOP("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_CONNECT") },
        //: Caption of the panel's connect button while connected
        { "ZelnorMainPanelPlugin",
            QT_TRANSLATE_NOOP("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_DISCONNECT") },
        //: Caption of the panel's help button
        { "ZelnorMainPanelPlugin",
            QT_TRANSLATE_NOOP("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_HELP") },
        //: Name of the text message module
        { "SMSUIPlugin", QT_TRANSLATE_NOOP("SMSUIPlugin", "IDS_PLUGIN_NAME") },
        //: Name of the address book module
        { "AddrBookUIPlugin", QT_TRANSLATE_NOOP("AddrBookUIPlugin", "IDS_PLUGIN_NAME") },
        //: Name of the module with the operator's top-up and tariff pages
        { "WebKitPlugin", QT_TRANSLATE_NOOP("WebKitPlugin", "IDS_PLUGIN_NAME") },
        //: Name of the settings module
        { "SettingUIPlugin", QT_TRANSLATE_NOOP("SettingUIPlugin", "IDS_PLUGIN_NAME") },
        //: Help menu entry that opens the help window
        { "LanguageChangePlugin",
            QT_TRANSLATE_NOOP("LanguageChangePlugin", "IDS_MENU_HELPTOPICS") },
        //: Help menu entry that opens the operator's 3G home page
        { "LanguageChangePlugin",
            QT_TRANSLATE_NOOP("LanguageChangePlugin", "IDS_MENU_3GHOMESITE") },
        //: Help menu entry that opens the operator's online shop
        { "LanguageChangePlugin",
            QT_TRANSLATE_NOOP("LanguageChangePlugin", "IDS_MENU_ONLINESALESOFFICE") },
        //: Help menu entry that looks for a newer version now
        { "LanguageChangePlugin", QT_TRANSLATE_NOOP("LanguageChangePlugin", "IDS_TREE_CHECKNOW") },
        //: Help menu entry that looks for a newer version (older menus)
        { "LanguageChangePlugin",
            QT_TRANSLATE_NOOP("LanguageChangePlugin", "IDS_MENU_ONLINEUPDATE") },
        //: Help menu entry that opens the settings of the update check
        { "LanguageChangePlugin", QT_TRANSLATE_NOOP("LanguageChangePlugin", "IDS_TREE_SETTINGS") },
    };
    return table;
}

QVector<StringTable::Entry> StringTable::missingFrom(const QTranslator& translator)
{
    QVector<Entry> missing;
    const QVector<Entry> all = entries();
    for (const Entry& entry : all) {
        if (translator.translate(entry.context, entry.key).isEmpty())
            missing.append(entry);
    }
    return missing;
}

QString StringTable::text(const char* context, const char* key)
{
    return Change::tr(QLatin1String(key), QLatin1String(context));
}
