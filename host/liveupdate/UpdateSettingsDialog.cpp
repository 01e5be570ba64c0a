/*
 * Loads the settings into two controls when it is built and writes them to the same store when OK
 * is pressed; Cancel writes nothing. The store is held by reference, so it has to outlive the
 * dialog.
 */
#include "UpdateSettingsDialog.h"

#include "UpdateSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

UpdateSettingsDialog::UpdateSettingsDialog(QSettings& store, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_checkAutomatically(new QCheckBox(tr("Check for a new version automatically"), this))
    , m_intervalDays(new QSpinBox(this))
{
    setObjectName(QStringLiteral("LiveUpdate_SettingsDialog"));
    setWindowTitle(tr("Update settings"));

    m_checkAutomatically->setObjectName(QStringLiteral("LiveUpdate_CheckAutomatically"));
    m_intervalDays->setObjectName(QStringLiteral("LiveUpdate_IntervalDays"));
    // The range comes before the value: a spin box starts with 0 to 99 and would cut a stored 365
    // to 99.
    m_intervalDays->setRange(
        UpdateSettings::MinimumIntervalDays, UpdateSettings::MaximumIntervalDays);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("LiveUpdate_Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &UpdateSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &UpdateSettingsDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(m_checkAutomatically);
    form->addRow(tr("Interval in days:"), m_intervalDays);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The interval only means something while the automatic check is on.
    connect(m_checkAutomatically, &QCheckBox::toggled, m_intervalDays, &QSpinBox::setEnabled);

    const UpdateSettings settings = UpdateSettings::load(m_store);
    m_checkAutomatically->setChecked(settings.checkAutomatically());
    m_intervalDays->setValue(settings.intervalDays());
    // toggled() comes only on a change, and a new check box is unchecked. With the automatic check
    // off, setChecked(false) emits nothing, so the spin box has to be disabled here.
    m_intervalDays->setEnabled(settings.checkAutomatically());
}

UpdateSettingsDialog::~UpdateSettingsDialog() = default;

void UpdateSettingsDialog::accept()
{
    UpdateSettings settings;
    settings.setCheckAutomatically(m_checkAutomatically->isChecked());
    // The interval is saved even while its box is disabled, so it is there again when the check is
    // turned back on.
    settings.setIntervalDays(m_intervalDays->value());
    const QString problem = settings.save(m_store);
    if (!problem.isEmpty())
        QMessageBox::warning(this, windowTitle(), problem);
    QDialog::accept();
}
