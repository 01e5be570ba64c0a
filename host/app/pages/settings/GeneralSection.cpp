/*
 * Lays out the modem, language and update groups, with room for further sections above a shared
 * message line. Modem and language choices are not stored here: they leave as signals, and the
 * setters bring the current value back in. The update settings are different, as this widget loads
 * and saves them itself through the host's settings file. Signals are blocked while loading, so
 * that only a change made in the widgets leads to a save.
 */
#include "GeneralSection.h"

#include "process/LanguageManager.h"

#include <Settings.h>
#include <UpdateSettings.h>
#include <UpdateSource.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

GeneralSection::GeneralSection(QWidget* parent)
    : QWidget(parent)
    , m_modemBox(new QGroupBox(this))
    , m_modemLabel(new QLabel(m_modemBox))
    , m_modem(new QComboBox(m_modemBox))
    , m_languageBox(new QGroupBox(this))
    , m_languageLabel(new QLabel(m_languageBox))
    , m_language(new QComboBox(m_languageBox))
    , m_updateBox(new QGroupBox(this))
    , m_checkAutomatically(new QCheckBox(m_updateBox))
    , m_intervalLabel(new QLabel(m_updateBox))
    , m_intervalDays(new QSpinBox(m_updateBox))
    , m_updateSource(new QLabel(m_updateBox))
    , m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("generalSection"));
    m_modem->setObjectName(QStringLiteral("modemChoice"));
    m_language->setObjectName(QStringLiteral("languageChoice"));
    m_checkAutomatically->setObjectName(QStringLiteral("updateCheckAutomatically"));
    m_intervalDays->setObjectName(QStringLiteral("updateIntervalDays"));
    m_updateSource->setObjectName(QStringLiteral("updateSource"));
    // It may quote the customization file's address.
    m_updateSource->setTextFormat(Qt::PlainText);
    m_updateSource->setWordWrap(true);
    m_message->setObjectName(QStringLiteral("generalMessage"));
    m_message->setWordWrap(true);
    // Items start without text, since retranslate() supplies it. The choice travels as an int in
    // the item data, which the signal handler and setCurrentModem() both use, so the order of the
    // entries can change freely.
    for (const ModemSettings::Choice choice : { ModemSettings::Choice::Auto,
             ModemSettings::Choice::Simulated, ModemSettings::Choice::System })
        m_modem->addItem(QString(), QVariant::fromValue(int(choice)));
    for (const LanguageManager::Language& language : LanguageManager::languages())
        m_language->addItem(language.nativeName, language.code);
    // The range must be set before reloadUpdateSettings() fills in the value, because a spin box
    // clamps to its current range, which is 0 to 99 by default.
    m_intervalDays->setRange(
        UpdateSettings::MinimumIntervalDays, UpdateSettings::MaximumIntervalDays);

    auto* modem = new QFormLayout(m_modemBox);
    modem->addRow(m_modemLabel, m_modem);
    m_modemLabel->setBuddy(m_modem);
    auto* language = new QFormLayout(m_languageBox);
    language->addRow(m_languageLabel, m_language);
    m_languageLabel->setBuddy(m_language);
    auto* updates = new QFormLayout(m_updateBox);
    updates->addRow(m_updateSource);
    updates->addRow(m_checkAutomatically);
    updates->addRow(m_intervalLabel, m_intervalDays);
    m_intervalLabel->setBuddy(m_intervalDays);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_modemBox);
    layout->addWidget(m_languageBox);
    layout->addWidget(m_updateBox);
    layout->addWidget(m_message);
    layout->addStretch(1);

    // QComboBox emits activated only when the user picks an entry, not when the index is set in
    // code. So setCurrentModem() and setCurrentLanguage() can update the boxes without sending a
    // request back.
    connect(m_modem, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        emit modemRequested(ModemSettings::Choice(m_modem->itemData(index).toInt()));
    });
    connect(m_language, QOverload<int>::of(&QComboBox::activated), this,
        [this](int index) { emit languageRequested(m_language->itemData(index).toString()); });
    connect(m_checkAutomatically, &QCheckBox::toggled, this, &GeneralSection::saveUpdateSettings);
    connect(m_intervalDays, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &GeneralSection::saveUpdateSettings);
    reloadUpdateSettings();
    retranslate();
}

