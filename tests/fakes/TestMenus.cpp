/*
 * Provides help menu descriptions as bytes, one written out here and one read from disk at run
 * time, and builds the relative path they belong at from the plugin's own constants.
 */
#include "TestMenus.h"

#include <plugin/HelpMenu.h>

#include <QFile>

const QString TestMenus::ConfigPath
    = QStringLiteral("plugins/%1/%2")
          .arg(QLatin1String(HelpMenu::PluginName), QLatin1String(HelpMenu::FileName));

QByteArray TestMenus::everyId()
{
    return "<menus>\n"
           "  <menu name=\"listview\">\n"
           "    <action id=\"IDS_MENU_HELPTOPICS\"/>\n"
           "    <separator/>\n"
           "    <action id=\"IDS_MENU_3GHOMESITE\"/>\n"
           "    <action id=\"IDS_MENU_ONLINESALESOFFICE\"/>\n"
           "    <action id=\"IDS_TREE_CHECKNOW\"/>\n"
           "    <action id=\"IDS_MENU_ONLINEUPDATE\"/>\n"
           "    <action id=\"IDS_TREE_SETTINGS\"/>\n"
           "    <action id=\"IDS_MENU_UNKNOWN\"/>\n"
           "  </menu>\n"
           "</menus>\n";
}

QByteArray TestMenus::shipped()
{
    QFile file(QStringLiteral(SHIPPED_MENU_FILE));
    // qFatal ends the test program, so a missing file cannot pass for an empty description.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the shipped menu description %s is missing", SHIPPED_MENU_FILE);
    return file.readAll();
}
