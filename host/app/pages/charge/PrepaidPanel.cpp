/*
 * Lets the user run USSD requests on the modem's session and shows what the network answers.
 * Balance, top-up and typed codes are checked and then sent through start(); answers, messages and
 * failures come back as signals of the session and end in one label. updateControls() works out
 * from the session's state and the customization what can be used, and the request methods rely on
 * it by asking whether their button is enabled. m_topUpSent links a reply to the voucher field,
 * and followBackend() moves the connections when the modem's backend changes.
 */
#include "PrepaidPanel.h"

#include "window/OutsideText.h"

#include <ActiveModem.h>

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

PrepaidPanel::PrepaidPanel(ActiveModem* dialup, QWidget* parent)
    : QGroupBox(parent)
    , m_dialup(dialup)
    , m_balanceButton(new QPushButton(this))
    , m_voucherLabel(new QLabel(this))
    , m_voucherEdit(new QLineEdit(this))
    , m_topUpButton(new QPushButton(this))
    , m_codeLabel(new QLabel(this))
    , m_codeEdit(new QLineEdit(this))
    , m_codeButton(new QPushButton(this))
    , m_codesNote(new QLabel(this))
    , m_answer(new QLabel(this))
    , m_responseEdit(new QLineEdit(this))
    , m_respondButton(new QPushButton(this))
    , m_cancelButton(new QPushButton(this))
    , m_waiting(new QLabel(this))
    , m_voucherMark(new QAction(this))
{
    setObjectName(QStringLiteral("prepaidPanel"));
    m_balanceButton->setObjectName(QStringLiteral("balanceButton"));
    m_voucherEdit->setObjectName(QStringLiteral("voucherEdit"));
    m_topUpButton->setObjectName(QStringLiteral("topUpButton"));
    m_codeEdit->setObjectName(QStringLiteral("ussdCodeEdit"));
    m_codeButton->setObjectName(QStringLiteral("ussdCodeButton"));
    m_codesNote->setObjectName(QStringLiteral("ussdCodesNote"));
    m_answer->setObjectName(QStringLiteral("ussdAnswer"));
    m_responseEdit->setObjectName(QStringLiteral("ussdResponseEdit"));
    m_respondButton->setObjectName(QStringLiteral("ussdRespondButton"));
    m_cancelButton->setObjectName(QStringLiteral("ussdCancelButton"));
    m_waiting->setObjectName(QStringLiteral("ussdWaiting"));
    m_waiting->setWordWrap(true);
    m_voucherMark->setObjectName(QStringLiteral("voucherMark"));
    m_voucherMark->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));

    m_voucherLabel->setBuddy(m_voucherEdit);
    // Nothing of it may end up in an input method's history or a completer.
    m_voucherEdit->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData
        | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // Room for the longest voucher with separators: 32 digits with one between each pair need 31
    // more characters, 63 in all.
    m_voucherEdit->setMaxLength(64);
    m_codeLabel->setBuddy(m_codeEdit);
    m_codeEdit->setInputMethodHints(
        Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_codeEdit->setMaxLength(160);
    // The provider's name comes from the provider list.
    m_codesNote->setTextFormat(Qt::PlainText);
    m_codesNote->setWordWrap(true);
    m_codesNote->setVisible(false);
    m_answer->setWordWrap(true);
    m_answer->setTextFormat(Qt::PlainText);
    m_answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_answer->setMinimumHeight(m_answer->fontMetrics().lineSpacing() * 3);
    m_answer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_responseEdit->setMaxLength(160);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_balanceButton, 0, 0);
    grid->addWidget(m_voucherLabel, 1, 0);
    grid->addWidget(m_voucherEdit, 1, 1);
    grid->addWidget(m_topUpButton, 1, 2);
    grid->addWidget(m_codeLabel, 2, 0);
    grid->addWidget(m_codeEdit, 2, 1);
    grid->addWidget(m_codeButton, 2, 2);
    grid->addWidget(m_codesNote, 3, 0, 1, 3);
    grid->addWidget(m_answer, 4, 0, 1, 3);
    grid->addWidget(m_responseEdit, 5, 0, 1, 1);
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(m_respondButton);
    answerRow->addWidget(m_cancelButton);
    answerRow->addStretch(1);
    grid->addLayout(answerRow, 5, 1, 1, 2);
    grid->addWidget(m_waiting, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(m_balanceButton, &QPushButton::clicked, this, &PrepaidPanel::checkBalance);
    connect(m_topUpButton, &QPushButton::clicked, this, &PrepaidPanel::topUp);
    // Return reaches topUp() even while the button is disabled, which is why the method asks the
    // button itself.
    connect(m_voucherEdit, &QLineEdit::returnPressed, this, &PrepaidPanel::topUp);
    connect(m_codeButton, &QPushButton::clicked, this, &PrepaidPanel::sendCode);
    connect(m_codeEdit, &QLineEdit::returnPressed, this, &PrepaidPanel::sendCode);
    connect(m_respondButton, &QPushButton::clicked, this, &PrepaidPanel::respond);
    connect(m_responseEdit, &QLineEdit::returnPressed, this, &PrepaidPanel::respond);
    connect(m_cancelButton, &QPushButton::clicked, this, &PrepaidPanel::cancel);
    connect(m_responseEdit, &QLineEdit::textChanged, this, &PrepaidPanel::updateControls);
    // textEdited reports the user's changes only: the first of them takes the mark off, while
    // setText() leaves it alone.
    connect(m_voucherEdit, &QLineEdit::textEdited, this, [this] { markVoucher(QString()); });
    if (m_dialup)
        connect(m_dialup, &ActiveModem::backendChanged, this, &PrepaidPanel::followBackend);

    retranslate();
    // Returns at once when there is no session; the controls then have their first state from
    // retranslate().
    followBackend();
}

