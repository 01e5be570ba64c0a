/*
 * Asks for the PIN of a locked SIM card, or for the PUK and a new PIN of a blocked one. Each
 * change in a field runs validate(), which alone decides whether OK is enabled, and submit()
 * relies on that state. The codes leave through pinEntered() or pukEntered() before the dialog
 * closes, and closing it in whatever way wipes the fields.
 */
#include "UnlockDialog.h"

#include <SimPin.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

UnlockDialog::UnlockDialog(
    ModemBackend::Unlock kind, int retriesLeft, bool afterWrongCode, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_problem(new QLabel(this))
    , m_code(addCodeField(QStringLiteral("unlockCode")))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("unlockDialog"));
    const bool puk = kind == ModemBackend::Unlock::Puk;
    setWindowTitle(puk ? tr("SIM Card Blocked") : tr("SIM Card PIN"));

    auto* intro = new QLabel(this);
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);
    QString text = puk ? tr("The SIM card is blocked. Enter its PUK, which came with the card, "
                            "and choose a new PIN.")
                       : tr("The SIM card is locked. Enter its PIN to connect.");
    if (afterWrongCode)
        text.prepend(tr("The code was wrong.") + QLatin1Char(' '));
    // A negative count leaves the sentence out, while 0 is shown. After a wrong PIN with 2 tries
    // left the text reads: "The code was wrong. The SIM card is locked. Enter its PIN to connect.
    // 2 tries left."
    if (retriesLeft >= 0)
        text += QLatin1Char(' ') + tr("%n tries left.", nullptr, retriesLeft);
    intro->setText(text);
    intro->setObjectName(QStringLiteral("unlockText"));

    auto* form = new QFormLayout;
    form->addRow(puk ? tr("&PUK:") : tr("&PIN:"), m_code);
    // The two extra fields are made for a PUK only, so other methods must check the kind or the
    // pointer before using them.
    if (puk) {
        m_newPin = addCodeField(QStringLiteral("unlockNewPin"));
        m_repeatedPin = addCodeField(QStringLiteral("unlockRepeatedPin"));
        form->addRow(tr("&New PIN:"), m_newPin);
        form->addRow(tr("&Repeat new PIN:"), m_repeatedPin);
    }
    m_problem->setObjectName(QStringLiteral("unlockProblem"));
    m_problem->setWordWrap(true);
    m_problem->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &UnlockDialog::submit);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // finished comes after OK as well as after Cancel, so one connection covers both.
    connect(this, &QDialog::finished, this, &UnlockDialog::wipe);
    // No field has changed yet, so the state of the OK button is worked out once here. It must
    // come last, as it uses the fields and the buttons made above.
    validate();
}

QLineEdit* UnlockDialog::addCodeField(const QString& objectName)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setEchoMode(QLineEdit::Password);
    field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // PINs have 4 to 8 digits and PUKs have 8, so one limit serves all the fields.
    field->setMaxLength(8);
    connect(field, &QLineEdit::textChanged, this, &UnlockDialog::validate);
    return field;
}

void UnlockDialog::validate()
{
    QString problem;
    const QString code = m_code->text();
    // Checked in the order of the fields, and the first problem wins, so the message is about the
    // topmost field to correct.
    if (m_kind == ModemBackend::Unlock::Puk) {
        problem = SimPin::pukError(code);
        if (problem.isEmpty())
            problem = SimPin::pinError(m_newPin->text());
        if (problem.isEmpty())
            problem = SimPin::repeatError(m_newPin->text(), m_repeatedPin->text());
    } else {
        problem = SimPin::pinError(code);
    }
    // Nothing typed yet is no mistake to point out.
    m_problem->setText(code.isEmpty() ? QString() : problem);
    // Goes by the problem found, not by the text shown: with an empty first field the message is
    // hidden, but OK still follows the check.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

void UnlockDialog::submit()
{
    if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    // The codes are read and sent before accept(), because closing runs wipe() and the fields
    // would then be empty.
    if (m_kind == ModemBackend::Unlock::Puk)
        emit pukEntered(m_code->text(), m_newPin->text());
    else
        emit pinEntered(m_code->text());
    accept();
}

void UnlockDialog::wipe()
{
    // Clearing changes the text and so runs validate() again, which is why the fields and buttons
    // must still exist at this point.
    for (QLineEdit* field : { m_code, m_newPin, m_repeatedPin }) {
        if (field)
            field->clear();
    }
}
