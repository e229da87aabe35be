#pragma once

#include "core/csv/DrawFileReading.h"

#include <QList>
#include <QString>

#include <string>
#include <utility>

namespace Cli {

// How a draw file was read, as keys that follow a command's own: "reading": "compatible" when the
// compatible reader read it, and the preview's note ("note") when either reader read full-year
// issues as five digits.
QList<std::pair<std::string, QString>> readingNotes(const DrawFileReading &reading);

} // namespace Cli
