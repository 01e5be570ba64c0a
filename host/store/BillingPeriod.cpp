/*
 * Finds the period around a day by fitting the start day into each month's length and stepping
 * back a month when the day comes before that start.
 */
#include "BillingPeriod.h"

#include <QtGlobal>

namespace {

QDate startIn(int year, int month, int startDay)
{
    const QDate first(year, month, 1);
    return QDate(year, month, qBound(1, startDay, first.daysInMonth()));
}

} // namespace

BillingPeriod BillingPeriod::containing(const QDate& day, int startDay)
{
    QDate start = startIn(day.year(), day.month(), startDay);
    if (day < start) {
        const QDate previous = day.addMonths(-1);
        start = startIn(previous.year(), previous.month(), startDay);
    }
    // The start day is applied afresh, as start may have been shortened: day 31 and 15 March 2023
    // give 28 February to 30 March.
    const QDate next = start.addMonths(1);
    return { start, startIn(next.year(), next.month(), startDay).addDays(-1) };
}
