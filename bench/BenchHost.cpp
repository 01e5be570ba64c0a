#include "BenchHost.h"

#include <QCoreApplication>
#include <QRect>

#include <plugin/PluginInterfaces.h>

namespace {

// The shipped help menu description: five entries and two separators.
const QByteArray MenuDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<menus>
    <menu name="listview">
        <action id="IDS_MENU_HELPTOPICS"/>
        <separator/>
        <action id="IDS_MENU_3GHOMESITE"/>
        <action id="IDS_MENU_ONLINESALESOFFICE"/>
        <separator/>
        <action id="IDS_TREE_CHECKNOW"/>
        <action id="IDS_TREE_SETTINGS"/>
    </menu>
</menus>
)";

} // namespace

BenchHost::BenchHost()
{
    m_library.writeFile(QStringLiteral("plugins/LanguageChangePlugin/Config.xml"), MenuDescription);
    QCoreApplication::installTranslator(&m_tables);
    m_window.resize(640, 480);
    m_window.show();
}

BenchHost::~BenchHost()
{
    if (m_shown && m_plugin.ui())
        m_plugin.ui()->OnDestroy();
    QCoreApplication::removeTranslator(&m_tables);
}

bool BenchHost::showPanel()
{
    IUIPlugin* ui = m_plugin.ui();
    QRect rect(0, 0, 640, 480);
    m_shown = isReady() && ui && ui->Init() && ui->ShowWindow(&m_window, rect);
    return m_shown;
}
