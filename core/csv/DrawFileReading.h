#pragma once

#include "core/csv/DrawCsv.h"

#include <QString>

// Which reader read a user's file.
enum class CsvReading { Template, Compatible };

// The rows of a file whose issue is written with the whole year (2026139 for the game's 26139).
struct FullYearIssues
{
    qsizetype rows = 0;
    QString example; // the first of them, as written
    QString fiveDigits; // its five-digit form
};

struct DrawFileReading
{
    CsvParseResult result;
    CsvReading reading = CsvReading::Template;
    // The compatible reader reads them as five digits; the template's reader keeps them as they
    // stand, so they are only counted.
    FullYearIssues fullYearIssues;
};

// A user's draw file: the template's reader; only when the header lacks one of its fields, the
// compatible reader, if it knows the header. Otherwise the template reader's result stands.
DrawFileReading readDrawFile(const QString &text, const QString &source = defaultCsvSource());

// The accepted draws whose issue is seven digits of the form 20YYNNN of a draw of the year 20YY.
FullYearIssues findFullYearIssues(const PackedDraws &draws);

// Said in the preview when the compatible reader read the file: "已按兼容格式读取", and how it
// read full-year issues when there were any.
QString compatibleReadingNote(const DrawFileReading &reading);

// Said before importing a file that the template's reader read with full-year issues: how many,
// one of them, and that they are stored beside the five-digit draws. Empty when there is none.
QString fullYearIssuesWarning(const DrawFileReading &reading);
