#pragma once

#include <SimPin.h>

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The SIM card's PIN: asked for at start or not, changed, or the card unblocked with its PUK.
// Every code field is cleared as soon as its request is sent.
class SimPinSection : public QWidget {
    Q_OBJECT

public:
    explicit SimPinSection(QWidget* parent = nullptr);

    // Null: the backend has no SIM card to manage.
    void setSimPin(SimPin* simPin);

    void retranslate();

private:
    void showState();
    void applyLock();
    void changePin();
    void unblock();
    void onFailed(SimPin::Action action, SimPin::Failure failure, const QString& text);
    void showMessage(const QString& text, bool error);
    // Checks that two new PINs are well-formed and equal; reports it otherwise.
    bool newPinsAgree(QLineEdit* pin, QLineEdit* repeat);

    QPointer<SimPin> m_simPin;
    QLabel* m_state;
    QGroupBox* m_lockBox;
    QCheckBox* m_askAtStart;
    QLabel* m_lockPinLabel;
    QLineEdit* m_lockPin;
    QPushButton* m_applyLock;
    QGroupBox* m_changeBox;
    QLabel* m_currentPinLabel;
    QLineEdit* m_currentPin;
    QLabel* m_newPinLabel;
    QLineEdit* m_newPin;
    QLabel* m_repeatPinLabel;
    QLineEdit* m_repeatPin;
    QPushButton* m_change;
    QGroupBox* m_unblockBox;
    QLabel* m_pukLabel;
    QLineEdit* m_puk;
    QLabel* m_unblockPinLabel;
    QLineEdit* m_unblockPin;
    QLabel* m_unblockRepeatLabel;
    QLineEdit* m_unblockRepeat;
    QPushButton* m_unblock;
    QLabel* m_message;
};
