#pragma once

#include <plugin/HostServices.h>

#include <QObject>
#include <QPointer>
#include <QWidget>

class HelpWindow;

// The main menu service: opens the help window, one for the main window, created on first use.
class MainMenuService : public QObject, public IMainMenuUI {
    Q_OBJECT
    Q_INTERFACES(IMainMenuUI)

public:
    static const char* const Clsid;
    static constexpr int Code = ServiceId::MainMenuCode;

    // The help window becomes a child window of window, which owns it.
    explicit MainMenuService(QWidget* window, QObject* parent = nullptr);

    void ShowHelp() override;

    // Null until ShowHelp first runs.
    HelpWindow* helpWindow() const;
    void retranslate();

private:
    QPointer<QWidget> m_window;
    QPointer<HelpWindow> m_helpWindow;
};
