#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

#include <plugin/Core.h>

class IMainMenuUI;
class QLibrary;

// The help module's pop-up menu: built by the host's menu builder, its actions wired to the
// slots below by their ids, their texts kept in the current language.
class HelpPopMenu : public QObject {
    Q_OBJECT
public:
    HelpPopMenu();
    ~HelpPopMenu() override;

    void CreatePopMenu(QWidget* pParent);
    void SetLanguage();

    // The menu widget, or null before CreatePopMenu, when the builder gave none, or once the
    // parent's widget tree has deleted it.
    QWidget* popMenu() const { return m_pPopMenu; }

public slots:
    void GetHelp();
    void Open3GWebSite();
    void OpenWebOnline();
    void CheckOnlineUpdate();
    void OnlineSetting();

private:
    using UpdateFunction = void (*)();

    void initMainMenuObj();
    void connectActions();
    void translateActions();
    static QString tr(const QString& key);

    IMainMenuUI* m_pMainMenuUI = nullptr;
    // Guarded: the host may tear down the parent's widget tree, and the menu with it, first.
    QPointer<QWidget> m_pPopMenu;
    UpdateFunction m_pfnCheckNewVersion = nullptr;
    UpdateFunction m_pfnShowSysSettingDlg = nullptr;
    std::unique_ptr<QLibrary> m_pLiveUpdateLibrary;
    // Records of the menu's actions; emptied when the menu goes.
    QList<MENU::QActionInfo> m_listActionInfo;
};
