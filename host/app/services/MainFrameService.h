#pragma once

#include <plugin/HostServices.h>

#include <QObject>
#include <QPointer>
#include <QStackedWidget>

// The main frame service: shows and hides the page that holds the main panel. Hiding it while
// it is in view leaves the main view empty until a module is chosen.
class MainFrameService : public QObject, public IMainFrameUIService {
    Q_OBJECT
    Q_INTERFACES(IMainFrameUIService)

public:
    static const char* const Clsid;
    static constexpr int Code = ServiceId::MainFrameCode;

    MainFrameService(QStackedWidget* stack, QWidget* panelPage, QObject* parent = nullptr);

    void SetMainPanelShown(bool shown) override;

    bool isMainPanelShown() const;

private:
    QPointer<QStackedWidget> m_stack;
    QPointer<QWidget> m_panelPage;
};
