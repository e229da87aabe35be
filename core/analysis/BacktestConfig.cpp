/*
 * Maps strategies to their texts and back, and checks a config's ranges before a backtest runs.
 */
#include "core/analysis/BacktestConfig.h"

#include "core/UserError.h"

QString strategyId(BacktestStrategy strategy)
{
    switch (strategy) {
    case BacktestStrategy::Omission:
        return QStringLiteral("omission");
    case BacktestStrategy::Balanced:
        return QStringLiteral("balanced");
    case BacktestStrategy::Frequency:
        // Leaves the switch for the return below, which also gives a value outside the enum a
        // defined result.
        break;
    }
    return QStringLiteral("frequency");
}

BacktestStrategy strategyOfId(const QString &id)
{
    // Searches through strategyId, so both directions share one set of texts; the match is
    // case-sensitive.
    for (const BacktestStrategy strategy : kBacktestStrategies) {
        if (strategyId(strategy) == id)
            return strategy;
    }
    throw UserError(QStringLiteral("不支持的回测策略"));
}

void validateBacktestConfig(const BacktestConfig &config)
{
    if (config.trainingWindow < 0)
        throw UserError(QStringLiteral("训练窗口不合法"));
    if (config.validationCount < 1)
        throw UserError(QStringLiteral("验证期数不合法"));
    if (config.ticketsPerDraw < 1 || config.ticketsPerDraw > 100)
        throw UserError(QStringLiteral("每期注数需在 1-100 之间"));
    if (config.baselineRuns < 1 || config.baselineRuns > 200)
        throw UserError(QStringLiteral("随机基准次数需在 1-200 之间"));
}
