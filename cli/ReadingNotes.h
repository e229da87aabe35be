#pragma once

#include "core/csv/DrawFileReading.h"

#include <QList>
#include <QString>

#include <string>
#include <utility>

namespace Cli {

// How a draw file was read, as keys that follow a command's own: "reading": "compatible" when the
// compatible reader read it, with the preview's note ("note") when it read full-year issues as
// five digits; and the preview's warning ("warning") when the template's reader kept such issues.
QList<std::pair<std::string, QString>> readingNotes(const DrawFileReading &reading);

} // namespace Cli
