/*
 * Shows the recorded traffic of the backend in use and lets the user set the allowance and export
 * the records. refresh() is the centre: it reads the totals from the store for today, the billing
 * period, the chosen range and the chart, and then writes the status line. Date changes, a switch
 * of backend, new records while visible, being shown and a change of language all lead to it.
 * Edits of the allowance go through applySettings(), which hands them on, saves them and
 * refreshes. An export starts in exportTo() and ends in showExported(), with the button disabled
 * in between.
 */
#include "UsagePanel.h"

#include "pages/ExportTarget.h"
#include "pages/charge/UsageChart.h"

#include <DataSize.h>

#include <ActiveModem.h>
#include <BillingPeriod.h>
#include <UsageAllowance.h>
#include <UsageExport.h>
#include <UsageRecorder.h>
#include <UsageStore.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Today is one of them, so the first day is today plus 1 - 30, that is 29 days back.
constexpr int ChartDays = 30;
// The decimal gigabyte, used both to fill the allowance field and to read it back; the two
// conversions must agree, or opening the panel and changing another setting would alter the
// allowance.
constexpr double BytesPerGigabyte = 1e9;

QString amount(const UsageStore::Totals& totals)
{
    // The three texts go into one arg() call, so that they are put in at once and none is searched
    // for place markers.
    return UsagePanel::tr("%1 (%2 received, %3 sent)")
        .arg(DataSize::text(totals.total()), DataSize::text(totals.received),
            DataSize::text(totals.sent));
}

} // namespace

UsagePanel::UsagePanel(ActiveModem* dialup, UsageStore* store, UsageAllowance* allowance,
    UsageRecorder* recorder, const QString& storeProblem, QWidget* parent)
    : QGroupBox(parent)
    , m_dialup(dialup)
    , m_store(store)
    , m_allowance(allowance)
    , m_storeProblem(storeProblem)
    , m_today(QDate::currentDate())
    , m_todayCaption(new QLabel(this))
    , m_todayValue(new QLabel(this))
    , m_periodCaption(new QLabel(this))
    , m_periodValue(new QLabel(this))
    , m_rangeCaption(new QLabel(this))
    , m_from(new QDateEdit(this))
    , m_to(new QDateEdit(this))
    , m_rangeValue(new QLabel(this))
    , m_chartCaption(new QLabel(this))
    , m_chart(new UsageChart(this))
    , m_allowanceCaption(new QLabel(this))
    , m_allowanceEdit(new QDoubleSpinBox(this))
    , m_startDayCaption(new QLabel(this))
    , m_startDay(new QSpinBox(this))
    , m_disconnect(new QCheckBox(this))
    , m_status(new QLabel(this))
    , m_exportButton(new QPushButton(this))
    , m_export(new UsageExport(this))
{
    setObjectName(QStringLiteral("usagePanel"));
    m_todayValue->setObjectName(QStringLiteral("usageToday"));
    m_periodValue->setObjectName(QStringLiteral("usagePeriod"));
    m_from->setObjectName(QStringLiteral("usageFrom"));
    m_to->setObjectName(QStringLiteral("usageTo"));
    m_rangeValue->setObjectName(QStringLiteral("usageRange"));
    m_allowanceEdit->setObjectName(QStringLiteral("allowanceEdit"));
    m_startDay->setObjectName(QStringLiteral("periodStartDayEdit"));
    m_disconnect->setObjectName(QStringLiteral("disconnectAtLimitBox"));
    m_status->setObjectName(QStringLiteral("usageStatus"));
    m_exportButton->setObjectName(QStringLiteral("usageExportButton"));

    m_from->setCalendarPopup(true);
    m_to->setCalendarPopup(true);
    m_from->setDate(m_today.addDays(1 - ChartDays));
    m_to->setDate(m_today);
    // 0 is the minimum on purpose: a spin box shows its special value text there, which
    // retranslate() sets to "None".
    m_allowanceEdit->setRange(0, 10000);
    // Down to a megabyte, so that 0.25 GB or a small test allowance is kept as typed.
    m_allowanceEdit->setDecimals(3);
    m_allowanceEdit->setSingleStep(0.5);
    m_startDay->setRange(1, 31);
    m_status->setWordWrap(true);
    m_todayCaption->setBuddy(m_todayValue);
    m_rangeCaption->setBuddy(m_from);
    m_allowanceCaption->setBuddy(m_allowanceEdit);
    m_startDayCaption->setBuddy(m_startDay);
    // Wrapped rather than widening the page beyond the window.
    for (QLabel* value : { m_todayValue, m_periodValue, m_rangeValue, m_periodCaption }) {
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
    }

    // Filled in before the signals are connected below. Otherwise setting the first value would
    // call applySettings() with the other two controls still at their defaults, and save that over
    // the user's settings.
    if (m_allowance) {
        const UsageAllowance::Settings settings = m_allowance->settings();
        m_allowanceEdit->setValue(double(settings.bytes) / BytesPerGigabyte);
        m_startDay->setValue(settings.startDay);
        m_disconnect->setChecked(settings.disconnectAtLimit);
    }

    // Four columns: captions in 0 and 2, values in 1 and 3. The wide rows span columns 1 to 3, or
    // the whole width, and the value columns take up spare room.
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_todayCaption, 0, 0);
    grid->addWidget(m_todayValue, 0, 1, 1, 3);
    grid->addWidget(m_periodCaption, 1, 0);
    grid->addWidget(m_periodValue, 1, 1, 1, 3);
    grid->addWidget(m_rangeCaption, 2, 0);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(m_from);
    rangeRow->addWidget(m_to);
    rangeRow->addWidget(m_rangeValue, 1);
    grid->addLayout(rangeRow, 2, 1, 1, 3);
    grid->addWidget(m_chartCaption, 3, 0, 1, 4);
    grid->addWidget(m_chart, 4, 0, 1, 4);
    grid->addWidget(m_allowanceCaption, 5, 0);
    grid->addWidget(m_allowanceEdit, 5, 1);
    grid->addWidget(m_startDayCaption, 5, 2);
    grid->addWidget(m_startDay, 5, 3);
    grid->addWidget(m_disconnect, 6, 0, 1, 4);
    grid->addWidget(m_status, 7, 0, 1, 4);
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(m_exportButton);
    exportRow->addStretch(1);
    grid->addLayout(exportRow, 8, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(m_from, &QDateEdit::dateChanged, this, &UsagePanel::refresh);
    connect(m_to, &QDateEdit::dateChanged, this, &UsagePanel::refresh);
    // valueChanged is overloaded in some Qt versions, so the signal with the number is picked by
    // its type.
    connect(m_allowanceEdit, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &UsagePanel::applySettings);
    connect(
        m_startDay, QOverload<int>::of(&QSpinBox::valueChanged), this, &UsagePanel::applySettings);
    connect(m_disconnect, &QCheckBox::toggled, this, &UsagePanel::applySettings);
    connect(m_exportButton, &QPushButton::clicked, this, &UsagePanel::chooseExportFile);
    connect(m_export, &UsageExport::finished, this, &UsagePanel::showExported);
    if (recorder)
        connect(recorder, &UsageRecorder::recorded, this, [this] {
            // A hidden panel skips the database queries; showEvent() catches up when it is shown
            // again.
            if (isVisible())
                refresh();
        });
    if (m_dialup)
        connect(m_dialup, &ActiveModem::backendChanged, this, &UsagePanel::refresh);

    // Without a store there is nothing to count or export, and the controls stay disabled for the
    // life of the panel, as m_store is not replaced later.
    for (QWidget* control : std::initializer_list<QWidget*> {
             m_from, m_to, m_allowanceEdit, m_startDay, m_disconnect, m_exportButton })
        control->setEnabled(m_store != nullptr);
    // Last, because it ends in refresh(), which needs the widgets, the dates and the settings in
    // place.
    retranslate();
}

