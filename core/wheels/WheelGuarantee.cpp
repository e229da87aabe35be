/*
 * Puts a wheel's guarantee into words and into the prize it secures under each prize rule.
 * guaranteedTiers passes the promised front and back hits to lowestTier, which finds the worst
 * result among tickets with at least those hits, and tierText prints it. All of it works from the
 * request alone, so nothing here tests whether real tickets keep the promise.
 */
#include "core/wheels/WheelGuarantee.h"

#include "core/rules/Draw.h"
#include "core/rules/PrizeTable.h"

#include <algorithm>

namespace {

// The lowest tier over every ticket with at least these hits, or an empty text when one of them
// wins nothing: tiers are listed best first, so a larger row is a lower tier.
QString lowestTier(const PrizeRule &rule, int frontHits, int backHits)
{
    const PrizeTable &table = prizeTable(rule);
    int lowest = -1;
    // The hits are lower bounds, so better tickets are tried too: 4 front and 1 back means 4+1,
    // 4+2, 5+1 and 5+2.
    for (int front = frontHits; front <= kFrontCount; ++front) {
        for (int back = backHits; back <= kBackCount; ++back) {
            const int row = table.tier[hitPairIndex(front, back)];
            if (row < 0)
                return {};
            lowest = std::max(lowest, row);
        }
    }
    // The hits must not exceed kFrontCount and kBackCount, or the loops never run and lowest is
    // still -1 here.
    return rule.tiers[lowest].prize;
}

} // namespace

QString frontGuaranteeName(int match, int hits)
{
    return QStringLiteral("中%1保%2").arg(match).arg(hits);
}

QString backGuaranteeName(BackGuarantee guarantee)
{
    return guarantee == BackGuarantee::Full ? QStringLiteral("全部组合") : QStringLiteral("中2保1");
}

QString guaranteeText(const WheelRequest &request)
{
    // Each arg call fills the lowest marker left, so the calls must stay in the order of the %n
    // numbers.
    const QString front =
        request.frontMatch == kFrontCount
            ? QStringLiteral("若 5 个前区开奖号码都在所选 %1 个号码中，至少一注命中 %2 个")
                  .arg(request.front.size())
                  .arg(request.frontHits)
            : QStringLiteral("若至少 %1 个前区开奖号码在所选 %2 个号码中，至少一注命中其中 %3 个")
                  .arg(request.frontMatch)
                  .arg(request.front.size())
                  .arg(request.frontHits);
    const int backHits = guaranteedBackHits(request.backGuarantee);
    const QString back =
        QStringLiteral(
            "若 2 个后区开奖号码也都在所选 %1 个号码中，其中至少一注同时命中后区 %2 个。")
            .arg(request.back.size())
            .arg(backHits);
    return front + QStringLiteral("；") + back;
}

QList<GuaranteedTier> guaranteedTiers(const WheelRequest &request)
{
    const int backHits = guaranteedBackHits(request.backGuarantee);
    QList<GuaranteedTier> tiers;
    for (const PrizeRule &rule : prizeRules())
        tiers.append({rule.label, request.frontHits, backHits,
                      lowestTier(rule, request.frontHits, backHits)});
    return tiers;
}

QString tierText(const GuaranteedTier &tier)
{
    return tier.ruleLabel + QStringLiteral("：") +
           (tier.prize.isEmpty() ? QStringLiteral("不保证奖级")
                                 : QStringLiteral("至少") + tier.prize);
}
