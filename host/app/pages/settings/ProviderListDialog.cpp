/*
 * Lets the user pick an access point from a provider database through three linked boxes: country,
 * provider and access point. The database is read in the background, and until showDatabase()
 * receives it the boxes and OK stay disabled. A change of country refills the providers, and a
 * change of provider refills the access points. m_providers and m_choices hold the entries in the
 * same order as their boxes, so a box's row is the index into its vector. On OK the choice is
 * handed over by the chosen signal before the dialog closes.
 */
#include "ProviderListDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

ProviderListDialog::ProviderListDialog(
    const QString& databasePath, const QString& simOperatorId, QWidget* parent)
    : QDialog(parent)
    , m_country(new QComboBox(this))
    , m_provider(new QComboBox(this))
    , m_apn(new QComboBox(this))
    , m_status(new QLabel(tr("Reading the list of mobile broadband providers…"), this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("providerListDialog"));
    setWindowTitle(tr("Provider List"));
    m_country->setObjectName(QStringLiteral("providerCountry"));
    m_provider->setObjectName(QStringLiteral("providerName"));
    m_apn->setObjectName(QStringLiteral("providerApn"));
    m_status->setObjectName(QStringLiteral("providerListStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_buttons->setObjectName(QStringLiteral("providerListButtons"));
    for (QComboBox* box : { m_country, m_provider, m_apn }) {
        box->setEnabled(false);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    // Enabled by fillApns() once there is an access point to choose.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ProviderListDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ProviderListDialog::reject);
    connect(m_country, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &ProviderListDialog::fillProviders);
    connect(m_provider, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &ProviderListDialog::fillApns);

    auto* form = new QFormLayout;
    form->addRow(tr("&Country:"), m_country);
    form->addRow(tr("P&rovider:"), m_provider);
    form->addRow(tr("&Access point:"), m_apn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(m_buttons);

    // The operator id is captured by value, because the callback runs after the constructor's
    // reference parameter may be gone.
    ProviderDatabase::readInBackground(
        databasePath, this, [this, simOperatorId](const ProviderDatabase& database) {
            showDatabase(database, simOperatorId);
        });
}

void ProviderListDialog::showDatabase(
    const ProviderDatabase& database, const QString& simOperatorId)
{
    m_database = database;
    if (!database.isValid()) {
        // The boxes and OK stay disabled, so the user can read the error and cancel.
        m_status->setText(database.errorString());
        return;
    }
    m_status->setVisible(false);
    QVector<QPair<QString, QString>> countries;
    for (const QString& code : database.countries())
        countries.append({ ProviderDatabase::countryName(code), code });
    // Sorted by the translated name in the user's language, not by code. The code travels along as
    // the item's data.
    std::sort(countries.begin(), countries.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    // Adding the first item makes it current, which would run fillProviders() too early. The block
    // lasts until this method returns, so fillProviders() is called by hand below.
    const QSignalBlocker blocker(m_country);
    for (const auto& country : qAsConst(countries))
        m_country->addItem(country.first, country.second);
    // The SIM's provider, else the user's own country, where the list has them.
    const MobileProvider simProvider = database.forOperator(simOperatorId).value(0);
    // A locale named "de_AT" gives "AT" and then "at". The "C" locale has no country part and
    // gives an empty text.
    const QString own = simProvider.country.isEmpty()
        ? QLocale().name().section(QLatin1Char('_'), 1, 1).toLower()
        : simProvider.country;
    // findData() returns -1 for a country not in the list, and qMax() turns that into the first
    // row.
    m_country->setCurrentIndex(qMax(0, m_country->findData(own)));
    for (QComboBox* box : { m_country, m_provider, m_apn })
        box->setEnabled(true);
    fillProviders();
    // Must follow fillProviders(), which fills the box searched here. This box's signals are not
    // blocked now, so a changed row refills the access points.
    if (!simProvider.names.isEmpty())
        m_provider->setCurrentIndex(qMax(0, m_provider->findText(simProvider.name())));
    m_country->setFocus();
}

void ProviderListDialog::fillProviders()
{
    m_providers = m_database.inCountry(m_country->currentData().toString());
    // Sorted before the box is filled, so that rows and vector match. The stable sort leaves
    // providers of equal name in the database's order.
    std::stable_sort(m_providers.begin(), m_providers.end(),
        [](const MobileProvider& a, const MobileProvider& b) {
            return QString::localeAwareCompare(a.name(), b.name()) < 0;
        });
    // Clearing and refilling would call fillApns() on a half-filled box; the call at the end does
    // it once.
    const QSignalBlocker blocker(m_provider);
    m_provider->clear();
    for (const MobileProvider& provider : qAsConst(m_providers))
        m_provider->addItem(provider.name());
    fillApns();
}

void ProviderListDialog::fillApns()
{
    const int row = m_provider->currentIndex();
    // An empty provider box has row -1, which gives no choices and turns OK off.
    m_choices = row >= 0 && row < m_providers.size() ? ProviderChoice::of({ m_providers.at(row) })
                                                     : QVector<ProviderChoice>();
    m_apn->clear();
    for (const ProviderChoice& choice : qAsConst(m_choices))
        m_apn->addItem(choice.apnLabel());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_choices.isEmpty());
}

void ProviderListDialog::accept()
{
    const int row = m_apn->currentIndex();
    // Without a valid row there is nothing to hand over, so the dialog stays open.
    if (row < 0 || row >= m_choices.size())
        return;
    // Sent before closing, so the receiver has filled its fields by the time this dialog goes.
    emit chosen(m_choices.at(row));
    QDialog::accept();
}