void UsagePanel::setToday(const QDate& today)
{
    // The panel goes by this date and not by the clock, so it has to be told when the day changes.
    // The today line, the period, the chart and the percentage follow it; the two range fields
    // keep their dates.
    m_today = today;
    refresh();
}

QString UsagePanel::backend() const
{
    // Without a modem object the simulated records are shown, the same as when the simulation is
    // in use. The result is the key under which the store is asked for totals.
    return QLatin1String(
        m_dialup && !m_dialup->usesSimulation() ? UsageStore::System : UsageStore::Simulated);
}

void UsagePanel::refresh()
{
    // The reason takes the place of the status, and the value labels are left alone. Code below
    // this point may rely on m_store.
    if (!m_store) {
        m_status->setText(tr("The data used cannot be recorded: %1").arg(m_storeProblem));
        return;
    }
    const QString kind = backend();
    // Without an allowance there is no chosen start day, and the period begins on the 1st.
    const int startDay = m_allowance ? m_allowance->settings().startDay : 1;
    const BillingPeriod period = BillingPeriod::containing(m_today, startDay);
    const QLocale locale;
    m_todayValue->setText(amount(m_store->totals(kind, m_today, m_today)));
    m_periodCaption->setText(tr("Period %1 to %2:")
                                 .arg(locale.toString(period.start, QLocale::ShortFormat),
                                     locale.toString(period.end, QLocale::ShortFormat)));
    m_periodValue->setText(amount(m_store->totals(kind, period.start, period.end)));
    m_rangeValue->setText(amount(m_store->totals(kind, m_from->date(), m_to->date())));

    // The chart takes its values by position: entry 0 belongs to first, entry 29 to m_today. The
    // order that perDay() returns is therefore kept.
    const QDate first = m_today.addDays(1 - ChartDays);
    QVector<qint64> bytes;
    for (const UsageStore::Totals& day : m_store->perDay(kind, first, m_today))
        bytes.append(day.total());
    m_chart->setDays(first, bytes);

    QString status = kind == QLatin1String(UsageStore::Simulated)
        ? tr("The demo modem's traffic, counted apart from a real modem's.")
        : QString();
    // Negative stands for no percentage to tell, and the sentence is then left out. 0 is a real
    // value and is shown.
    const int percent = m_allowance ? m_allowance->percentUsed(kind, m_today) : -1;
    if (percent >= 0) {
        const QString used
            = tr("%1 % of this period's allowance is used.").arg(locale.toString(percent));
        status = status.isEmpty() ? used : status + QLatin1Char(' ') + used;
    }
    // Replaces whatever the line said before, and clears it when there is nothing to tell. A
    // message that should stay must be set after refresh() or instead of it.
    m_status->setText(status);
}

