/*
 * Turns backtest values into display text and tone names, gives each strategy its wording, and
 * merges two prize tallies into comparison rows. The functions keep no state and can be called in
 * any order.
 */
#include "ui/pages/backtest/BacktestFigures.h"

#include "ui/pages/common/Formatting.h"

#include <algorithm>
#include <cmath>

QString figureText(double value)
{
    // The finite check comes first because infinity equals its own truncation and would reach the
    // integer cast, which is undefined for it. The cast also writes -0.0 as 0.
    if (std::isfinite(value) && value == std::trunc(value)) {
        return QString::number(qint64(value));
    }
    return decimalText(value, 2);
}

QString signedFigureText(double value)
{
    // A negative figure already brings its own sign, and 0 gets none.
    return value > 0 ? QStringLiteral("+") + figureText(value) : figureText(value);
}

QString differenceTone(double value)
{
    if (value > 0) {
        return QStringLiteral("positive");
    }
    return value < 0 ? QStringLiteral("negative") : QStringLiteral("neutral");
}

QList<PrizeComparisonRow> prizeComparison(const BacktestTally &strategy,
                                          const BacktestTally &baseline)
{
    QList<PrizeComparisonRow> rows;
    for (const BacktestPrizeCount &entry : strategy.prizeCounts) {
        rows.append({entry.prize, entry.count, 0});
    }
    for (const BacktestPrizeCount &entry : baseline.prizeCounts) {
        // Matching is by prize name, so a prize won by both sides shares one row: 3 against 1.5
        // becomes {prize, 3, 1.5}.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const PrizeComparisonRow &r) {
            return r.prize == entry.prize;
        });
        if (row != rows.end()) {
            row->baseline = entry.count;
        } else {
            rows.append({entry.prize, 0, entry.count});
        }
    }
    return rows;
}

QString strategyLabel(BacktestStrategy strategy)
{
    switch (strategy) {
    case BacktestStrategy::Omission:
        return QStringLiteral("遗漏加权");
    case BacktestStrategy::Balanced:
        return QStringLiteral("结构均衡");
    // Frequency shares the return after the switch, which also serves a value outside the
    // enumeration.
    case BacktestStrategy::Frequency:
        break;
    }
    return QStringLiteral("频次加权");
}

QString strategyExplanation(BacktestStrategy strategy)
{
    switch (strategy) {
    case BacktestStrategy::Omission:
        return QStringLiteral("根据当期之前各号码的当前遗漏设置抽样权重。");
    case BacktestStrategy::Balanced:
        return QStringLiteral("使用当期之前的和值、奇偶和后区和值平均水平选择结构接近的样本。");
    case BacktestStrategy::Frequency:
        break;
    }
    return QStringLiteral("根据当期之前训练窗口内的出现次数设置抽样权重。");
}
