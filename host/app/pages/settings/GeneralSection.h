#pragma once

#include "process/ModemSettings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

// The rest of the host's settings in one place: the modem, the language and the automatic
// update check. Each change takes effect at once.
class GeneralSection : public QWidget {
    Q_OBJECT

public:
    explicit GeneralSection(QWidget* parent = nullptr);

    void setCurrentModem(ModemSettings::Choice choice);
    // The modem can be changed only while the link is down.
    void setModemChoiceEnabled(bool enabled);
    void setCurrentLanguage(const QString& code);
    // Reads the update settings again, as another window may have changed them.
    void reloadUpdateSettings();

    // Another group of settings, below the others.
    void addSection(QWidget* section);

    void retranslate();

signals:
    void modemRequested(ModemSettings::Choice choice);
    void languageRequested(const QString& code);

private:
    void saveUpdateSettings();
    void showUpdateSource();

    QGroupBox* m_modemBox;
    QLabel* m_modemLabel;
    QComboBox* m_modem;
    QGroupBox* m_languageBox;
    QLabel* m_languageLabel;
    QComboBox* m_language;
    QGroupBox* m_updateBox;
    QCheckBox* m_checkAutomatically;
    QLabel* m_intervalLabel;
    QSpinBox* m_intervalDays;
    QLabel* m_updateSource;
    QLabel* m_message;
};
