#pragma once

#include <QString>

// Settings of one backtest run; the defaults are those the backtest page opens with.
struct BacktestConfig
{
    QString strategy = QStringLiteral("frequency"); // "frequency", "omission" or "balanced"
    int trainingWindow = 100; // most recent earlier draws to learn from; 0: all of them
    int validationCount = 100; // most recent draws to evaluate
    int ticketsPerDraw = 5; // 1..100, for the strategy and each baseline run
    int baselineRuns = 30; // 1..200
    QString seed = QStringLiteral("QINGLAN-2026");

    friend bool operator==(const BacktestConfig &, const BacktestConfig &) = default;
};

// Throws UserError with the first setting that is out of range.
void validateBacktestConfig(const BacktestConfig &config);
