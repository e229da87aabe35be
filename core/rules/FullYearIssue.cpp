/*
 * Shortens a seven-digit issue such as 2026139 to 26139 when its first four digits are the year of
 * the draw, and words the problem when it cannot. storedIssue trims the issue and takes the year
 * from the date, gameIssue checks the form, and fullYearOf decides. The issue returned is a view
 * into the caller's text, which must outlive it.
 */
#include "core/rules/FullYearIssue.h"

#include "core/rules/Draw.h"
#include "core/rules/Text.h"

#include <QStringBuilder>

namespace {

constexpr qsizetype kFullYearDigits = 7;
// A divisor, not a count of digits: 2026139 / 1000 leaves the year 2026.
constexpr int kSequenceDigits = 1000;

} // namespace

FullYear fullYearOf(int sevenDigits, int year)
{
    if (sevenDigits / kSequenceDigits != year)
        return FullYear::OtherYear;
    // Dropping the century keeps years apart only within one century: 1926 and 2026 would both
    // become 26.
    if (year < 2000 || year > 2099)
        return FullYear::OutsideCentury;
    return FullYear::FiveDigits;
}

GameIssue gameIssue(QStringView issue, int year)
{
    if (issue.size() != kFullYearDigits || !isAsciiDigits(issue))
        return {issue, {}, false};
    switch (fullYearOf(issue.toInt(), year)) {
    // Joined in one allocation: a file may hold a million such rows.
    case FullYear::OtherYear:
        return {issue,
                u"7 位期号 " % issue % u" 与开奖日期的年份 " % QString::number(year) % u" 不一致",
                false};
    case FullYear::OutsideCentury:
        return {issue, u"7 位期号 " % issue % u" 无法转为 5 位：只有 2000 至 2099 年的期号可以转换",
                false};
    case FullYear::FiveDigits:
        break;
    }
    return {issue.sliced(2), {}, true};
}

GameIssue storedIssue(QStringView issue, QStringView date)
{
    const QStringView trimmedIssue = trimmedView(issue);
    DrawDate drawDate;
    if (!drawDateProblem(date, &drawDate).isNull())
        return {trimmedIssue, {}, false};
    return gameIssue(trimmedIssue, drawDate.year);
}

bool mayBeRespelled(QStringView issue)
{
    if (issue.isEmpty())
        return false;
    if (isWhiteSpace(issue.front()) || isWhiteSpace(issue.back()))
        return true;
    // True is only a maybe: 2026139 passes here, yet gameIssue leaves it unshortened for a draw of
    // 2025.
    return issue.size() == kFullYearDigits && issue.startsWith(u"20") && isAsciiDigits(issue);
}
