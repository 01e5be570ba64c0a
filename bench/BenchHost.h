#pragma once

#include <QWidget>

#include <FakeHost.h>
#include <LoadedPlugin.h>
#include <PluginLibraryDir.h>

#include "HostTables.h"

// A shown host window with the fake services around it, the shipped help menu description and
// the host's own string tables; the plugin loaded, and initialised and shown once showPanel ran.
class BenchHost {
public:
    BenchHost();
    ~BenchHost();
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    // False when the host's string tables are not built.
    bool isReady() const { return m_tables.isLoaded(); }
    // Init and ShowWindow of the current plugin object, undone by OnDestroy at the end.
    bool showPanel();

    LoadedPlugin& plugin() { return m_plugin; }
    QWidget& window() { return m_window; }
    HostTables& tables() { return m_tables; }

private:
    FakeHost m_host;
    PluginLibraryDir m_library;
    LoadedPlugin m_plugin;
    QWidget m_window;
    HostTables m_tables;
    bool m_shown = false;
};
