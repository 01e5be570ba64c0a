#pragma once

#include "connection/Reconnector.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;

// The settings of the program's life on the desktop: starting with the session, connecting
// when it starts and again when the link drops. Each change is saved at once.
class DesktopSection : public QGroupBox {
    Q_OBJECT

public:
    explicit DesktopSection(QWidget* parent = nullptr);

    void retranslate();

signals:
    void reconnectSettingsChanged(const Reconnector::Settings& settings);

private:
    void saveReconnect();
    void saveAutostart(bool enabled);

    QCheckBox* m_autostart;
    QCheckBox* m_connectAtStart;
    QCheckBox* m_reconnect;
    QLabel* m_message;
};
