/*
 * Shows the modem's registration and lets the user hand the choice of network to the modem or pick
 * one from a scan. Requests go to the NetworkSelection object set by setNetworks(), and their
 * results come back through its signals, which update the list, the message line and the buttons.
 * The last scan is kept in m_found, so the list can be rebuilt without scanning again, for another
 * language or when the current network changes. What the user may press is worked out afresh in
 * updateButtons() from the state of the backend, the two radio buttons and the selected row, so
 * code that changes one of these has to end there.
 */
#include "NetworkSection.h"

#include "window/OutsideText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The operator code is kept in column 0 of each row under this role. The selection is found again
// and the registration made by this code, not by the translated or displayed text.
constexpr int CodeRole = Qt::UserRole;
// Network, technology, availability.
constexpr int AvailabilityColumn = 2;

} // namespace

NetworkSection::NetworkSection(QWidget* parent)
    : QWidget(parent)
    , m_operatorLabel(new QLabel(this))
    , m_operator(new QLabel(this))
    , m_technologyLabel(new QLabel(this))
    , m_technology(new QLabel(this))
    , m_signalLabel(new QLabel(this))
    , m_signal(new QLabel(this))
    , m_automatic(new QRadioButton(this))
    , m_manual(new QRadioButton(this))
    , m_list(new QTreeWidget(this))
    , m_scan(new QPushButton(this))
    , m_cancel(new QPushButton(this))
    , m_register(new QPushButton(this))
    , m_progress(new QProgressBar(this))
    , m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("networkSection"));
    m_operator->setObjectName(QStringLiteral("networkOperator"));
    m_technology->setObjectName(QStringLiteral("networkTechnology"));
    m_signal->setObjectName(QStringLiteral("networkSignal"));
    m_automatic->setObjectName(QStringLiteral("networkAutomatic"));
    m_manual->setObjectName(QStringLiteral("networkManual"));
    m_list->setObjectName(QStringLiteral("networkList"));
    m_scan->setObjectName(QStringLiteral("networkScanButton"));
    m_cancel->setObjectName(QStringLiteral("networkCancelButton"));
    m_register->setObjectName(QStringLiteral("networkRegisterButton"));
    m_progress->setObjectName(QStringLiteral("networkProgress"));
    m_message->setObjectName(QStringLiteral("networkMessage"));
    m_message->setWordWrap(true);
    // Message and operator name can hold text that comes from the modem or the network. Plain text
    // keeps QLabel from reading markup in it.
    m_message->setTextFormat(Qt::PlainText);
    m_operator->setTextFormat(Qt::PlainText);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(3);
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    // A scan reports no progress of its own: the bar only shows that it runs.
    m_progress->setRange(0, 0);
    m_progress->setVisible(false);
    m_automatic->setChecked(true);

    auto* status = new QFormLayout;
    status->addRow(m_operatorLabel, m_operator);
    status->addRow(m_technologyLabel, m_technology);
    status->addRow(m_signalLabel, m_signal);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_scan);
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_register);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(status);
    layout->addWidget(m_automatic);
    layout->addWidget(m_manual);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_message);

    connect(m_scan, &QPushButton::clicked, this, &NetworkSection::startScan);
    connect(m_cancel, &QPushButton::clicked, this, &NetworkSection::cancelScan);
    connect(m_register, &QPushButton::clicked, this, &NetworkSection::registerChosen);
    // The two radio buttons share a parent and so exclude each other: choosing either one toggles
    // m_automatic, and one connection is enough.
    connect(m_automatic, &QRadioButton::toggled, this, &NetworkSection::updateButtons);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &NetworkSection::updateButtons);
    // Gives the widgets their texts and, through showStatus(), the state without a backend: "not
    // registered", "unknown" and disabled controls.
    retranslate();
}

