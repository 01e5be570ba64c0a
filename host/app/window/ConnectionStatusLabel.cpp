/*
 * Writes the modem's name, signal and state into a label. The static functions build the text in
 * parts: describe joins describeModem and describeState, and the latter borrows its wording from
 * ConnectionIndicator except for the connected state. The label holds no state besides the modem
 * pointer, so each refresh rebuilds the full text.
 */
#include "ConnectionStatusLabel.h"

#include "window/ConnectionIndicator.h"

#include <ActiveModem.h>
#include <DataSize.h>

#include <QLocale>

ConnectionStatusLabel::ConnectionStatusLabel(ActiveModem* dialup, QWidget* parent)
    : QLabel(parent)
    , m_dialup(dialup)
{
    setObjectName(QStringLiteral("connectionStatus"));
    // The operator names itself.
    setTextFormat(Qt::PlainText);
    // This class has no clock of its own: the time online moves on when one of these signals
    // arrives or retranslate is called.
    connect(dialup, &ActiveModem::stateChanged, this, &ConnectionStatusLabel::retranslate);
    connect(dialup, &ActiveModem::trafficChanged, this, &ConnectionStatusLabel::retranslate);
    connect(dialup, &ActiveModem::backendChanged, this, &ConnectionStatusLabel::retranslate);
    retranslate();
}

QString ConnectionStatusLabel::describe(const ActiveModem& dialup)
{
    return describe(dialup, describeState(dialup));
}

QString ConnectionStatusLabel::describe(const ActiveModem& dialup, const QString& state)
{
    // Passing both values to one arg call fills the places in a single pass, so a "%2" inside an
    // operator's name is not taken for a place.
    return tr("%1 · %2").arg(describeModem(dialup), state);
}

QString ConnectionStatusLabel::describeModem(const ActiveModem& dialup)
{
    const ModemBackend* backend = dialup.backend();
    const int signal = backend->signalPercent();
    const QString name = backend->isRoaming() ? tr("%1 (roaming)").arg(backend->displayName())
                                              : backend->displayName();
    // A negative percentage leaves the signal out, while 0 is still shown as a value.
    return signal >= 0
        ? tr("%1, signal %2").arg(name, QLocale().toString(signal) + QLatin1String(" %"))
        : name;
}

QString ConnectionStatusLabel::describeState(const ActiveModem& dialup)
{
    switch (dialup.state()) {
    case ActiveModem::State::Disconnected:
        // The same words as the toolbar's.
        return ConnectionIndicator::describe(dialup.state(), 0);
    case ActiveModem::State::Connecting:
    case ActiveModem::State::Disconnecting:
        return ConnectionIndicator::step(dialup.state());
    case ActiveModem::State::Connected:
        return tr("Connected for %1, %2 received, %3 sent")
            .arg(ConnectionIndicator::duration(dialup.secondsOnline()),
                DataSize::text(dialup.bytesReceived()), DataSize::text(dialup.bytesSent()));
    }
    return QString();
}

void ConnectionStatusLabel::retranslate()
{
    setText(m_dialup ? describe(*m_dialup) : QString());
}
