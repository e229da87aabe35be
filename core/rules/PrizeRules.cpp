/*
 * Holds the winning tables as data and picks the one that governs a draw. The list is built on
 * first use and shared by reference from then on. Selection walks it from the last entry to the
 * first, so a new rule version must be appended after the older ones.
 */
#include "core/rules/PrizeRules.h"

#include "core/rules/Text.h"

#include <optional>

namespace {

// Gives no value for an issue that is blank or holds anything but ASCII digits, which leaves the
// choice of rule to the date alone. Emptiness is tested separately because isAsciiDigits accepts
// empty text.
std::optional<double> issueNumber(const QString &issue)
{
    const QString text = trimmed(issue);
    if (text.isEmpty() || !isAsciiDigits(text)) {
        return std::nullopt;
    }
    return text.toDouble();
}

QList<PrizeRule> buildPrizeRules()
{
    // Rows may share a prize name, as 3+1 and 2+2 do, but a front/back pair belongs in a rule
    // once, since the ticket check takes the first exact match. A pair without a row, such as 2+0,
    // wins nothing.
    return {
        {QStringLiteral("dlt-2019-nine-tier"),
         QStringLiteral("九奖级规则"),
         QStringLiteral("19019"),
         QStringLiteral("2019-02-18"),
         QStringLiteral("自第19019期起实施的九奖级基础命中条件"),
         {
             {5, 2, QStringLiteral("一等奖")},
             {5, 1, QStringLiteral("二等奖")},
             {5, 0, QStringLiteral("三等奖")},
             {4, 2, QStringLiteral("四等奖")},
             {4, 1, QStringLiteral("五等奖")},
             {3, 2, QStringLiteral("六等奖")},
             {4, 0, QStringLiteral("七等奖")},
             {3, 1, QStringLiteral("八等奖")},
             {2, 2, QStringLiteral("八等奖")},
             {3, 0, QStringLiteral("九等奖")},
             {2, 1, QStringLiteral("九等奖")},
             {1, 2, QStringLiteral("九等奖")},
             {0, 2, QStringLiteral("九等奖")},
         }},
        {QStringLiteral("dlt-2026-seven-tier"),
         QStringLiteral("七奖级规则"),
         QStringLiteral("26014"),
         QStringLiteral("2026-02-02"),
         QStringLiteral("自第26014期起实施的七奖级基础命中条件"),
         {
             {5, 2, QStringLiteral("一等奖")},
             {5, 1, QStringLiteral("二等奖")},
             {5, 0, QStringLiteral("三等奖")},
             {4, 2, QStringLiteral("三等奖")},
             {4, 1, QStringLiteral("四等奖")},
             {4, 0, QStringLiteral("五等奖")},
             {3, 2, QStringLiteral("五等奖")},
             {3, 1, QStringLiteral("六等奖")},
             {2, 2, QStringLiteral("六等奖")},
             {3, 0, QStringLiteral("七等奖")},
             {2, 1, QStringLiteral("七等奖")},
             {1, 2, QStringLiteral("七等奖")},
             {0, 2, QStringLiteral("七等奖")},
         }},
    };
}

} // namespace

const QList<PrizeRule> &prizeRules()
{
    static const QList<PrizeRule> rules = buildPrizeRules();
    return rules;
}

const PrizeRule &selectPrizeRule(const Draw &draw)
{
    const QList<PrizeRule> &rules = prizeRules();
    const std::optional<double> issue = issueNumber(draw.issue);
    // Newest first, because a draw that has reached 26014 has reached 19019 too. Issue 26013 dated
    // 2026-01-31 fails both tests of the seven-tier rule, then takes the nine-tier one as 26013 >=
    // 19019.
    for (auto rule = rules.crbegin(); rule != rules.crend(); ++rule) {
        if ((issue && *issue >= rule->effectiveIssue.toDouble()) ||
            draw.date >= rule->effectiveDate) {
            return *rule;
        }
    }
    return rules.first();
}