void NetworkSection::setNetworks(NetworkSelection* networks)
{
    if (networks == m_networks)
        return;
    // The pointer is a QPointer and is null if the former object was destroyed. If it still lives,
    // its signals must be cut off, or it would go on writing into this section beside the new one.
    if (m_networks)
        m_networks->disconnect(this);
    m_networks = networks;
    // Networks found by the former backend must not be offered for registration on the new one.
    m_found.clear();
    m_list->clear();
    m_message->clear();
    if (m_networks) {
        connect(m_networks, &NetworkSelection::statusChanged, this, &NetworkSection::showStatus);
        // No updateButtons() is needed here, because showScan() ends with it. The count passed to
        // tr() fills %n and picks the plural form: 3 networks give "3 networks found." An empty
        // result is shown as an error.
        connect(m_networks, &NetworkSelection::scanFinished, this,
            [this](const QVector<NetworkSelection::Network>& networks) {
                showScan(networks);
                showMessage(networks.isEmpty()
                        ? tr("No network was found.")
                        : tr("%n networks found.", nullptr, int(networks.size())),
                    networks.isEmpty());
            });
        connect(m_networks, &NetworkSelection::scanFailed, this, [this](const QString& text) {
            showMessage(tr("The scan failed: %1").arg(text), true);
            updateButtons();
        });
        connect(m_networks, &NetworkSelection::registered, this, [this](const QString& code) {
            // An empty code means automatic registration, as in registerChosen(). The mark then
            // goes to the operator the modem reports.
            markCurrent(code.isEmpty() ? m_networks->operatorCode() : code);
            showMessage(code.isEmpty() ? tr("The modem chooses the network itself.")
                                       : tr("Registered on the chosen network."),
                false);
            updateButtons();
        });
        connect(
            m_networks, &NetworkSelection::registrationFailed, this, [this](const QString& text) {
                showMessage(tr("The registration failed: %1").arg(text), true);
                updateButtons();
            });
        // Both calls are needed, because Qt ignores setChecked(false) on the checked button of an
        // exclusive pair. With isAutomatic() false, the first call therefore does nothing if
        // m_automatic is checked, and the second checks m_manual, which unchecks m_automatic.
        m_automatic->setChecked(m_networks->isAutomatic());
        m_manual->setChecked(!m_networks->isAutomatic());
    }
    showStatus();
}

void NetworkSection::retranslate()
{
    m_operatorLabel->setText(tr("Operator:"));
    m_technologyLabel->setText(tr("Technology:"));
    m_signalLabel->setText(tr("Signal:"));
    m_automatic->setText(tr("Choose the network &automatically"));
    m_manual->setText(tr("Use the network chosen from the lis&t"));
    m_list->setHeaderLabels({ tr("Network"), tr("Technology"), tr("Availability") });
    m_list->setAccessibleName(tr("Networks found"));
    m_progress->setAccessibleName(tr("Searching for networks"));
    m_scan->setText(tr("&Search for networks"));
    m_cancel->setText(tr("&Cancel"));
    m_register->setText(tr("&Register"));
    // A message in the former language would stay until the next one.
    m_message->clear();
    // The rows hold translated technology, availability and tool tip texts, so they are built
    // again from the stored scan.
    showScan(m_found);
    showStatus();
}

// Refreshes the operator, technology and signal from the backend. Without a backend, or with one
// that is not available, each falls back to its "unknown" or "not registered" text, so this can be
// called at any time.
void NetworkSection::showStatus()
{
    const bool known = m_networks && m_networks->isAvailable();
    // The modem can change network without a new scan, so the mark in the list is moved on each
    // status change.
    if (known)
        markCurrent(m_networks->operatorCode());
    const QString name = known ? m_networks->operatorName() : QString();
    m_operator->setText(name.isEmpty() ? tr("not registered") : OutsideText::shortened(name));
    const QString technology
        = known ? NetworkSelection::technologyText(m_networks->technology()) : QString();
    m_technology->setText(technology.isEmpty() ? tr("unknown") : technology);
    // A negative value stands for no reading: -1 gives "unknown", while 0 is a real value and
    // gives "0 %".
    const int signal = known ? m_networks->signalPercent() : -1;
    m_signal->setText(signal < 0 ? tr("unknown") : tr("%1 %").arg(signal));
    updateButtons();
}

// Derives the state of all the controls in one place. The null check comes first in each
// condition, so the section can also be drawn without a backend.
void NetworkSection::updateButtons()
{
    const bool available = m_networks && m_networks->isAvailable();
    const bool scanning = available && m_networks->isScanning();
    const bool registering = available && m_networks->isRegistering();
    m_automatic->setEnabled(available && !registering);
    m_manual->setEnabled(available && !registering);
    m_list->setEnabled(available && m_manual->isChecked());
    // Scanning serves the manual choice, so it needs that button checked, and it cannot start
    // while a scan or a registration runs.
    m_scan->setEnabled(available && !scanning && !registering && m_manual->isChecked());
    m_cancel->setVisible(scanning);
    // The bar shows for both kinds of work, but Cancel shows for a scan alone, since cancelScan()
    // is all it calls.
    m_progress->setVisible(scanning || registering);
    const bool chosen
        = m_list->currentItem() && m_list->currentItem()->data(0, CodeRole).toString().size() > 0;
    // Automatic registration needs no row; the manual one needs a current row with a code. For
    // example, with m_manual checked and nothing selected the button is off, and it comes on when
    // a row with a code is selected, unless a scan or registration is running.
    m_register->setEnabled(
        available && !scanning && !registering && (m_automatic->isChecked() || chosen));
}

