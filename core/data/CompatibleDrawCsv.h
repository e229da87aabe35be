#pragma once

#include "core/data/DrawCsv.h"

#include <QString>

#include <optional>

// Draw histories as users download them elsewhere rarely have the template's columns:
// one cell "03 15 19 27 34" for the front area and one for the back (前区号码 / 后区号码,
// 红球 / 蓝球, front / back), or one cell for all seven numbers (开奖号码), or one column per
// ball named 红球1 … 蓝球2; dates written 2026/12/5, 20261205 or 2026年12月5日, followed perhaps by
// a weekday and a time of day (anything else after the date makes it no date); issues written
// 第26139期; extra columns (sales, jackpot) beside them. A file with both the areas' cells and a
// cell of all seven numbers must give the same numbers in both (a blank one gives none). The
// compatible reader reads such files with the same line, cell and row rules as the template's
// reader, and gives the same kind of result and messages.

// Which reader read a user's file.
enum class CsvReading { Template, Compatible };

struct DrawFileReading
{
    CsvParseResult result;
    CsvReading reading = CsvReading::Template;
};

// The compatible reader; nothing when the header names none of the shapes it knows (the issue,
// the date, and the front and back numbers in one of the forms above).
std::optional<CsvParseResult> parseCompatibleDrawCsv(const QString &text,
                                                     const QString &source = defaultCsvSource());

// A user's draw file: parseDrawCsv as it stands; only when it reports nothing
// but a missing header, the compatible reader, if it knows the header. Otherwise the first
// reader's result stands.
DrawFileReading readDrawFile(const QString &text, const QString &source = defaultCsvSource());

// Said in the preview when the compatible reader read the file: "已按兼容格式读取".
QString compatibleReadingNote();
