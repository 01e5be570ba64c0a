/*
 * Answers as the main menu service; its only own state is a reference to the caller's log.
 */
#pragma once

#include <QObject>

#include <plugin/HostServices.h>

class CallLog;

class FakeMainMenu : public QObject, public IMainMenuUI {
    Q_OBJECT
    Q_INTERFACES(IMainMenuUI)
public:
    explicit FakeMainMenu(CallLog& log);

    void ShowHelp() override;

private:
    CallLog& m_log;
};
