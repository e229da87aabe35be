/*
 * Turns the outcome of reading a draw file into at most two key and text pairs, for commands to
 * add to their JSON.
 */
#include "cli/ReadingNotes.h"

namespace Cli {

QList<std::pair<std::string, QString>> readingNotes(const DrawFileReading &reading)
{
    QList<std::pair<std::string, QString>> notes;
    if (reading.reading == CsvReading::Compatible)
        notes.append({"reading", QStringLiteral("compatible")});
    if (reading.fullYearIssues.rows > 0)
        notes.append({"note", readingNote(reading)});
    return notes;
}

} // namespace Cli
