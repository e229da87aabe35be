/*
 * Throws a UserError for the first setting out of bounds. runBacktest calls it before anything
 * else and relies on it for a non-zero baselineRuns and at least one period to evaluate.
 */
#include "core/analysis/BacktestConfig.h"

#include "core/UserError.h"

#include <QStringList>

void validateBacktestConfig(const BacktestConfig &config)
{
    static const QStringList strategies {QStringLiteral("frequency"), QStringLiteral("omission"),
                                         QStringLiteral("balanced")};
    if (!strategies.contains(config.strategy))
        throw UserError(QStringLiteral("不支持的回测策略"));
    // Zero is valid and means no limit: all earlier draws are used.
    if (config.trainingWindow < 0)
        throw UserError(QStringLiteral("训练窗口不合法"));
    if (config.validationCount < 1)
        throw UserError(QStringLiteral("验证期数不合法"));
    if (config.ticketsPerDraw < 1 || config.ticketsPerDraw > 100)
        throw UserError(QStringLiteral("每期注数需在 1-100 之间"));
    if (config.baselineRuns < 1 || config.baselineRuns > 200)
        throw UserError(QStringLiteral("随机基准次数需在 1-200 之间"));
}
