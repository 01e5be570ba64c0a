/*
 * Compares the data used in the current billing period with the user's allowance, warns at 80 and
 * 100 percent, and can end the connection at the limit. The sums come from UsageStore, over the
 * days BillingPeriod gives for the chosen start day. connectProblem() applies the same limit
 * before a connection is made, check() while data is being used. Both work with the settings last
 * given to setSettings(); loading or saving them does not change those in force.
 */
#include "UsageAllowance.h"

#include "DataSize.h"

#include <ActiveModem.h>
#include <BillingPeriod.h>
#include <Settings.h>

#include <QLocale>
#include <QSettings>

UsageAllowance::UsageAllowance(UsageStore& store, ActiveModem* dialup, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_dialup(dialup)
{
}

void UsageAllowance::setSettings(const Settings& settings)
{
    m_settings = settings;
    // A negative allowance becomes 0, which means that none is set.
    m_settings.bytes = qMax<qint64>(0, settings.bytes);
    m_settings.startDay = qBound(1, settings.startDay, 31);
}

UsageAllowance::Settings UsageAllowance::loadSettings()
{
    using ::Settings::Key;
    using ::Settings::key;
    QSettings file = ::Settings::hostFile();
    Settings settings;
    settings.bytes = file.value(key(Key::AllowanceBytes), 0).toLongLong();
    // Text that is not a number reads as 0 and is raised to day 1.
    settings.startDay = qBound(1, file.value(key(Key::PeriodStartDay), 1).toInt(), 31);
    settings.disconnectAtLimit = file.value(key(Key::DisconnectAtLimit), false).toBool();
    return settings;
}

bool UsageAllowance::saveSettings(const Settings& settings)
{
    using ::Settings::Key;
    using ::Settings::key;
    QSettings file = ::Settings::hostFile();
    file.setValue(key(Key::AllowanceBytes), settings.bytes);
    file.setValue(key(Key::PeriodStartDay), settings.startDay);
    file.setValue(key(Key::DisconnectAtLimit), settings.disconnectAtLimit);
    return ::Settings::commit(file);
}

// Returns -1 without an allowance, which is below every threshold, so the callers need no test of
// their own.
int UsageAllowance::percentUsed(const QString& backend, const QDate& today) const
{
    if (m_settings.bytes <= 0)
        return -1;
    const BillingPeriod period = BillingPeriod::containing(today, m_settings.startDay);
    const qint64 used = m_store.totals(backend, period.start, period.end).total();
    // Rounds down, so 799 of 1000 bytes is 79 and does not warn yet. The cap of 10000 keeps the
    // result within an int when the allowance is tiny.
    return int(qMin<qint64>(used * 100 / m_settings.bytes, 10000));
}

QString UsageAllowance::connectProblem(const QDate& today) const
{
    if (!m_settings.disconnectAtLimit || !m_dialup)
        return QString();
    const QString backend
        = QLatin1String(m_dialup->usesSimulation() ? UsageStore::Simulated : UsageStore::System);
    if (percentUsed(backend, today) < 100)
        return QString();
    return tr("The data allowance of %1 for this period is used up, and a connection would be "
              "ended at once. Raise the allowance, or let the connection go on past it, on the "
              "charge page.")
        .arg(DataSize::text(m_settings.bytes));
}

void UsageAllowance::check(const QString& backend, const QDate& today)
{
    const int percent = percentUsed(backend, today);
    if (percent < 80)
        return;
    const BillingPeriod period = BillingPeriod::containing(today, m_settings.startDay);
    const QString allowance = DataSize::text(m_settings.bytes);
    // The usage may belong to the backend that is not in use now; only a link of the same backend
    // may be ended for it.
    const bool linkOfBackend = m_dialup && m_dialup->isConnected()
        && m_dialup->usesSimulation() == (backend == QLatin1String(UsageStore::Simulated));
    // Does not depend on whether the warning was given before, so a second connection in a used-up
    // period is ended as well.
    const bool disconnect = percent >= 100 && m_settings.disconnectAtLimit && linkOfBackend;
    if (disconnect)
        m_dialup->disconnectLink();

    // At 120 percent the first check warns once and records both levels; the next one finds both
    // recorded and stays silent.
    if (percent >= 100 && m_store.noteWarning(backend, period.start, 100)) {
        emit warning(100,
            disconnect ? tr("The data allowance of %1 for this period is used up; the connection "
                            "was ended.")
                             .arg(allowance)
                       : tr("The data allowance of %1 for this period is used up.").arg(allowance));
        // Past 100 % the warning at 80 % has nothing more to say.
        m_store.noteWarning(backend, period.start, 80);
    } else if (m_store.noteWarning(backend, period.start, 80)) {
        // The figure the charge page shows, which may be well past 80 by the time it is seen.
        emit warning(80,
            tr("%1 % of the data allowance of %2 for this period is used.")
                .arg(QLocale().toString(percent), allowance));
    }
}
