#include "SimPinSection.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QLineEdit* codeField(const QString& name, int maximumLength, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(maximumLength);
    field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maximumLength)), field));
    return field;
}

} // namespace

SimPinSection::SimPinSection(QWidget* parent)
    : QWidget(parent)
    , m_state(new QLabel(this))
    , m_lockBox(new QGroupBox(this))
    , m_askAtStart(new QCheckBox(m_lockBox))
    , m_lockPinLabel(new QLabel(m_lockBox))
    , m_lockPin(codeField(QStringLiteral("lockPin"), 8, m_lockBox))
    , m_applyLock(new QPushButton(m_lockBox))
    , m_changeBox(new QGroupBox(this))
    , m_currentPinLabel(new QLabel(m_changeBox))
    , m_currentPin(codeField(QStringLiteral("currentPin"), 8, m_changeBox))
    , m_newPinLabel(new QLabel(m_changeBox))
    , m_newPin(codeField(QStringLiteral("newPin"), 8, m_changeBox))
    , m_repeatPinLabel(new QLabel(m_changeBox))
    , m_repeatPin(codeField(QStringLiteral("repeatPin"), 8, m_changeBox))
    , m_change(new QPushButton(m_changeBox))
    , m_unblockBox(new QGroupBox(this))
    , m_pukLabel(new QLabel(m_unblockBox))
    , m_puk(codeField(QStringLiteral("puk"), 8, m_unblockBox))
    , m_unblockPinLabel(new QLabel(m_unblockBox))
    , m_unblockPin(codeField(QStringLiteral("unblockPin"), 8, m_unblockBox))
    , m_unblockRepeatLabel(new QLabel(m_unblockBox))
    , m_unblockRepeat(codeField(QStringLiteral("unblockRepeatPin"), 8, m_unblockBox))
    , m_unblock(new QPushButton(m_unblockBox))
    , m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("simPinSection"));
    m_state->setObjectName(QStringLiteral("simState"));
    m_askAtStart->setObjectName(QStringLiteral("askPinAtStart"));
    m_applyLock->setObjectName(QStringLiteral("applyPinLockButton"));
    m_change->setObjectName(QStringLiteral("changePinButton"));
    m_unblockBox->setObjectName(QStringLiteral("unblockBox"));
    m_unblock->setObjectName(QStringLiteral("unblockButton"));
    m_message->setObjectName(QStringLiteral("simMessage"));
    m_state->setWordWrap(true);
    m_message->setWordWrap(true);
    m_state->setTextFormat(Qt::PlainText);
    m_message->setTextFormat(Qt::PlainText);

    auto* lock = new QFormLayout(m_lockBox);
    lock->addRow(m_askAtStart);
    lock->addRow(m_lockPinLabel, m_lockPin);
    lock->addRow(QString(), m_applyLock);
    m_lockPinLabel->setBuddy(m_lockPin);
    auto* change = new QFormLayout(m_changeBox);
    change->addRow(m_currentPinLabel, m_currentPin);
    change->addRow(m_newPinLabel, m_newPin);
    change->addRow(m_repeatPinLabel, m_repeatPin);
    change->addRow(QString(), m_change);
    m_currentPinLabel->setBuddy(m_currentPin);
    m_newPinLabel->setBuddy(m_newPin);
    m_repeatPinLabel->setBuddy(m_repeatPin);
    auto* unblock = new QFormLayout(m_unblockBox);
    unblock->addRow(m_pukLabel, m_puk);
    unblock->addRow(m_unblockPinLabel, m_unblockPin);
    unblock->addRow(m_unblockRepeatLabel, m_unblockRepeat);
    unblock->addRow(QString(), m_unblock);
    m_pukLabel->setBuddy(m_puk);
    m_unblockPinLabel->setBuddy(m_unblockPin);
    m_unblockRepeatLabel->setBuddy(m_unblockRepeat);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_state);
    layout->addWidget(m_unblockBox);
    layout->addWidget(m_lockBox);
    layout->addWidget(m_changeBox);
    layout->addWidget(m_message);
    layout->addStretch(1);

    connect(m_applyLock, &QPushButton::clicked, this, &SimPinSection::applyLock);
    connect(m_change, &QPushButton::clicked, this, &SimPinSection::changePin);
    connect(m_unblock, &QPushButton::clicked, this, &SimPinSection::unblock);
    // Enter in a code field does what the button of its group does.
    const auto enterPresses
        = [this](std::initializer_list<QLineEdit*> fields, QPushButton* button) {
              for (QLineEdit* field : fields) {
                  connect(field, &QLineEdit::returnPressed, button, [button] {
                      if (button->isEnabled())
                          button->click();
                  });
              }
          };
    enterPresses({ m_lockPin }, m_applyLock);
    enterPresses({ m_currentPin, m_newPin, m_repeatPin }, m_change);
    enterPresses({ m_puk, m_unblockPin, m_unblockRepeat }, m_unblock);
    connect(m_askAtStart, &QCheckBox::toggled, this, &SimPinSection::showState);
    retranslate();
}

