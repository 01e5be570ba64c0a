#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include <plugin/HostServices.h>
#include <plugin/PluginInterfaces.h>

#include "HelpPopMenu.h"

class ModuleButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QRect;
class QVBoxLayout;
class QWidget;

// The main panel the host shows in its window: the operator logo and the column of six module
// buttons. The host reaches it only through the plugin interfaces.
//
// Ownership: the widgets and layouts form one tree under m_pMainFrameWindow, which ShowWindow
// hands to the host's widget tree. The plugin deletes that tree itself only if the host never
// took it; when the host deletes it, the members that pointed into it are set to null. The button
// group and the help menu are the plugin's. Services are borrowed.
class Q_DECL_EXPORT ZelnorMainPanelPlugin : public QObject,
                                            public IUIPlugin,
                                            public INotify,
                                            public IZelnorMainPanelPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(
        IID "com.orvane.dialharbor.plugin.IUIPlugin" FILE "ZelnorMainPanelPlugin.json")
    Q_INTERFACES(IBasePlugin IUIPlugin INotify IZelnorMainPanelPlugin)

public:
    explicit ZelnorMainPanelPlugin();
    ~ZelnorMainPanelPlugin() override;

    // IBaseInterface
    void Release() override;
    int GetLastError() override;

    // IDestroyEvent
    void OnDestroy() override;

    // IBasePlugin
    bool Init() override;
    int GetPluginType() override;
    QString GetCLSID() override;
    int GetVersion() override;
    QString GetPluginName() override;
    bool IsAllowRelease() override;
    bool QueryInterface(int iInterfaceCode, QObject** ppObject) override;

    // IUIPlugin
    bool ShowWindow(QWidget* pParent, QRect& rect) override;
    int DoModal() override;
    void Hide() override;
    void FitSize(QRect& rect) override;
    bool IsReady() override;
    bool ChangeLang(const QString& strLanguage) override;

    // INotify
    int Notify(unsigned int uiCode, unsigned int uiParam1, unsigned int uiParam2) override;

    // IZelnorMainPanelPlugin
    void SetBackGroundStatus(int iStatus) override;

private slots:
    void onModuleButtonClicked(int iButtonId);

private:
    // The panel's own strings; takes a QString so that it never resolves to QObject::tr.
    static QString tr(const QString& key);

    void initObject();
    void forgetWidgetTree();
    void initObjectName();
    void initLayout();
    void setLanguage();
    void nameHelpPopMenu(QWidget* pPopMenu);
    void connectButtonClicked();
    void getConnectStatus();

    IMainToolbar* getMainToolBarInterface();
    IMainFrameUIService* getMainFrameUIServiceInterface();
    IStatusBarUI* getStatusBarUIServiceInterface();
    IDialupUIService* getDialupUIServiceInterface();

    // Guarded: once ShowWindow has placed it, the host's widget tree may delete it first. The
    // members down to the button group live in its tree: forgetWidgetTree() sets them to null.
    QPointer<QWidget> m_pMainFrameWindow;
    QWidget* m_pWidgetLeftFrame = nullptr;
    QWidget* m_pWidgetRightFrame = nullptr;
    QHBoxLayout* m_pLayoutMainFrame = nullptr;
    QHBoxLayout* m_pLayoutLeftFrame = nullptr;
    QVBoxLayout* m_pLayoutRightFrame = nullptr;
    QLabel* m_pLabelLogo = nullptr;
    QWidget* m_pWidgetDailup = nullptr;
    QWidget* m_pWidgetSMS = nullptr;
    QWidget* m_pWidgetPB = nullptr;
    QWidget* m_pWidgetCharge = nullptr;
    QWidget* m_pWidgetSetting = nullptr;
    QWidget* m_pWidgetHelp = nullptr;
    QWidget* m_pWidgetDailupButtonSpace = nullptr;
    QWidget* m_pWidgetSMSButtonSpace = nullptr;
    QWidget* m_pWidgetPBButtonSpace = nullptr;
    QWidget* m_pWidgetChargeButtonSpace = nullptr;
    QWidget* m_pWidgetSettingButtonSpace = nullptr;
    QWidget* m_pWidgetHelpButtonSpace = nullptr;
    ModuleButton* m_pDailupButton = nullptr;
    ModuleButton* m_pSMSButton = nullptr;
    ModuleButton* m_pPBButton = nullptr;
    ModuleButton* m_pChargeButton = nullptr;
    ModuleButton* m_pSettingButton = nullptr;
    ModuleButton* m_pHelpButton = nullptr;
    // Outside the widget tree, without a parent; the destructor deletes it.
    QButtonGroup* m_pButtonGroup = nullptr;
    QHBoxLayout* m_pLayoutDailupWidget = nullptr;
    QHBoxLayout* m_pLayoutSMSWidget = nullptr;
    QHBoxLayout* m_pLayoutPBWidget = nullptr;
    QHBoxLayout* m_pLayoutChargeWidget = nullptr;
    QHBoxLayout* m_pLayoutSettingWidget = nullptr;
    QHBoxLayout* m_pLayoutHelpWidget = nullptr;

    IMainToolbar* m_pMainToolBar = nullptr;
    IMainFrameUIService* m_pMainFrameUIService = nullptr;
    IStatusBarUI* m_pStatusBarUIService = nullptr;
    IDialupUIService* m_pDialupUIService = nullptr;

    std::unique_ptr<HelpPopMenu> m_pHelpPopMenu;
    bool m_bShowBackground = false;
};
