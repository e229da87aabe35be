#include "core/csv/DrawFileReading.h"

#include "core/csv/CompatibleDrawCsv.h"
#include "core/rules/FullYearIssue.h"

DrawFileReading readDrawFile(const QString &text, const QString &source)
{
    TemplateCsvReading templateReading = readTemplateCsv(text, source);
    if (templateReading.headerMissing) {
        FullYearIssues shortened;
        if (std::optional<CsvParseResult> compatible =
                parseCompatibleDrawCsv(text, source, &shortened))
            return {std::move(*compatible), CsvReading::Compatible, std::move(shortened)};
    }
    FullYearIssues fullYear = findFullYearIssues(templateReading.result.draws);
    return {std::move(templateReading.result), CsvReading::Template, std::move(fullYear)};
}

FullYearIssues findFullYearIssues(const PackedDraws &draws)
{
    FullYearIssues found;
    for (qsizetype i = 0; i < draws.size(); ++i) {
        const PackedDraw &draw = draws.packedAt(i);
        // Read from the packed number: only the first is written out.
        if (issueDigits(draw.issue) != 7 ||
            fullYearOf(issueNumber(draw.issue), unpackDate(draw.date).year) != FullYear::FiveDigits)
            continue;
        if (++found.rows == 1) {
            found.example = issueText(draw.issue);
            found.fiveDigits = found.example.sliced(2);
        }
    }
    return found;
}

QString compatibleReadingNote(const DrawFileReading &reading)
{
    const QString note = QStringLiteral("已按兼容格式读取");
    const FullYearIssues &shortened = reading.fullYearIssues;
    if (reading.reading != CsvReading::Compatible || shortened.rows == 0)
        return note;
    return note + QStringLiteral("；7 位期号已按年份转为 5 位，如 %1 → %2")
                      .arg(shortened.example, shortened.fiveDigits);
}

QString fullYearIssuesWarning(const DrawFileReading &reading)
{
    const FullYearIssues &fullYear = reading.fullYearIssues;
    if (reading.reading != CsvReading::Template || fullYear.rows == 0)
        return {};
    return QStringLiteral("注意：有 %1 行的期号是含完整年份的 7 位期号（如 %2），本程序的期号为 "
                          "5 位（如 %3）。导入后它们会与同一开奖日期的 5 位期号记录并存、不会合并；"
                          "本地已有这些开奖时，统计会重复计算。")
        .arg(fullYear.rows)
        .arg(fullYear.example, fullYear.fiveDigits);
}
