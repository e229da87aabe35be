#pragma once

#include "core/csv/DrawFileReading.h"

#include <QString>

#include <optional>

// Draw histories as users download them elsewhere rarely have the template's columns:
// one cell "03 15 19 27 34" for the front area and one for the back (前区号码 / 后区号码,
// 红球 / 蓝球, front / back), or one cell for all seven numbers (开奖号码), or one column per
// ball named 红球1 … 蓝球2; dates written 2026/12/5, 20261205 or 2026年12月5日, followed perhaps by
// a weekday and a time of day (anything else after the date makes it no date); issues written
// 第26139期, or with the whole year, 2026139 (read as 26139, FullYearIssue.h); extra columns
// (sales, jackpot) beside them. A file with both the areas' cells and a cell of all seven
// numbers must give the same numbers in both (a blank one gives none). The compatible reader
// reads such files with the same line, cell and row rules as the template's reader, and gives
// the same kind of result and messages.

// The compatible reader; nothing when the header names none of the shapes it knows (the issue,
// the date, and the front and back numbers in one of the forms above). The rows whose
// full-year issue was read as five digits are counted in `shortened` when given.
std::optional<CsvParseResult> parseCompatibleDrawCsv(const QString &text,
                                                     const QString &source = defaultCsvSource(),
                                                     FullYearIssues *shortened = nullptr);