void PrepaidPanel::setCustomization(const ChargeCustomization& customization)
{
    m_customization = customization;
    updateControls();
}

void PrepaidPanel::checkBalance()
{
    if (!m_session || !m_balanceButton->isEnabled())
        return;
    // The enabled button vouches for the code: updateControls() enables it only when
    // balanceCodeProblem() is empty.
    start(m_customization.balanceCode);
}

void PrepaidPanel::topUp()
{
    if (!m_session || !m_topUpButton->isEnabled())
        return;
    // 1234-5678 in *101*{voucher}# gives *101*12345678#. The code is known to be usable as the
    // button is enabled, so an empty command means that the number is at fault.
    const QString command = m_customization.topUpCommand(m_voucherEdit->text());
    if (command.isEmpty()) {
        m_answer->setText(tr("A voucher number has only digits, at least six of them."));
        m_voucherEdit->setFocus();
        return;
    }
    markVoucher(QString());
    // Set before start(), so that a reply finds it even if it arrives within the call.
    m_topUpSent = true;
    start(command);
}

void PrepaidPanel::start(const QString& command)
{
    if (m_session->state() == UssdSession::State::WaitingForUser)
        m_session->cancel();
    // Written before the request, so as not to cover a failure reported while initiate() runs.
    m_answer->setText(tr("Asking the network…"));
    m_session->initiate(command);
}

// Takes the reply to a request. std::exchange reads and lowers the flag in one step, so only the
// first answer after a top-up empties the voucher field; later ones in the same session leave a
// new number alone.
void PrepaidPanel::onAnswered(const QString& text, bool expectsResponse)
{
    // The network took the number: setText, unlike clear(), also empties the field's undo
    // history.
    if (std::exchange(m_topUpSent, false))
        m_voucherEdit->setText(QString());
    showAnswer(text, expectsResponse);
}

void PrepaidPanel::onFailed(const QString& text)
{
    m_answer->setText(text);
    // Kept, so that a typo is mended rather than the whole number typed again.
    if (std::exchange(m_topUpSent, false))
        markVoucher(text);
}

// Marks the voucher number as refused, or takes the mark off when problem is empty. The problem
// goes to the icon's tool tip and to the accessible description, so that a screen reader has it
// too.
void PrepaidPanel::markVoucher(const QString& problem)
{
    m_voucherEdit->removeAction(m_voucherMark);
    m_voucherMark->setToolTip(OutsideText::toolTip(problem));
    m_voucherEdit->setAccessibleDescription(problem);
    if (problem.isEmpty())
        return;
    m_voucherEdit->addAction(m_voucherMark, QLineEdit::TrailingPosition);
    m_voucherEdit->setFocus();
    m_voucherEdit->selectAll();
}

void PrepaidPanel::sendCode()
{
    if (!m_session || !m_codeButton->isEnabled())
        return;
    const QString code = m_codeEdit->text().remove(QLatin1Char(' '));
    // Said without the code, which may hold a voucher number.
    if (!UssdSession::isValidCode(code)) {
        m_answer->setText(tr("A service code has only digits, * and #, starts with * or # and "
                             "ends with #, for example *100#."));
        m_codeEdit->setFocus();
        return;
    }
    // Emptied with setText() to drop the undo history as well, since a typed code may hold a
    // voucher number.
    m_codeEdit->setText(QString());
    start(code);
}

void PrepaidPanel::respond()
{
    if (!m_session || !m_respondButton->isEnabled())
        return;
    // Never blank: the button is enabled only for text that is more than spaces. Read before the
    // field is emptied.
    const QString response = m_responseEdit->text().trimmed();
    m_responseEdit->clear();
    m_answer->setText(tr("Asking the network…"));
    m_session->respond(response);
}

