/*
 * Puts a plugin's panel into a shown host window; the destructor undoes a successful showPanel
 * before taking the translator away.
 */
#include "BenchHost.h"

#include <QCoreApplication>
#include <QRect>

#include <plugin/PluginInterfaces.h>

#include <TestMenus.h>

BenchHost::BenchHost()
{
    m_library.writeFile(TestMenus::ConfigPath, TestMenus::shipped());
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
    // The chain stops at the first failure, so ShowWindow runs only after Init succeeded.
    m_shown = isReady() && ui && ui->Init() && ui->ShowWindow(&m_window, rect);
    return m_shown;
}
