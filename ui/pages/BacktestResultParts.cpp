/*
 * Turns a finished backtest result into three widgets: a grid of summary tiles, a table of prize
 * hits and a list of the comparison's rules. Each builder copies what it shows into labels and
 * keeps no link to the result, so a new run needs newly built widgets. The caller takes ownership
 * by placing them in a layout or under a parent.
 */
#include "ui/pages/BacktestResultParts.h"

#include "ui/pages/BacktestFigures.h"
#include "ui/style/Style.h"
#include "ui/widgets/MetricCard.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kSummaryGap = 13;
constexpr int kSummaryColumns = 5;
constexpr int kPrizeColumnStrategy = 90;
constexpr int kPrizeColumnBaseline = 120;
constexpr int kPrizeRowPaddingV = 10;
constexpr int kPrizeRowPaddingH = 4;
constexpr int kReflowMedium = 900;
constexpr int kReflowSmall = 620;

MetricCard *tile(const QString &name, const QString &caption, const QString &value,
                 const QString &hint)
{
    auto *card = new MetricCard(caption, value, hint);
    card->setObjectName(name);
    return card;
}

// A difference tile: the value's colour follows its sign.
MetricCard *differenceTile(const QString &name, const QString &caption, double difference,
                           const QString &hint)
{
    MetricCard *card = tile(name, caption, signedFigureText(difference), hint);
    // Style sheet rules are not evaluated again when a dynamic property changes, so the trend is
    // set while the card is being built, before it is first shown.
    card->setProperty("trend", differenceTone(difference));
    return card;
}

// Each row is a frame of its own, with no grid shared between them. The two figure columns line up
// because header and rows use the same fixed widths, 90 and 120 px, the same margins and no
// spacing, while the name takes the rest.
QFrame *prizeLine(const QString &name, const QString &strategy, const QString &baseline,
                  bool header)
{
    auto *line = new QFrame;
    Style::setRole(line,
                   header ? QStringLiteral("prize-row prize-header") : QStringLiteral("prize-row"));
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(kPrizeRowPaddingH, kPrizeRowPaddingV, kPrizeRowPaddingH,
                            kPrizeRowPaddingV + 1);
    row->setSpacing(0);
    const QString cell = header ? QStringLiteral("prize-cell") : QStringLiteral("prize-name");
    row->addWidget(makeLabel(name, cell), 1);
    QLabel *strategyCell = makeLabel(strategy, header ? cell : QStringLiteral("prize-strategy"));
    strategyCell->setFixedWidth(kPrizeColumnStrategy);
    row->addWidget(strategyCell);
    QLabel *baselineCell = makeLabel(baseline, header ? cell : QStringLiteral("prize-baseline"));
    baselineCell->setFixedWidth(kPrizeColumnBaseline);
    row->addWidget(baselineCell);
    return line;
}

} // namespace

QWidget *makeBacktestSummary(const BacktestResult &result)
{
    auto *grid = new ReflowGrid(kSummaryColumns, kSummaryGap, kSummaryGap);
    grid->setObjectName(QStringLiteral("backtest-summary"));
    // Five tiles fill one row at the full five columns. With three columns they take two rows,
    // with two columns three, and with one column five.
    grid->addReflow(Style::kReflowWide, 3);
    grid->addReflow(kReflowMedium, 2);
    grid->addReflow(kReflowSmall, 1);
    const BacktestTally &strategy = result.strategy;
    const BacktestTally &baseline = result.baselineAverage;
    grid->addWidget(
        tile(QStringLiteral("summary-draws"), QStringLiteral("验证期次"),
             QString::number(result.evaluatedDraws),
             result.firstValidationDate + QStringLiteral(" — ") + result.lastValidationDate));
    // The baseline is an average over the random runs, so its counts need not be whole; figureText
    // formats both sides alike.
    grid->addWidget(tile(QStringLiteral("summary-tickets"), QStringLiteral("策略中奖注数"),
                         figureText(strategy.winningTickets),
                         QStringLiteral("随机平均 ") + figureText(baseline.winningTickets)));
    grid->addWidget(tile(QStringLiteral("summary-winning-draws"), QStringLiteral("策略中奖期数"),
                         figureText(strategy.winningDraws),
                         QStringLiteral("随机平均 ") + figureText(baseline.winningDraws)));
    // Strategy minus average, so a positive figure means more winning tickets than random: 12
    // against 15 gives -3. The order of the operands must match the hint.
    grid->addWidget(differenceTile(
        QStringLiteral("summary-ticket-difference"), QStringLiteral("中奖注数差"),
        strategy.winningTickets - baseline.winningTickets, QStringLiteral("策略 − 随机平均")));
    grid->addWidget(differenceTile(
        QStringLiteral("summary-draw-difference"), QStringLiteral("中奖期数差"),
        strategy.winningDraws - baseline.winningDraws, QStringLiteral("不代表未来收益")));
    return grid;
}

QFrame *makePrizeComparison(const BacktestResult &result)
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("backtest-prizes"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(
        makePanelTitle(QStringLiteral("PRIZE DISTRIBUTION"), QStringLiteral("历史命中奖级")));
    const QList<PrizeComparisonRow> rows = prizeComparison(result.strategy, result.baselineAverage);
    // Without rows a sentence takes the table's place, so the column header never stands alone.
    if (rows.isEmpty()) {
        column->addWidget(
            makeLabel(QStringLiteral("当前回测区间未命中基础奖级。"), QStringLiteral("muted")));
    } else {
        column->addWidget(prizeLine(QStringLiteral("奖级"), QStringLiteral("策略"),
                                    QStringLiteral("随机平均"), true));
        for (const PrizeComparisonRow &row : rows) {
            column->addWidget(
                prizeLine(row.prize, figureText(row.strategy), figureText(row.baseline), false));
        }
    }
    // Keeps the content at the top when the panel is made taller than it needs, for instance by a
    // neighbour in the same row.
    column->addStretch(1);
    return panel;
}

QFrame *makeComparisonRules(const BacktestResult &result)
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("backtest-rules"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(
        makePanelTitle(QStringLiteral("FAIR COMPARISON"), QStringLiteral("对比口径")));
    // The numbers come from the config stored in the result, so they describe the run on show. The
    // sentences on the fixed seed and on prize money are plain text: a change to the backtest has
    // to be carried over here by hand.
    const QStringList rules {
        QStringLiteral("策略和基准每期都使用 %1 注。").arg(result.config.ticketsPerDraw),
        QStringLiteral("随机基准独立重复 %1 次后取平均。").arg(result.config.baselineRuns),
        QStringLiteral("共评估 %1 注策略号码。").arg(figureText(result.strategy.totalTickets)),
        QStringLiteral("随机种子固定，相同设置可复现相同结果。"),
        QStringLiteral("不计算奖金、追加投注或派奖。"),
    };
    for (const QString &rule : rules) {
        column->addWidget(makeCheckItem(rule));
    }
    column->addStretch(1);
    return panel;
}