void PrepaidPanel::cancel()
{
    if (!m_session)
        return;
    // Lowered first: whatever the session reports while ending must neither empty nor mark the
    // voucher field.
    m_topUpSent = false;
    m_session->cancel();
    m_answer->setText(tr("The session was ended."));
}

void PrepaidPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}

void PrepaidPanel::retranslate()
{
    setTitle(tr("Prepaid account"));
    m_balanceButton->setText(tr("Check balance"));
    m_voucherLabel->setText(tr("Voucher &number:"));
    m_voucherEdit->setPlaceholderText(tr("The digits on the voucher"));
    m_topUpButton->setText(tr("Top up"));
    m_codeLabel->setText(tr("&Other code:"));
    m_codeEdit->setPlaceholderText(tr("For example *100#"));
    m_codeEdit->setToolTip(tr("A service code of your operator, also called a USSD code, such as "
                              "*100# for the balance. The network answers it in a message."));
    m_codeButton->setText(tr("Send code"));
    m_responseEdit->setPlaceholderText(tr("Your choice"));
    m_respondButton->setText(tr("Send"));
    m_cancelButton->setText(tr("End session"));
    // Tool tips and notes put together from translated texts are renewed here; an answer already
    // shown stays as it is.
    updateControls();
}

void PrepaidPanel::followBackend()
{
    UssdSession* session = m_dialup ? m_dialup->backend()->ussd() : nullptr;
    // Connecting to the same session twice would run each slot twice per signal.
    if (session == m_session)
        return;
    // The old session may live on; without this its signals would still write into the panel.
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (m_session) {
        connect(m_session, &UssdSession::stateChanged, this, &PrepaidPanel::updateControls);
        connect(m_session, &UssdSession::answered, this, &PrepaidPanel::onAnswered);
        // Goes past onAnswered(), so such a message leaves m_topUpSent up for the actual reply.
        connect(m_session, &UssdSession::networkMessage, this, &PrepaidPanel::showAnswer);
        connect(m_session, &UssdSession::failed, this, &PrepaidPanel::onFailed);
    }
    updateControls();
}

// Derives the controls from the session's state and the customization, so it can be called at any
// time. With a waiting menu and usable codes the request buttons, the response field and End
// session are on; while a request is active End session is the only button left on, and the code
// field can already take the next code.
void PrepaidPanel::updateControls()
{
    const UssdSession::State state
        = m_session ? m_session->state() : UssdSession::State::Unavailable;
    const bool waiting = state == UssdSession::State::WaitingForUser;
    // A waiting menu does not hold the buttons: pressing one ends that session first.
    const bool idle = state == UssdSession::State::Idle || waiting;
    const QString unavailable
        = state == UssdSession::State::Unavailable ? UssdSession::unavailableText() : QString();
    m_waiting->setText(waiting ? tr("The network waits for your choice from its menu. Send it, "
                                    "or end the session; Check balance and Top up end it too.")
                               : QString());
    m_waiting->setVisible(waiting);

    const QString balanceProblem = m_customization.balanceCodeProblem();
    m_balanceButton->setEnabled(idle && balanceProblem.isEmpty());
    // A fault in the code is named before a missing session: it would remain once the modem is
    // ready.
    m_balanceButton->setToolTip(
        OutsideText::toolTip(!balanceProblem.isEmpty() ? balanceProblem : unavailable));

    const QString topUpProblem = m_customization.topUpCodeProblem();
    const bool canTopUp = topUpProblem.isEmpty();
    m_topUpButton->setEnabled(idle && canTopUp);
    m_topUpButton->setToolTip(OutsideText::toolTip(!canTopUp ? topUpProblem : unavailable));
    // Locked while a request runs, so that the number onAnswered() empties or onFailed() marks is
    // the one that was sent.
    m_voucherEdit->setEnabled(canTopUp && state != UssdSession::State::Active);
    m_voucherEdit->setToolTip(m_topUpButton->toolTip());
    m_codeButton->setEnabled(idle);
    m_codeButton->setToolTip(unavailable);
    m_codeEdit->setEnabled(state != UssdSession::State::Unavailable);

    m_codesNote->setVisible(!m_customization.codesProvider.isEmpty());
    m_codesNote->setText(tr("The codes of %1 from the list of mobile broadband providers, as "
                            "the operator's customization file gives none.")
                             .arg(m_customization.codesProvider));

    m_responseEdit->setEnabled(waiting);
    m_respondButton->setEnabled(waiting && !m_responseEdit->text().trimmed().isEmpty());
    m_cancelButton->setEnabled(waiting || state == UssdSession::State::Active);
}

void PrepaidPanel::showAnswer(const QString& text, bool expectsResponse)
{
    m_answer->setText(text);
    // A disabled field takes no focus: the session must already be waiting for the user, with
    // updateControls() done, for this to work.
    if (expectsResponse)
        m_responseEdit->setFocus();
}
