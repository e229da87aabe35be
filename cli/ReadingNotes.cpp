#include "cli/ReadingNotes.h"

namespace Cli {

QList<std::pair<std::string, QString>> readingNotes(const DrawFileReading &reading)
{
    QList<std::pair<std::string, QString>> notes;
    if (reading.reading == CsvReading::Compatible) {
        notes.append({"reading", QStringLiteral("compatible")});
        if (reading.fullYearIssues.rows > 0)
            notes.append({"note", compatibleReadingNote(reading)});
    }
    if (const QString warning = fullYearIssuesWarning(reading); !warning.isEmpty())
        notes.append({"warning", warning});
    return notes;
}

} // namespace Cli
