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
//
// The header names it knows, compared as the template's are (normalizeHeader) and with every
// underscore left out (draw_no and drawno are one name); of each, the leftmost column counts:
// - the issue: the template's names, 期数, 期, 开奖期号, 开奖期次, period, draw_no, draw_num,
//   lotteryDrawNum (the official API's field);
// - the date: the template's names, 开奖日, 开奖时间, 时间, draw_time, lotteryDrawTime;
// - one cell for the front area: 前区, 红球 or 红区, alone or followed by 号, 号码 or 开奖号码,
//   and front or red, alone or followed by s, numbers or balls; for the back area the same with
//   后区, 蓝球, 蓝区, back and blue;
// - one column per ball: 前区, 红球, 红区, 前, 红, front or red followed by the ball's place, 1 to
//   5 (for the back area 后区, 蓝球, 蓝区, 后, 蓝, back or blue and 1 or 2); an area's balls come
//   before its one cell;
// - one cell for all seven numbers: 开奖号码, 中奖号码, 号码, 开奖结果, numbers, result,
//   draw_result, winning_numbers, lotteryDrawResult (the official API's field); read alone when
//   the areas have no cells of their own.
// Inside a cell numbers are parted by white space or any of , ， 、 | / ; ； +. In the cell of all
// numbers the back area starts after the first + (or, without one, the first |); without either
// the first five numbers are the front area.

// The compatible reader; nothing when the header names none of the shapes it knows (the issue,
// the date, and the front and back numbers in one of the forms above). The rows whose
// full-year issue was read as five digits are counted in `shortened` when given.
std::optional<CsvParseResult> parseCompatibleDrawCsv(const QString &text,
                                                     const QString &source = defaultCsvSource(),
                                                     FullYearIssues *shortened = nullptr);
