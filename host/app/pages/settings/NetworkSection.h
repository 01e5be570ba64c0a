#pragma once

#include <NetworkSelection.h>

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The mobile network: where the modem is registered, and the choice between automatic
// registration and a network picked from a scan.
class NetworkSection : public QWidget {
    Q_OBJECT

public:
    explicit NetworkSection(QWidget* parent = nullptr);

    // Null: the backend cannot choose a network.
    void setNetworks(NetworkSelection* networks);

    void retranslate();

private:
    void showStatus();
    void updateButtons();
    void startScan();
    void cancelScan();
    void showScan(const QVector<NetworkSelection::Network>& networks);
    // The list found marks code as the current network, without another scan.
    void markCurrent(const QString& code);
    void registerChosen();
    void showMessage(const QString& text, bool error);
    static QString availabilityText(NetworkSelection::Availability availability);

    QPointer<NetworkSelection> m_networks;
    QVector<NetworkSelection::Network> m_found;
    QLabel* m_operatorLabel;
    QLabel* m_operator;
    QLabel* m_technologyLabel;
    QLabel* m_technology;
    QLabel* m_signalLabel;
    QLabel* m_signal;
    QRadioButton* m_automatic;
    QRadioButton* m_manual;
    QTreeWidget* m_list;
    QPushButton* m_scan;
    QPushButton* m_cancel;
    QPushButton* m_register;
    QProgressBar* m_progress;
    QLabel* m_message;
};
