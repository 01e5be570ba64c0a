/*
 * Formats bytes in steps of 1000 for the current locale: 1500000 gives 1.5 MB in English.
 */
#include "DataSize.h"

#include <QLocale>

QString DataSize::text(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}
