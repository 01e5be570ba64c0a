#pragma once

#include "pages/charge/ChargeCustomization.h"

#include <UssdSession.h>

#include <QGroupBox>
#include <QPointer>

class ActiveModem;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

// The prepaid account through the modem: the balance and a top-up with a voucher, both sent as
// the operator's USSD codes, and the network's menus answered until the session ends. The
// voucher number goes to the modem and nowhere else: the field is emptied once it is sent. So
// is any other code typed, which may hold a voucher as well.
class PrepaidPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit PrepaidPanel(ActiveModem* dialup, QWidget* parent = nullptr);

    void setCustomization(const ChargeCustomization& customization);
    // The session of the backend in use; null when it has none.
    UssdSession* session() const { return m_session; }

    void checkBalance();
    void topUp();
    // Sends the code typed in the code field, which is emptied as it goes.
    void sendCode();
    void respond();
    void cancel();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void followBackend();
    void updateControls();
    void showAnswer(const QString& text, bool expectsResponse);
    void onAnswered(const QString& text, bool expectsResponse);
    void onFailed(const QString& text);
    // A session whose menu waits for a choice is ended first: the user asked for another.
    void start(const QString& command);
    void markVoucher(const QString& problem);

    QPointer<ActiveModem> m_dialup;
    QPointer<UssdSession> m_session;
    ChargeCustomization m_customization;
    QPushButton* m_balanceButton;
    QLabel* m_voucherLabel;
    QLineEdit* m_voucherEdit;
    QPushButton* m_topUpButton;
    QLabel* m_codeLabel;
    QLineEdit* m_codeEdit;
    QPushButton* m_codeButton;
    QLabel* m_codesNote;
    QLabel* m_answer;
    QLineEdit* m_responseEdit;
    QPushButton* m_respondButton;
    QPushButton* m_cancelButton;
    QLabel* m_waiting;
    // Marks a voucher number that the network refused, with why in its tool tip.
    QAction* m_voucherMark;
    // A top-up is on its way: the field keeps the number until the network took it.
    bool m_topUpSent = false;
};
