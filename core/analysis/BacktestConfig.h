#pragma once

#include <QString>

#include <array>

// How the strategy makes its tickets from the training draws.
enum class BacktestStrategy { Frequency, Omission, Balanced };

inline constexpr std::array kBacktestStrategies {
    BacktestStrategy::Frequency, BacktestStrategy::Omission, BacktestStrategy::Balanced};

// "frequency", "omission" or "balanced": the strategy's text on the command line, in JSON and in
// the seed text of its tickets.
QString strategyId(BacktestStrategy strategy);
// The strategy with that text; throws UserError "不支持的回测策略" for any other.
BacktestStrategy strategyOfId(const QString &id);

// Settings of one backtest run; the defaults are those the backtest page opens with.
struct BacktestConfig
{
    BacktestStrategy strategy = BacktestStrategy::Frequency;
    int trainingWindow = 100; // most recent earlier draws to learn from; 0: all of them
    int validationCount = 100; // most recent draws to evaluate
    int ticketsPerDraw = 5; // 1..100, for the strategy and each baseline run
    int baselineRuns = 30; // 1..200
    QString seed = QStringLiteral("QINGLAN-2026");

    friend bool operator==(const BacktestConfig &, const BacktestConfig &) = default;
};

// Throws UserError with the first setting that is out of range.
void validateBacktestConfig(const BacktestConfig &config);
