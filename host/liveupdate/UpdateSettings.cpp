/*
 * Carries the two update choices between memory and a QSettings store. load() starts from the
 * defaults and replaces only what it can read; save() writes both values back and reports a
 * failure as text.
 */
#include "UpdateSettings.h"

#include <Settings.h>

#include <QDir>
#include <QSettings>
#include <QVariant>

#include <algorithm>

UpdateSettings UpdateSettings::load(const QSettings& settings)
{
    UpdateSettings result;

    // Ini files hand every value back as a string; a plain toBool() would take any word as true.
    const QString check
        = settings.value(Settings::key(Settings::Key::CheckAutomatically)).toString();
    // A stored "yes" matches neither pair and leaves the default, true.
    if (check == QLatin1String("true") || check == QLatin1String("1"))
        result.m_checkAutomatically = true;
    else if (check == QLatin1String("false") || check == QLatin1String("0"))
        result.m_checkAutomatically = false;

    bool isNumber = false;
    const int days
        = settings.value(Settings::key(Settings::Key::IntervalDays)).toString().toInt(&isNumber);
    // With 7 as the default, "abc" or a missing value gives 7, "0" gives 1 and "1000" gives 365.
    if (isNumber)
        result.setIntervalDays(days);
    return result;
}

QString UpdateSettings::save(QSettings& settings) const
{
    settings.setValue(Settings::key(Settings::Key::CheckAutomatically), m_checkAutomatically);
    settings.setValue(Settings::key(Settings::Key::IntervalDays), m_intervalDays);
    if (Settings::commit(settings))
        return QString();
    return tr("The update settings cannot be saved in %1.")
        .arg(QDir::toNativeSeparators(settings.fileName()));
}

void UpdateSettings::setIntervalDays(int days)
{
    m_intervalDays = std::clamp(days, MinimumIntervalDays, MaximumIntervalDays);
}
