#pragma once

#include "process/ModemSettings.h"

#include <ModemBackend.h>

#include <QObject>
#include <QPointer>

class DialupService;
struct FirstConnection;
class ModemController;
struct ProviderChoice;
class QDialog;
class QWidget;
class StatusBarService;
class SystemBackend;

// Speaks for the system's modem that the controller chose: every problem in the status bar,
// and a dialog where the user can act (switch mobile broadband on, choose a provider's access
// point or give one, enter the SIM's PIN or PUK). One question at a time.
class ModemDialogs : public QObject {
    Q_OBJECT

public:
    ModemDialogs(ModemController* controller, DialupService* dialup, StatusBarService* statusBar,
        QWidget* window, QObject* parent = nullptr);

    // The dialog open for the modem, if any.
    QDialog* dialog() const { return m_dialog; }
    // The user's choice from the modem menu or the General tab: remembered, and used once the
    // link is down.
    void choose(ModemSettings::Choice choice);

private:
    void follow(SystemBackend* system);
    SystemBackend* system() const;
    void showProblem(ModemBackend::Problem kind, const QString& text);
    void askForUnlock(ModemBackend::Unlock kind, int retriesLeft, bool afterWrongCode);
    // Offers what the provider list has for the SIM's operator, else asks for the APN.
    void offerProviders();
    void useProvider(const ProviderChoice& choice);
    void askForApn(const QString& note = QString());
    void connectNow(const FirstConnection& first);
    void offerRadio();
    void inform(const QString& text);
    void openDialog(QDialog* dialog);

    QPointer<ModemController> m_controller;
    QPointer<DialupService> m_dialup;
    QPointer<StatusBarService> m_statusBar;
    QPointer<QWidget> m_window;
    QPointer<QDialog> m_dialog;
};