void NetworkSection::startScan()
{
    if (!m_networks)
        return;
    // Written before the call, so that a failure signalled from within scan() would replace this
    // text and not be replaced by it.
    showMessage(tr("Searching for networks; this can take a minute or two…"), false);
    m_networks->scan();
    updateButtons();
}

void NetworkSection::cancelScan()
{
    if (!m_networks)
        return;
    m_networks->cancelScan();
    showMessage(tr("The search was cancelled."), false);
    updateButtons();
}

// Stores the scan and rebuilds the list from it. Clearing the list drops the current row, so a
// caller that wants to keep the selection has to restore it, as markCurrent() does. The argument
// may be m_found itself: assigning it to itself changes nothing.
void NetworkSection::showScan(const QVector<NetworkSelection::Network>& networks)
{
    m_found = networks;
    m_list->clear();
    for (const NetworkSelection::Network& network : networks) {
        auto* item = new QTreeWidgetItem(m_list,
            { network.name, NetworkSelection::technologyText(network.technology),
                availabilityText(network.availability) });
        item->setData(0, CodeRole, network.code);
        // The network itself refuses a forbidden one; offering it would only fail.
        if (network.availability == NetworkSelection::Availability::Forbidden) {
            // A disabled row cannot be selected by the user, so it does not reach registerChosen()
            // by a click. The tool tip says why.
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            item->setToolTip(AvailabilityColumn,
                tr("A forbidden network: your SIM card's operator does not let you use it."));
        }
    }
    updateButtons();
}

void NetworkSection::markCurrent(const QString& code)
{
    // Without a code there is nothing to mark, and without a scan there are no rows to rebuild.
    if (code.isEmpty() || m_found.isEmpty())
        return;
    // Moves the mark: if A was current and the code is now B's, A becomes available and B current.
    // Other networks keep their state, so a forbidden one stays forbidden.
    for (NetworkSelection::Network& network : m_found) {
        if (network.code == code)
            network.availability = NetworkSelection::Availability::Current;
        else if (network.availability == NetworkSelection::Availability::Current)
            network.availability = NetworkSelection::Availability::Available;
    }
    // Read before showScan(), which deletes the rows. The code identifies the choice again among
    // the new ones.
    const QString selected
        = m_list->currentItem() ? m_list->currentItem()->data(0, CodeRole).toString() : QString();
    showScan(m_found);
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (m_list->topLevelItem(row)->data(0, CodeRole).toString() == selected)
            m_list->setCurrentItem(m_list->topLevelItem(row));
    }
}

// Sends the choice to the backend: the selected row's code, or an empty code for automatic
// registration. The outcome arrives later through the registered or registrationFailed signal.
void NetworkSection::registerChosen()
{
    if (!m_networks)
        return;
    QString code;
    if (m_manual->isChecked()) {
        const QTreeWidgetItem* item = m_list->currentItem();
        // Leaving here matters: going on without a row would send the empty code and so ask for
        // automatic registration, though the user chose manual.
        if (!item)
            return;
        code = item->data(0, CodeRole).toString();
        showMessage(tr("Registering on %1…").arg(OutsideText::isolated(item->text(0))), false);
    } else {
        showMessage(tr("Registering automatically…"), false);
    }
    m_networks->registerOn(code);
    updateButtons();
}

void NetworkSection::showMessage(const QString& text, bool error)
{
    m_message->setText(text);
    m_message->setProperty("error", error);
}

QString NetworkSection::availabilityText(NetworkSelection::Availability availability)
{
    // There is no default case, so a compiler that checks switches over enums can point out a
    // value added later. Such a value would read "unknown" until it gets its own text.
    switch (availability) {
    case NetworkSelection::Availability::Available:
        return tr("available");
    case NetworkSelection::Availability::Current:
        return tr("current");
    case NetworkSelection::Availability::Forbidden:
        return tr("not allowed");
    case NetworkSelection::Availability::Unknown:
        break;
    }
    return tr("unknown");
}
