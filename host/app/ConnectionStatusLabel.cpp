/*
 * Keeps a label's text in step with the dial-up service: each of three signals leads to
 * retranslate(), which builds the whole text anew from the service's present values. The static
 * functions work on a service alone, without a label.
 */
#include "ConnectionStatusLabel.h"

#include "DataSize.h"

#include "ConnectionIndicator.h"
#include "DialupService.h"

#include <QLocale>

ConnectionStatusLabel::ConnectionStatusLabel(DialupService* dialup, QWidget* parent)
    : QLabel(parent)
    , m_dialup(dialup)
{
    setObjectName(QStringLiteral("connectionStatus"));
    connect(dialup, &DialupService::stateChanged, this, &ConnectionStatusLabel::retranslate);
    connect(dialup, &DialupService::trafficChanged, this, &ConnectionStatusLabel::retranslate);
    connect(dialup, &DialupService::backendChanged, this, &ConnectionStatusLabel::retranslate);
    // The signals tell only of later changes, so the first text is set here.
    retranslate();
}

QString ConnectionStatusLabel::describe(const DialupService& dialup)
{
    const ModemBackend* backend = dialup.backend();
    const int signal = backend->signalPercent();
    // A negative signal stands for none to show and leaves the name alone; 0 is still shown, as
    // "signal 0 %".
    const QString modem = signal >= 0
        ? tr("%1, signal %2")
              .arg(backend->displayName(), QLocale().toString(signal) + QLatin1String(" %"))
        : backend->displayName();
    return tr("%1 · %2").arg(modem, describeState(dialup));
}

QString ConnectionStatusLabel::describeState(const DialupService& dialup)
{
    switch (dialup.state()) {
    case DialupService::State::Disconnected:
    case DialupService::State::Connecting:
    case DialupService::State::Disconnecting:
        // The same words as the toolbar's.
        return ConnectionIndicator::describe(dialup.state(), 0);
    case DialupService::State::Connected:
        return tr("Connected for %1, %2 received, %3 sent")
            .arg(ConnectionIndicator::duration(dialup.secondsOnline()),
                DataSize::text(dialup.bytesReceived()), DataSize::text(dialup.bytesSent()));
    }
    // Without a default label above, the compiler can warn when a state has no case.
    return QString();
}

void ConnectionStatusLabel::retranslate()
{
    // The pointer turns null when the service is deleted; the label is then empty.
    setText(m_dialup ? describe(*m_dialup) : QString());
}
