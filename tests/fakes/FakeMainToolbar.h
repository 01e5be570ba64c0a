/*
 * Takes module switches in place of the toolbar and passes them to a log it does not own.
 */
#pragma once

#include <QObject>

#include <plugin/HostServices.h>

class CallLog;

class FakeMainToolbar : public QObject, public IMainToolbar {
    Q_OBJECT
    Q_INTERFACES(IMainToolbar)
public:
    explicit FakeMainToolbar(CallLog& log);

    void SwitchToModule(const QString& title) override;

private:
    CallLog& m_log;
};
