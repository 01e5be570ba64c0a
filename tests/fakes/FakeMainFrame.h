/*
 * Records requests to show or hide the main panel in a borrowed log, which must live longer.
 */
#pragma once

#include <QObject>

#include <plugin/HostServices.h>

class CallLog;

class FakeMainFrame : public QObject, public IMainFrameUIService {
    Q_OBJECT
    Q_INTERFACES(IMainFrameUIService)
public:
    explicit FakeMainFrame(CallLog& log);

    void SetMainPanelShown(bool shown) override;

private:
    CallLog& m_log;
};
