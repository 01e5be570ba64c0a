/*
 * Plays a network search and a registration with two single-shot timers over a fixed list of
 * operators. The list itself does not change; m_current holds the code of the network in use, and
 * the name and technology are looked up from it. registerOn() only stores the request, and
 * finishRegistering() decides on it when the timer fires.
 */
#include "SimulatedNetworks.h"

SimulatedNetworks::SimulatedNetworks(QObject* parent)
    : NetworkSelection(parent)
    , m_current(networks().constFirst().code)
{
    for (QTimer* timer : { &m_scanTimer, &m_registerTimer }) {
        timer->setSingleShot(true);
        timer->setInterval(1500);
    }
    connect(&m_scanTimer, &QTimer::timeout, this, [this] {
        // A fresh copy of the list, so marking the current network leaves nothing to undo after
        // the next registration.
        QVector<Network> found = networks();
        for (Network& network : found) {
            if (network.code == m_current)
                network.availability = Availability::Current;
        }
        emit scanFinished(found);
    });
    connect(&m_registerTimer, &QTimer::timeout, this, &SimulatedNetworks::finishRegistering);
}

QVector<NetworkSelection::Network> SimulatedNetworks::networks()
{
    return {
        { QStringLiteral("00101"), tr("Harbor Mobile"), Availability::Available,
            Technology::Lte4G },
        { QStringLiteral("00102"), tr("Lighthouse Telecom"), Availability::Available,
            Technology::Umts3G },
        { QStringLiteral("00103"), tr("Breakwater Networks"), Availability::Forbidden,
            Technology::Gsm2G },
    };
}

QString SimulatedNetworks::operatorName() const
{
    for (const Network& network : networks()) {
        if (network.code == m_current)
            return network.name;
    }
    return QString();
}

NetworkSelection::Technology SimulatedNetworks::technology() const
{
    for (const Network& network : networks()) {
        if (network.code == m_current)
            return network.technology;
    }
    return Technology::Unknown;
}

void SimulatedNetworks::scan()
{
    // Starting a running timer again would put its end off, so a second call joins the scan under
    // way.
    if (!m_scanTimer.isActive())
        m_scanTimer.start();
}

void SimulatedNetworks::cancelScan()
{
    m_scanTimer.stop();
}

void SimulatedNetworks::registerOn(const QString& code)
{
    // A second request is ignored while one runs, which keeps m_requested the code that the timer
    // was started for.
    if (m_registerTimer.isActive())
        return;
    m_requested = code;
    m_registerTimer.start();
}

void SimulatedNetworks::setStepInterval(int milliseconds)
{
    m_scanTimer.setInterval(qMax(0, milliseconds));
    m_registerTimer.setInterval(qMax(0, milliseconds));
}

void SimulatedNetworks::finishRegistering()
{
    // An empty request means automatic choice, which takes the first network, 00101. Asking for
    // 00102 switches to it and turns automatic off; 00103 is forbidden, so the request fails and
    // the current network stays.
    const QString code = m_requested.isEmpty() ? networks().constFirst().code : m_requested;
    for (const Network& network : networks()) {
        if (network.code != code)
            continue;
        if (network.availability == Availability::Forbidden) {
            emit registrationFailed(tr("The network refused the registration."));
            return;
        }
        // Both fields are set before the signals, so that a slot reading them sees the new
        // network.
        m_automatic = m_requested.isEmpty();
        m_current = code;
        emit statusChanged();
        emit registered(m_requested);
        return;
    }
    emit registrationFailed(tr("No network with the code %1 was found.").arg(code));
}
