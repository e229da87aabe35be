/*
 * Turns stored draws into what the history page lists: the five-year window with its gaps, the
 * draws that match a search, and one page of them. The functions keep no state, so the result of
 * one can be passed to the next.
 */
#include "ui/pages/history/HistoryRows.h"

#include "core/analysis/HistoryIntegrity.h"
#include "core/analysis/HistoryWindow.h"
#include "core/rules/Text.h"

#include <algorithm>

namespace {

// The number whose two-digit text is text, or -1 when no number's is: twoDigit pads to two
// digits and writes longer numbers whole, so only "00".."99" and digit runs without a leading
// zero qualify.
int numberWithTwoDigitText(const QString &text)
{
    // "08" gives 8 and "123" gives 123, while "8" and "012" give -1. Nine digits at most keeps
    // toInt within the range of int.
    if (text.size() < 2 || text.size() > 9 || !isAsciiDigits(text))
        return -1;
    if (text.size() > 2 && text.front() == u'0')
        return -1;
    return text.toInt();
}

bool holdsNumber(const Draw &draw, int number)
{
    return draw.front.contains(number) || draw.back.contains(number);
}

bool matches(const Draw &draw, const QString &text, int number)
{
    // The text may match part of an issue or date, but a ball only as a whole number.
    return draw.issue.contains(text) || draw.date.contains(text) ||
           (number >= 0 && holdsNumber(draw, number));
}

} // namespace

HistoryWindowRows historyWindowRows(const QList<Draw> &stored, const QDateTime &reference)
{
    HistoryWindowRows window;
    window.start = fiveYearStartDate(reference);
    window.end = todayDateText(reference);
    window.draws = fiveYearWindow(stored, reference);
    window.gaps = missingIssuesByPrefix(window.draws);
    return window;
}

bool matchesHistorySearch(const Draw &draw, const QString &text)
{
    return matches(draw, text, numberWithTwoDigitText(text));
}

QList<Draw> searchHistory(const QList<Draw> &draws, const QString &search)
{
    const QString text = trimmed(search);
    // A blank search matches everything.
    if (text.isEmpty())
        return draws;
    const int number = numberWithTwoDigitText(text);
    QList<Draw> found;
    for (const Draw &draw : draws) {
        if (matches(draw, text, number))
            found.append(draw);
    }
    return found;
}

HistoryRowPage historyRowPage(const QList<Draw> &matches, int wanted)
{
    HistoryRowPage shown;
    // With 30 rows a page, 61 matches give (61 + 29) / 30 = 3 pages; asking for page 5 shows page
    // 3 with one row. No matches still count as one empty page, which keeps the clamp's range
    // valid.
    shown.pageCount = std::max(1, int((matches.size() + kHistoryPageRows - 1) / kHistoryPageRows));
    shown.page = std::clamp(wanted, 1, shown.pageCount);
    shown.rows = matches.mid(qsizetype(shown.page - 1) * kHistoryPageRows, kHistoryPageRows);
    return shown;
}
