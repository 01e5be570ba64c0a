#include "ConnectionStatusLabel.h"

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
    retranslate();
}

QString ConnectionStatusLabel::describe(const DialupService& dialup)
{
    return describe(dialup, describeState(dialup));
}

QString ConnectionStatusLabel::describe(const DialupService& dialup, const QString& state)
{
    return tr("%1 · %2").arg(describeModem(dialup), state);
}

QString ConnectionStatusLabel::describeModem(const DialupService& dialup)
{
    const ModemBackend* backend = dialup.backend();
    const int signal = backend->signalPercent();
    return signal >= 0
        ? tr("%1, signal %2")
              .arg(backend->displayName(), QLocale().toString(signal) + QLatin1String(" %"))
        : backend->displayName();
}

QString ConnectionStatusLabel::describeState(const DialupService& dialup)
{
    const QLocale locale;
    switch (dialup.state()) {
    case DialupService::State::Disconnected:
        return tr("Not connected");
    case DialupService::State::Connecting:
        return tr("Connecting…");
    case DialupService::State::Connected:
        return tr("Connected for %1, %2 received, %3 sent")
            .arg(ConnectionIndicator::duration(dialup.secondsOnline()),
                locale.formattedDataSize(dialup.bytesReceived()),
                locale.formattedDataSize(dialup.bytesSent()));
    case DialupService::State::Disconnecting:
        return tr("Disconnecting…");
    }
    return QString();
}

void ConnectionStatusLabel::retranslate()
{
    setText(m_dialup ? describe(*m_dialup) : QString());
}
