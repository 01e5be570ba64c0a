#pragma once

#include <QString>

#include "CallLog.h"
#include "FakeDialup.h"
#include "FakeMainFrame.h"
#include "FakeMainMenu.h"
#include "FakeMainToolbar.h"
#include "FakePluginContainer.h"
#include "FakeStatusBar.h"

// The five host services in a container that is the core's plugin container while this lives.
// Create it before loading the plugin: the plugin's constructor already asks for the main menu.
class FakeHost {
public:
    static const QString MainToolbarClsid;
    static const QString MainMenuClsid;
    static const QString StatusBarClsid;
    static const QString MainFrameClsid;
    static const QString DialupClsid;

    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    CallLog& log() { return m_log; }
    FakePluginContainer& container() { return m_container; }
    FakeMainToolbar& toolbar() { return m_toolbar; }
    FakeMainMenu& mainMenu() { return m_mainMenu; }
    FakeStatusBar& statusBar() { return m_statusBar; }
    FakeMainFrame& mainFrame() { return m_mainFrame; }
    FakeDialup& dialup() { return m_dialup; }

    // Takes the service out of the container, as if its plugin were not loaded.
    void withdraw(const QString& clsid);

private:
    CallLog m_log;
    FakePluginContainer m_container;
    FakeMainToolbar m_toolbar { m_log };
    FakeMainMenu m_mainMenu { m_log };
    FakeStatusBar m_statusBar { m_log };
    FakeMainFrame m_mainFrame { m_log };
    FakeDialup m_dialup { m_log };
};