bool UsagePanel::exportTo(const QString& fileName)
{
    if (!m_store)
        return false;
    // Checked before anything is started, so that a refused target leaves the button and a running
    // state untouched.
    const QString refusal = ExportTarget::problem(fileName);
    if (!refusal.isEmpty()) {
        m_status->setText(refusal);
        return false;
    }
    if (!m_export->start(m_store->fileName(), fileName))
        return false;
    // Disabled until showExported() runs, so that the button cannot ask for a second export while
    // one is being written.
    m_exportButton->setEnabled(false);
    m_status->setText(tr("Writing the records to %1…").arg(QDir::toNativeSeparators(fileName)));
    return true;
}

void UsagePanel::showExported(const QString& fileName, const QString& error)
{
    // Enabled after a failure as well, so that the user can try another file.
    m_exportButton->setEnabled(true);
    // An empty error means success. In the failure text both values go into a single arg() call,
    // so that a file name containing "%2" is not taken for the place of the error.
    m_status->setText(error.isEmpty()
            ? tr("The records were written to %1.").arg(QDir::toNativeSeparators(fileName))
            : tr("The records could not be written to %1: %2")
                  .arg(QDir::toNativeSeparators(fileName), error));
    emit exportFinished(error.isEmpty());
}

void UsagePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}

void UsagePanel::showEvent(QShowEvent* event)
{
    // Records that came in while the panel was hidden did not update it, so the totals are read
    // before it appears.
    refresh();
    QGroupBox::showEvent(event);
}

void UsagePanel::retranslate()
{
    setTitle(tr("Data used"));
    m_todayCaption->setText(tr("Today:"));
    // Named with its dates once there are records to count.
    m_periodCaption->setText(tr("This period:"));
    m_rangeCaption->setText(tr("F&rom – to:"));
    m_chartCaption->setText(tr("The last 30 days:"));
    m_chart->setAccessibleName(m_chartCaption->text());
    m_chart->setAccessibleName(tr("Data used per day over the last 30 days"));
    m_allowanceCaption->setText(tr("&Allowance per period:"));
    m_allowanceEdit->setSuffix(tr(" GB"));
    // Shown in place of 0, the field's minimum: an allowance of 0 reads as none.
    m_allowanceEdit->setSpecialValueText(tr("None"));
    m_startDayCaption->setText(tr("Period &starts on day:"));
    m_disconnect->setText(tr("&Disconnect when the allowance is used up"));
    m_exportButton->setText(tr("&Export as CSV…"));
    // The totals, the period's caption and the status hold translated words and locale formats
    // too, and are made anew here.
    refresh();
}

void UsagePanel::applySettings()
{
    // Without an allowance object there is nowhere to put the settings, and nothing is saved.
    if (!m_allowance)
        return;
    UsageAllowance::Settings settings;
    // 0.25 GB becomes 250,000,000 bytes. Rounded and not cut off, as the product of a decimal
    // fraction may come out just below the whole number.
    settings.bytes = qRound64(m_allowanceEdit->value() * BytesPerGigabyte);
    settings.startDay = m_startDay->value();
    settings.disconnectAtLimit = m_disconnect->isChecked();
    // The settings in use are replaced first, then checked, then saved, so that they hold for this
    // run even when saving fails. On that failure refresh() is left out, because it would
    // overwrite the message.
    m_allowance->setSettings(settings);
    // A lower allowance may be used up already: said now, not at the next record.
    m_allowance->check(backend(), m_today);
    if (!UsageAllowance::saveSettings(settings))
        m_status->setText(tr("The allowance cannot be saved in your settings."));
    else
        refresh();
}

void UsagePanel::chooseExportFile()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Export the data used"),
        QDir::home().filePath(QStringLiteral("data-used.csv")), tr("CSV files (*.csv)"));
    // The name is empty when the dialog was cancelled.
    if (!fileName.isEmpty())
        exportTo(fileName);
}
