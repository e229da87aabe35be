#pragma once

#include "core/analysis/Backtest.h"

#include <QList>
#include <QString>

// How the backtest page writes its figures and what it derives from a result.

// An integral value in plain decimal (5, -3, 0); any other with two decimals, rounded half away
// from zero from the double's exact value (34.9666… gives 34.97, -1.5 gives -1.50).
QString figureText(double value);
// The figure with a "+" in front when the value is above 0.
QString signedFigureText(double value);
// "positive" above 0, "negative" below 0, "neutral" at 0: the style of a difference.
QString differenceTone(double value);

// One line of the prize comparison.
struct PrizeComparisonRow
{
    QString prize;
    double strategy = 0;
    double baseline = 0; // per baseline run

    friend bool operator==(const PrizeComparisonRow &, const PrizeComparisonRow &) = default;
};

// The strategy's prizes in the order first won, then the baseline's names not yet listed, in its
// order; a count missing on one side is 0.
QList<PrizeComparisonRow> prizeComparison(const BacktestTally &strategy,
                                          const BacktestTally &baseline);

// "频次加权", "遗漏加权" or "结构均衡"; and the sentence that explains how it picks.
QString strategyLabel(BacktestStrategy strategy);
QString strategyExplanation(BacktestStrategy strategy);
