/*
 * Shortens a seven-digit issue to five digits when its year matches the draw's. The result views
 * the caller's text, which must outlive it.
 */
#include "core/rules/FullYearIssue.h"

#include "core/rules/Text.h"

namespace {

constexpr qsizetype kFullYearDigits = 7;
constexpr qsizetype kYearDigits = 4;

} // namespace

GameIssue gameIssue(QStringView issue, int year)
{
    if (issue.size() != kFullYearDigits || !isAsciiDigits(issue))
        return {issue, {}, false};
    const int written = issue.first(kYearDigits).toInt();
    if (written != year) {
        return {issue,
                QStringLiteral("7 位期号 %1 与开奖日期的年份 %2 不一致").arg(issue).arg(year),
                false};
    }
    // Dropping the century must stay unambiguous: 1926139 and 2026139 would both become 26139.
    if (year < 2000 || year > 2099) {
        return {issue,
                QStringLiteral("7 位期号 %1 无法转为 5 位：只有 2000 至 2099 年的期号可以转换")
                    .arg(issue),
                false};
    }
    return {issue.sliced(2), {}, true};
}
