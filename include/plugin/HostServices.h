#pragma once

// The host's plugin container and the services it hands out. Plugins borrow every pointer they
// get here: they never delete or release a container, a provider object or a service.

#include <QtPlugin>

class QObject;
class QString;

class IPluginContainer {
public:
    virtual ~IPluginContainer() { }
    // The object of the plugin that provides the service named by class id and code, or null.
    // Callers reach the service itself through qt_metacast with the service's identifier.
    virtual QObject* GetPluginObject(const QString& clsid, int code) = 0;
};

class IMainToolbar {
public:
    virtual ~IMainToolbar() { }
    // Shows the module whose toolbar entry bears this title.
    virtual void SwitchToModule(const QString& title) = 0;
};

class IMainMenuUI {
public:
    virtual ~IMainMenuUI() { }
    virtual void ShowHelp() = 0;
};

class IStatusBarUI {
public:
    virtual ~IStatusBarUI() { }
    virtual void SetStatusBarShown(bool shown) = 0;
};

class IMainFrameUIService {
public:
    virtual ~IMainFrameUIService() { }
    virtual void SetMainPanelShown(bool shown) = 0;
};

class IDialupUIService {
public:
    virtual ~IDialupUIService() { }
    virtual bool IsConnected() = 0;
    // Connects when disconnected and disconnects otherwise; the service decides.
    virtual void ConnectOrDisconnect() = 0;
};

Q_DECLARE_INTERFACE(IMainToolbar, "com.orvane.dialharbor.plugin.IMainToolbar")
Q_DECLARE_INTERFACE(IMainMenuUI, "com.orvane.dialharbor.plugin.IMainMenuUI")
Q_DECLARE_INTERFACE(IStatusBarUI, "com.orvane.dialharbor.plugin.IStatusBarUI")
Q_DECLARE_INTERFACE(IMainFrameUIService, "com.orvane.dialharbor.plugin.IMainFrameUIService")
Q_DECLARE_INTERFACE(IDialupUIService, "com.orvane.dialharbor.plugin.IDialupUIService")
