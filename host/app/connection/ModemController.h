#pragma once

#include "process/ModemSettings.h"

#include <ModemBackend.h>

#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class DialupService;
struct FirstConnection;
struct ProviderChoice;
class QDialog;
class QWidget;
class StatusBarService;
class SystemBackend;
class SystemBusConnector;

// Puts the chosen modem under the dial-up service and speaks for it: every problem in the
// status bar, and a dialog where the user can act (switch mobile broadband on, give an access
// point name, enter the SIM's PIN). In Auto it moves to the system's modem when one turns up
// and back to the simulation when it goes, but never while the link is up.
class ModemController : public QObject {
    Q_OBJECT

public:
    ModemController(DialupService* dialup, StatusBarService* statusBar, QWidget* window,
        QObject* parent = nullptr);
    ~ModemController() override;

    ModemSettings::Choice choice() const { return m_choice; }
    // Takes effect at once while the link is down, else once it is.
    void setChoice(ModemSettings::Choice choice);
    void setApn(const QString& apn);
    // Lets the system's modem connect to the system bus, away from the window's thread. Until
    // then it has no modem.
    void startBus();

    // Null while the simulation is chosen; replaced once the system bus is connected.
    SystemBackend* systemBackend() const { return m_system.get(); }
    // The dialog open for the modem, if any.
    QDialog* dialog() const { return m_dialog; }

signals:
    void choiceChanged(ModemSettings::Choice choice);

private:
    void apply();
    void connectBusIfWanted();
    void useBus(const QDBusConnection& bus);
    void follow(SystemBackend* system);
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

    QPointer<DialupService> m_dialup;
    QPointer<StatusBarService> m_statusBar;
    QPointer<QWidget> m_window;
    ModemSettings::Choice m_choice = ModemSettings::Choice::Auto;
    QString m_apn;
    // Connects once, when the bus may be used and the system's modem is wanted.
    std::unique_ptr<SystemBusConnector> m_busConnector;
    bool m_busAllowed = false;
    // Once connected; not connected at all when there is no system bus.
    std::optional<QDBusConnection> m_bus;
    std::unique_ptr<SystemBackend> m_system;
    QPointer<QDialog> m_dialog;
};
