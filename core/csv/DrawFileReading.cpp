/*
 * Reads a user's file with the template reader first and falls back to the compatible one on the
 * header alone; the note then tells the user how it was read.
 */
#include "core/csv/DrawFileReading.h"

#include "core/csv/CompatibleDrawCsv.h"

DrawFileReading readDrawFile(const QString &text, const QString &source)
{
    TemplateCsvReading templateReading = readTemplateCsv(text, source);
    // Bad rows don't lead here: with a complete header the template result stands, errors
    // included.
    if (templateReading.headerMissing) {
        FullYearIssues shortened;
        if (std::optional<CsvParseResult> compatible =
                parseCompatibleDrawCsv(text, source, &shortened))
            return {std::move(*compatible), CsvReading::Compatible, std::move(shortened)};
    }
    return {std::move(templateReading.result), CsvReading::Template,
            std::move(templateReading.fullYearIssues)};
}

QString readingNote(const DrawFileReading &reading)
{
    QStringList parts;
    if (reading.reading == CsvReading::Compatible)
        parts.append(QStringLiteral("已按兼容格式读取"));
    if (const FullYearIssues &shortened = reading.fullYearIssues; shortened.rows > 0) {
        parts.append(QStringLiteral("7 位期号已按年份转为 5 位，如 %1 → %2")
                         .arg(shortened.example, shortened.fiveDigits));
    }
    // With no parts the join gives an empty text.
    return parts.join(QStringLiteral("；"));
}
