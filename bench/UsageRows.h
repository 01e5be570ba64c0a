#pragma once

#include <UsageStore.h>

#include <QDateTime>

// Row i of a long usage history from first on: an hour every three hours, a few a day over
// years, summer and winter time alike.
UsageStore::Record usageRow(const QDateTime& first, int i, const char* backend);
