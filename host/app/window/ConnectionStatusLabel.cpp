#include "ConnectionStatusLabel.h"

#include "window/ConnectionIndicator.h"

#include <ActiveModem.h>

#include <QLocale>

ConnectionStatusLabel::ConnectionStatusLabel(ActiveModem* dialup, QWidget* parent)
    : QLabel(parent)
    , m_dialup(dialup)
{
    setObjectName(QStringLiteral("connectionStatus"));
    // The operator names itself.
    setTextFormat(Qt::PlainText);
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
    return tr("%1 · %2").arg(describeModem(dialup), state);
}

QString ConnectionStatusLabel::describeModem(const ActiveModem& dialup)
{
    const ModemBackend* backend = dialup.backend();
    const int signal = backend->signalPercent();
    return signal >= 0
        ? tr("%1, signal %2")
              .arg(backend->displayName(), QLocale().toString(signal) + QLatin1String(" %"))
        : backend->displayName();
}

QString ConnectionStatusLabel::describeState(const ActiveModem& dialup)
{
    const QLocale locale;
    switch (dialup.state()) {
    case ActiveModem::State::Disconnected:
        return tr("Not connected");
    case ActiveModem::State::Connecting:
    case ActiveModem::State::Disconnecting:
        return ConnectionIndicator::step(dialup.state());
    case ActiveModem::State::Connected:
        return tr("Connected for %1, %2 received, %3 sent")
            .arg(ConnectionIndicator::duration(dialup.secondsOnline()),
                locale.formattedDataSize(dialup.bytesReceived()),
                locale.formattedDataSize(dialup.bytesSent()));
    }
    return QString();
}

void ConnectionStatusLabel::retranslate()
{
    setText(m_dialup ? describe(*m_dialup) : QString());
}
