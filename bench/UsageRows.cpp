/*
 * Derives a closed one-hour usage record from its index: row 8 starts 24 hours after first, with
 * 1000008 received and 20008 sent.
 */
#include "UsageRows.h"

UsageStore::Record usageRow(const QDateTime& first, int i, const char* backend)
{
    UsageStore::Record row;
    row.started = first.addSecs(qint64(i) * 3 * 3600);
    row.ended = row.started.addSecs(3600);
    row.day = row.started.date();
    row.received = 1000000 + i;
    row.sent = 20000 + i;
    row.operatorName = QStringLiteral("Harbor Mobile");
    row.backend = QLatin1String(backend);
    row.closed = true;
    return row;
}
