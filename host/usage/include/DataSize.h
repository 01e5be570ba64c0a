#pragma once

#include <QString>

// Amounts of data in the units desktop file managers use: 1000-based (kB, MB, GB), one decimal.
namespace DataSize {

QString text(qint64 bytes);

} // namespace DataSize
