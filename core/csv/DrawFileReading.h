#pragma once

#include "core/csv/DrawCsv.h"

#include <QString>

// Which reader read a user's file.
enum class CsvReading { Template, Compatible };

struct DrawFileReading
{
    CsvParseResult result;
    CsvReading reading = CsvReading::Template;
    FullYearIssues fullYearIssues;
};

// A user's draw file: the template's reader; only when the header lacks one of its fields, the
// compatible reader, if it knows the header. Otherwise the template reader's result stands.
DrawFileReading readDrawFile(const QString &text, const QString &source = defaultCsvSource());

// Said in the preview: "已按兼容格式读取" when the compatible reader read the file, and how
// full-year issues were read when there were any; empty when neither.
QString readingNote(const DrawFileReading &reading);
