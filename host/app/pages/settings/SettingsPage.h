#pragma once

#include <QPointer>
#include <QWidget>

class ActiveModem;
class GeneralSection;
class ModemBackend;
class NetworkSection;
class ProfilesSection;
class QTabWidget;
class SimPinSection;

// The settings module: the connection profiles, the network, the SIM card's PIN and the
// host's general settings, each on a tab, for whichever backend the dial-up service uses.
class SettingsPage : public QWidget {
    Q_OBJECT

public:
    enum class Tab { Profiles, Network, SimPin, General };
    Q_ENUM(Tab)

    explicit SettingsPage(ActiveModem* dialup, QWidget* parent = nullptr);

    ProfilesSection* profiles() const { return m_profiles; }
    NetworkSection* network() const { return m_network; }
    SimPinSection* simPin() const { return m_simPin; }
    GeneralSection* general() const { return m_general; }

    QWidget* currentSection() const;
    void showTab(Tab tab);
    void retranslate();

public slots:
    // For the update library's settings entry, which finds the page by its object name: the
    // general tab, brought into view.
    void showUpdateSettings();

signals:
    // The page asks to be brought into view.
    void viewRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();

    QPointer<ActiveModem> m_dialup;
    QPointer<ModemBackend> m_backend;
    QTabWidget* m_tabs;
    ProfilesSection* m_profiles;
    NetworkSection* m_network;
    SimPinSection* m_simPin;
    GeneralSection* m_general;
};
