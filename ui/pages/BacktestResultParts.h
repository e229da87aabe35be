#pragma once

#include "core/analysis/Backtest.h"

class QFrame;
class QWidget;

// The sections of a shown backtest result, each read from the result alone (its config copy, not
// the controls).

// Five tiles: 验证期次, the strategy's winning tickets and draws against the baseline, and the
// two differences, styled by their sign.
QWidget *makeBacktestSummary(const BacktestResult &result);
// "历史命中奖级": strategy and baseline per prize, or the note that nothing was won.
QFrame *makePrizeComparison(const BacktestResult &result);
// "对比口径": the five rules the comparison keeps to.
QFrame *makeComparisonRules(const BacktestResult &result);
