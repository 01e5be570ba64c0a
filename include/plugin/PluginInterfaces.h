#pragma once

// Interfaces shared by the host and its plugins. The order of the operations in each class is
// the layout of its virtual table, which separately built hosts and plugins rely on: append
// nothing, reorder nothing.

#include <QtPlugin>

class QObject;
class QRect;
class QString;
class QWidget;

class IBaseInterface {
public:
    virtual ~IBaseInterface() { }
    virtual void Release() = 0;
    virtual int GetLastError() = 0;
};

class IDestroyEvent {
public:
    virtual ~IDestroyEvent() { }
    // Called by the host before it unloads the plugin; the plugin frees what it owns.
    virtual void OnDestroy() = 0;
};

class IBasePlugin : public IBaseInterface, public IDestroyEvent {
public:
    virtual ~IBasePlugin() { }
    virtual bool Init() = 0;
    virtual int GetPluginType() = 0;
    virtual QString GetCLSID() = 0;
    virtual int GetVersion() = 0;
    virtual QString GetPluginName() = 0;
    virtual bool IsAllowRelease() = 0;
    // The object stored into the out-pointer stays owned by the plugin.
    virtual bool QueryInterface(int iInterfaceCode, QObject** ppObject) = 0;
};

class IUIPlugin : public IBasePlugin {
public:
    virtual ~IUIPlugin() { }
    // From this call on, the host's widget tree owns the plugin's window.
    virtual bool ShowWindow(QWidget* pParent, QRect& rect) = 0;
    virtual int DoModal() = 0;
    virtual void Hide() = 0;
    virtual void FitSize(QRect& rect) = 0;
    virtual bool IsReady() = 0;
    virtual bool ChangeLang(const QString& strLanguage) = 0;
};

class INotify {
public:
    virtual ~INotify() { }
    virtual int Notify(unsigned int uiCode, unsigned int uiParam1, unsigned int uiParam2) = 0;
};

class IZelnorMainPanelPlugin {
public:
    virtual ~IZelnorMainPanelPlugin() { }
    virtual void SetBackGroundStatus(int iStatus) = 0;
};

Q_DECLARE_INTERFACE(IBasePlugin, "com.orvane.dialharbor.plugin.IBasePlugin")
Q_DECLARE_INTERFACE(IUIPlugin, "com.orvane.dialharbor.plugin.IUIPlugin")
Q_DECLARE_INTERFACE(INotify, "com.orvane.dialharbor.plugin.INotify")
Q_DECLARE_INTERFACE(IZelnorMainPanelPlugin, "com.orvane.dialharbor.plugin.IZelnorMainPanelPlugin")
