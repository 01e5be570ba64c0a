#pragma once

// The host's plugin container and the services it hands out, with the class id and code under
// which the container hands out each service's provider. Plugins borrow every pointer they get
// here: they never delete or release a container, a provider object or a service.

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

namespace ServiceId {
inline constexpr char MainToolbarClsid[] = "D2AB6727-AF80-4ef7-B37E-F217803B85A4";
inline constexpr int MainToolbarCode = 4098;
inline constexpr char MainMenuClsid[] = "FCDC307E-06DC-4dfa-AC83-834D0E306D48";
inline constexpr int MainMenuCode = 4099;
inline constexpr char StatusBarClsid[] = "881EA87E-882C-4f22-961C-466E0686F707";
inline constexpr int StatusBarCode = 4100;
inline constexpr char MainFrameClsid[] = "D754AE84-535F-4c18-85F8-F154CFE34DDF";
inline constexpr int MainFrameCode = 4113;
inline constexpr char DialupClsid[] = "92804312-432E-401F-96BB-1C20D852815D";
inline constexpr int DialupCode = 16401;
} // namespace ServiceId

Q_DECLARE_INTERFACE(IMainToolbar, "com.orvane.dialharbor.plugin.IMainToolbar")
Q_DECLARE_INTERFACE(IMainMenuUI, "com.orvane.dialharbor.plugin.IMainMenuUI")
Q_DECLARE_INTERFACE(IStatusBarUI, "com.orvane.dialharbor.plugin.IStatusBarUI")
Q_DECLARE_INTERFACE(IMainFrameUIService, "com.orvane.dialharbor.plugin.IMainFrameUIService")
Q_DECLARE_INTERFACE(IDialupUIService, "com.orvane.dialharbor.plugin.IDialupUIService")