void GeneralSection::addSection(QWidget* section)
{
    // The cast relies on the constructor having installed a QVBoxLayout. Inserting at the
    // message's index keeps the message and the stretch last: the first section takes index 3 and
    // moves the message to 4, the next takes 4, so sections stay in the order they were added.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->indexOf(m_message), section);
}

void GeneralSection::setCurrentModem(ModemSettings::Choice choice)
{
    const int index = m_modem->findData(int(choice));
    // findData() gives -1 for an unknown choice, and setting that index would leave the box blank,
    // so the present selection stays.
    if (index >= 0)
        m_modem->setCurrentIndex(index);
}

void GeneralSection::setModemChoiceEnabled(bool enabled)
{
    m_modem->setEnabled(enabled);
    m_modem->setToolTip(enabled ? QString() : tr("Disconnect first to change the modem."));
}

void GeneralSection::setCurrentLanguage(const QString& code)
{
    const int index = m_language->findData(code);
    // A code that is not in the list leaves the selection as it was.
    if (index >= 0)
        m_language->setCurrentIndex(index);
}

void GeneralSection::reloadUpdateSettings()
{
    const UpdateSettings settings = UpdateSettings::load(Settings::hostFile());
    // Both boxes are blocked together. Otherwise a changed check box would run
    // saveUpdateSettings() while the spin box still held its old interval, and write that over the
    // stored one.
    const QSignalBlocker checkBlocker(m_checkAutomatically);
    const QSignalBlocker intervalBlocker(m_intervalDays);
    m_checkAutomatically->setChecked(settings.checkAutomatically());
    m_intervalDays->setValue(settings.intervalDays());
    // With signals blocked, saveUpdateSettings() does not run to enable or disable the interval,
    // so this call does it from the check box just loaded.
    showUpdateSource();
}

void GeneralSection::showUpdateSource()
{
    const UpdateSource source = UpdateSource::read();
    m_updateSource->setText(source.description());
    // Without a list of releases there is nothing for this program to check.
    m_checkAutomatically->setVisible(source.isConfigured());
    m_intervalLabel->setVisible(source.isConfigured());
    m_intervalDays->setVisible(source.isConfigured());
    m_intervalDays->setEnabled(m_checkAutomatically->isChecked());
}

void GeneralSection::retranslate()
{
    m_modemBox->setTitle(tr("Modem"));
    m_modemLabel->setText(tr("&Modem to use:"));
    // Only the texts are replaced; item data and selection survive a language change. The language
    // list needs no such loop, as it shows each language's own name.
    for (int index = 0; index < m_modem->count(); ++index) {
        // The menu's titles, without their keyboard mnemonics.
        const auto choice = ModemSettings::Choice(m_modem->itemData(index).toInt());
        m_modem->setItemText(index, ModemSettings::title(choice).remove(QLatin1Char('&')));
    }
    m_languageBox->setTitle(tr("Language"));
    m_languageLabel->setText(tr("Lan&guage of the program:"));
    m_updateBox->setTitle(tr("Updates"));
    m_checkAutomatically->setText(tr("Check for a new version a&utomatically"));
    m_intervalLabel->setText(tr("&Interval in days:"));
    // Sets the description again, so that text produced for the earlier language does not remain.
    showUpdateSource();
}

void GeneralSection::saveUpdateSettings()
{
    // The interval only means something while the automatic check is on.
    m_intervalDays->setEnabled(m_checkAutomatically->isChecked());
    UpdateSettings settings;
    settings.setCheckAutomatically(m_checkAutomatically->isChecked());
    settings.setIntervalDays(m_intervalDays->value());
    QSettings store = Settings::hostFile();
    // Whatever text save() returns replaces the last message, so an empty result clears it.
    m_message->setText(settings.save(store));
}
