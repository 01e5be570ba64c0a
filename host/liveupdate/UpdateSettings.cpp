/*
 * Moves the update choices between QSettings and an object that holds them. Loading starts from
 * the defaults and overwrites only what it can make sense of; saving writes both values under the
 * same two keys. Intervals pass through one clamp, whether they come from the store or from a
 * caller.
 */
#include "UpdateSettings.h"

#include <QSettings>
#include <QVariant>

#include <algorithm>

namespace {

const char CheckAutomaticallyKey[] = "LiveUpdate/CheckAutomatically";
const char IntervalDaysKey[] = "LiveUpdate/IntervalDays";

} // namespace

UpdateSettings UpdateSettings::load(const QSettings& settings)
{
    UpdateSettings result;

    // Ini files hand every value back as a string; a plain toBool() would take any word as true.
    const QString check = settings.value(QLatin1String(CheckAutomaticallyKey)).toString();
    if (check == QLatin1String("true") || check == QLatin1String("1"))
        result.m_checkAutomatically = true;
    else if (check == QLatin1String("false") || check == QLatin1String("0"))
        result.m_checkAutomatically = false;

    bool isNumber = false;
    const int days = settings.value(QLatin1String(IntervalDaysKey)).toString().toInt(&isNumber);
    // toInt gives 0 on failure, which would clamp to 1; skipping it keeps the default of 7. A
    // stored 0 does become 1, and 1000 becomes 365.
    if (isNumber)
        result.setIntervalDays(days);
    return result;
}

void UpdateSettings::save(QSettings& settings) const
{
    settings.setValue(QLatin1String(CheckAutomaticallyKey), m_checkAutomatically);
    settings.setValue(QLatin1String(IntervalDaysKey), m_intervalDays);
}

void UpdateSettings::setIntervalDays(int days)
{
    m_intervalDays = std::clamp(days, MinimumIntervalDays, MaximumIntervalDays);
}