void SimPinSection::setSimPin(SimPin* simPin)
{
    if (simPin == m_simPin)
        return;
    if (m_simPin)
        m_simPin->disconnect(this);
    m_simPin = simPin;
    m_message->clear();
    if (m_simPin) {
        connect(m_simPin, &SimPin::changed, this, [this] {
            m_askAtStart->setChecked(m_simPin->isPinEnabled());
            showState();
        });
        connect(m_simPin, &SimPin::succeeded, this, [this](SimPin::Action action) {
            switch (action) {
            case SimPin::Action::EnablePin:
                showMessage(tr("The SIM card now asks for its PIN when the modem starts."), false);
                break;
            case SimPin::Action::DisablePin:
                showMessage(tr("The SIM card no longer asks for its PIN."), false);
                break;
            case SimPin::Action::ChangePin:
                showMessage(tr("The PIN was changed."), false);
                break;
            case SimPin::Action::Unblock:
                showMessage(tr("The SIM card is unblocked and has its new PIN."), false);
                break;
            }
            showState();
        });
        connect(m_simPin, &SimPin::failed, this, &SimPinSection::onFailed);
        m_askAtStart->setChecked(m_simPin->isPinEnabled());
    }
    showState();
}

void SimPinSection::retranslate()
{
    m_lockBox->setTitle(tr("PIN at start"));
    m_askAtStart->setText(tr("&Ask for the PIN when the modem starts"));
    m_lockPinLabel->setText(tr("Current &PIN:"));
    m_applyLock->setText(tr("Appl&y"));
    m_changeBox->setTitle(tr("Change the PIN"));
    m_currentPinLabel->setText(tr("C&urrent PIN:"));
    m_newPinLabel->setText(tr("&New PIN:"));
    m_repeatPinLabel->setText(tr("&Repeat the new PIN:"));
    m_change->setText(tr("Chan&ge PIN"));
    m_unblockBox->setTitle(tr("Unblock the SIM card"));
    m_pukLabel->setText(tr("P&UK:"));
    m_unblockPinLabel->setText(tr("N&ew PIN:"));
    m_unblockRepeatLabel->setText(tr("Rep&eat the new PIN:"));
    m_unblock->setText(tr("Un&block"));
    // A message in the former language would stay until the next one.
    m_message->clear();
    showState();
}

void SimPinSection::showState()
{
    const bool available = m_simPin && m_simPin->isAvailable();
    const bool busy = available && m_simPin->isBusy();
    const bool blocked = available && m_simPin->isBlocked();
    QString state;
    if (!available) {
        state = tr("No SIM card found.");
    } else if (blocked) {
        const int tries = m_simPin->pukRetries();
        state = tries >= 0
            ? tr("The SIM card is blocked. Enter the PUK from your operator; %n tries left.",
                nullptr, tries)
            : tr("The SIM card is blocked. Enter the PUK from your operator.");
    } else {
        state = m_simPin->isPinEnabled()
            ? tr("The SIM card asks for its PIN when the modem starts.")
            : tr("The SIM card does not ask for a PIN.");
        const int tries = m_simPin->pinRetries();
        if (tries >= 0)
            state += QLatin1Char(' ') + tr("%n PIN tries left.", nullptr, tries);
    }
    m_state->setText(state);
    m_unblockBox->setVisible(blocked);
    m_lockBox->setEnabled(available && !blocked && !busy);
    m_applyLock->setEnabled(available && m_askAtStart->isChecked() != m_simPin->isPinEnabled());
    m_changeBox->setEnabled(available && !blocked && !busy && m_simPin->isPinEnabled());
    m_unblockBox->setEnabled(!busy);
}

void SimPinSection::applyLock()
{
    if (!m_simPin)
        return;
    const QString pin = m_lockPin->text();
    m_lockPin->clear();
    m_simPin->setPinEnabled(pin, m_askAtStart->isChecked());
    showState();
}

void SimPinSection::changePin()
{
    if (!m_simPin || !newPinsAgree(m_newPin, m_repeatPin))
        return;
    const QString current = m_currentPin->text();
    const QString pin = m_newPin->text();
    for (QLineEdit* field : { m_currentPin, m_newPin, m_repeatPin })
        field->clear();
    m_simPin->changePin(current, pin);
    showState();
}

void SimPinSection::unblock()
{
    if (!m_simPin || !newPinsAgree(m_unblockPin, m_unblockRepeat))
        return;
    const QString puk = m_puk->text();
    const QString pin = m_unblockPin->text();
    for (QLineEdit* field : { m_puk, m_unblockPin, m_unblockRepeat })
        field->clear();
    m_simPin->unblock(puk, pin);
    showState();
}

bool SimPinSection::newPinsAgree(QLineEdit* pin, QLineEdit* repeat)
{
    const QString error = SimPin::pinError(pin->text());
    if (!error.isEmpty()) {
        showMessage(error, true);
        pin->setFocus();
        return false;
    }
    const QString differ = SimPin::repeatError(pin->text(), repeat->text());
    if (!differ.isEmpty()) {
        showMessage(differ, true);
        repeat->clear();
        repeat->setFocus();
        return false;
    }
    return true;
}

void SimPinSection::onFailed(SimPin::Action action, SimPin::Failure, const QString& text)
{
    // The switch did not happen: show the card's real state again.
    if ((action == SimPin::Action::EnablePin || action == SimPin::Action::DisablePin) && m_simPin)
        m_askAtStart->setChecked(m_simPin->isPinEnabled());
    showMessage(text, true);
    showState();
}

void SimPinSection::showMessage(const QString& text, bool error)
{
    m_message->setText(text);
    m_message->setProperty("error", error);
}
