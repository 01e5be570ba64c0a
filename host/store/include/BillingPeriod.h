#pragma once

#include <QDate>

// The operator's billing period that holds a day: it starts on a chosen day of the month (on a
// month's last day when that month is shorter) and ends the day before the next one starts.
struct BillingPeriod {
    QDate start;
    QDate end;

    static BillingPeriod containing(const QDate& day, int startDay);
};
