/*
 * Turns computed statistics into the captions and figures the analysis views show. Decimals go
 * through decimalText, so they round as on other pages. The distribution cards are described by a
 * table, whose entries name the summary list to read through a pointer to member.
 */
#include "ui/pages/analysis/AnalysisTexts.h"

#include "ui/pages/common/Formatting.h"

QString frequencyText(const NumberStat &stat)
{
    // frequency is a fraction, so 0.125 becomes "12.50%".
    return decimalText(stat.frequency * 100, 2) + u'%';
}

QString sampleText(qsizetype draws)
{
    return QStringLiteral("样本：%1 期").arg(draws);
}

QList<ShapeTile> shapeTiles(const ShapeSummary &s)
{
    // The two rates get a percent sign without being multiplied, unlike the frequency above:
    // ShapeSummary has to hold them as percentages already, so 62.5 reads "62.5%".
    return {
        {QStringLiteral("前区平均和值"), decimalText(s.averageFrontSum, 1),
         QStringLiteral("区间 %1 — %2").arg(s.minFrontSum).arg(s.maxFrontSum)},
        {QStringLiteral("前区平均跨度"), decimalText(s.averageSpan, 1),
         QStringLiteral("最大号减最小号")},
        {QStringLiteral("出现连号期占比"), decimalText(s.consecutiveRate, 1) + u'%',
         QStringLiteral("至少含一组相邻号码")},
        {QStringLiteral("出现重号期占比"), decimalText(s.repeatRate, 1) + u'%',
         QStringLiteral("与上一期至少重复一个前区号")},
        {QStringLiteral("后区平均和值"), decimalText(s.averageBackSum, 1),
         QStringLiteral("两枚后区号码之和")},
        {QStringLiteral("前区平均邻号数"), decimalText(s.averageNeighborCount, 2),
         QStringLiteral("与上一期号码相差1的数量")},
    };
}

const QList<DistributionSpec> &distributionSpecs()
{
    // Built on the first call and kept, so the returned reference stays valid. Only the last two
    // entries carry a unit, as their rows are plain counts; the others leave it empty.
    static const QList<DistributionSpec> specs {
        {QStringLiteral("distribution-odd"),
         QStringLiteral("ODD / EVEN"),
         QStringLiteral("前区奇偶比"),
         &ShapeSummary::oddDistribution,
         {},
         BarTone::Red},
        {QStringLiteral("distribution-big"),
         QStringLiteral("BIG / SMALL"),
         QStringLiteral("前区大小比"),
         &ShapeSummary::bigDistribution,
         {},
         BarTone::Blue},
        {QStringLiteral("distribution-zones"),
         QStringLiteral("ZONES"),
         QStringLiteral("前区三区比 Top 8"),
         &ShapeSummary::zoneDistribution,
         {},
         BarTone::Green},
        {QStringLiteral("distribution-sums"),
         QStringLiteral("FRONT SUM"),
         QStringLiteral("前区和值区间"),
         &ShapeSummary::sumDistribution,
         {},
         BarTone::Red},
        {QStringLiteral("distribution-primes"), QStringLiteral("PRIME COUNT"),
         QStringLiteral("前区质数个数"), &ShapeSummary::primeDistribution, QStringLiteral("个"),
         BarTone::Blue},
        {QStringLiteral("distribution-tails"), QStringLiteral("TAIL DIGITS"),
         QStringLiteral("前区不同尾数个数"), &ShapeSummary::tailDistribution, QStringLiteral("种"),
         BarTone::Green},
    };
    return specs;
}

QString splitText(int first)
{
    // The second part is what remains of the front numbers: with five of them, 3 gives "3:2".
    return QStringLiteral("%1:%2").arg(first).arg(kFrontCount - first);
}

QString zonesText(const DrawShape &shape)
{
    // Reads the three zone counts in order, so counts of 2, 1 and 2 give "2:1:2".
    return QStringLiteral("%1:%2:%3").arg(shape.zones[0]).arg(shape.zones[1]).arg(shape.zones[2]);
}
