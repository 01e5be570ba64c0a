/*
 * Makes status bar requests visible through the log passed in, which must outlive this object.
 */
#pragma once

#include <QObject>

#include <plugin/HostServices.h>

class CallLog;

class FakeStatusBar : public QObject, public IStatusBarUI {
    Q_OBJECT
    Q_INTERFACES(IStatusBarUI)
public:
    explicit FakeStatusBar(CallLog& log);

    void SetStatusBarShown(bool shown) override;

private:
    CallLog& m_log;
};
