/*
 * Builds the sections of a backtest result once, in the constructor, and afterwards only changes
 * their texts and visibility. The make functions create the widgets and keep pointers to those
 * that vary; showResult() passes one result through showSummary(), showPrizes() and showRules()
 * and hands its periods to the table. Two couplings tie the halves together: showPrizes() relies
 * on the order of items that makePrizePanel() leaves in m_prizeColumn, and showRules() fills the
 * labels by the position at which makeRulesPanel() appended them.
 */
#include "ui/pages/backtest/BacktestResultView.h"

#include "ui/pages/backtest/BacktestFigures.h"
#include "ui/pages/backtest/BacktestPeriodView.h"
#include "ui/style/Style.h"
#include "ui/widgets/MetricCard.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kSummaryGap = 13;
constexpr int kSummaryColumns = 5;
constexpr int kSummaryBelow = 16;
constexpr int kPrizeColumnStrategy = 90;
constexpr int kPrizeColumnBaseline = 120;
constexpr int kPrizeRowPaddingV = 10;
constexpr int kPrizeRowPaddingH = 4;
constexpr int kReflowMedium = 900;
constexpr int kReflowSmall = 620;
constexpr int kTwoColumnLeft = 13; // 1.3 : 1
constexpr int kTwoColumnRight = 10;

MetricCard *tile(QWidget *grid, const QString &name, const QString &caption)
{
    // The hint is set with every result; a blank one makes its line now.
    auto *card = new MetricCard(caption, QString(), QStringLiteral(" "));
    card->setObjectName(name);
    // The cast is unchecked, so grid must really be a ReflowGrid; makeSummary() passes the one it
    // has just created.
    static_cast<ReflowGrid *>(grid)->addWidget(card);
    return card;
}

// A difference tile: its value's colour follows the sign.
void showDifference(MetricCard *card, double difference)
{
    card->setValue(signedFigureText(difference));
    const QString tone = differenceTone(difference);
    // Restyling is done only when the tone changes. A card without the property yet reads as an
    // empty string, so an empty tone needs no work the first time either.
    if (card->property("trend").toString() != tone) {
        card->setProperty("trend", tone);
        QLabel *value = card->findChild<QLabel *>(QStringLiteral("metric-value"));
        // Qt does not re-evaluate style sheet rules when a dynamic property changes, so the label
        // would keep its old colour without this unpolish and polish. The property sits on the
        // card, but the widget whose look depends on it is the label inside, hence the lookup by
        // name.
        value->style()->unpolish(value);
        value->style()->polish(value);
    }
}

} // namespace

BacktestResultView::BacktestResultView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("backtest-result"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, Style::kSectionGap, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeSummary());
    column->addSpacing(kSummaryBelow);

    auto *twoColumn = new QHBoxLayout;
    twoColumn->setSpacing(Style::kTwoColumnGap);
    QFrame *prizes = makePrizePanel();
    QFrame *rules = makeRulesPanel();
    for (QFrame *panel : {prizes, rules}) {
        // Ignored drops the panels' own width hints, so the stretch factors alone divide the row.
        // With 230 px left after the gap, the prizes get 130 and the rules 100, however long their
        // texts are.
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    twoColumn->addWidget(prizes, kTwoColumnLeft);
    twoColumn->addWidget(rules, kTwoColumnRight);
    column->addLayout(twoColumn);
    column->addSpacing(Style::kSectionGap);
    column->addWidget(makePeriodPanel());
}

QWidget *BacktestResultView::makeSummary()
{
    auto *grid = new ReflowGrid(kSummaryColumns, kSummaryGap, kSummaryGap);
    grid->setObjectName(QStringLiteral("backtest-summary"));
    grid->addReflow(Style::kReflowWide, 3);
    grid->addReflow(kReflowMedium, 2);
    grid->addReflow(kReflowSmall, 1);
    m_draws = tile(grid, QStringLiteral("summary-draws"), QStringLiteral("验证期次"));
    m_winningTickets =
        tile(grid, QStringLiteral("summary-tickets"), QStringLiteral("策略中奖注数"));
    m_winningDraws =
        tile(grid, QStringLiteral("summary-winning-draws"), QStringLiteral("策略中奖期数"));
    m_ticketDifference =
        tile(grid, QStringLiteral("summary-ticket-difference"), QStringLiteral("中奖注数差"));
    // This hint and the one of the draw difference are fixed here; showSummary() sets the hints of
    // the other three tiles only.
    m_ticketDifference->setHint(QStringLiteral("策略 − 随机平均"));
    m_drawDifference =
        tile(grid, QStringLiteral("summary-draw-difference"), QStringLiteral("中奖期数差"));
    m_drawDifference->setHint(QStringLiteral("不代表未来收益"));
    return grid;
}

// The returned row has no parent yet: the caller must put it into m_prizeColumn, which gives it an
// owner. The labels belong to the row from the moment its layout takes them.
BacktestResultView::PrizeLine BacktestResultView::makePrizeLine(bool header)
{
    auto *row = new QFrame;
    Style::setRole(row,
                   header ? QStringLiteral("prize-row prize-header") : QStringLiteral("prize-row"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(kPrizeRowPaddingH, kPrizeRowPaddingV, kPrizeRowPaddingH,
                               kPrizeRowPaddingV + 1);
    layout->setSpacing(0);
    const QString plain = header ? QStringLiteral("prize-cell") : QStringLiteral("prize-name");
    PrizeLine line {row, makeLabel(QString(), plain),
                    makeLabel(QString(), header ? plain : QStringLiteral("prize-strategy")),
                    makeLabel(QString(), header ? plain : QStringLiteral("prize-baseline"))};
    // Each line has a layout of its own, so nothing aligns the lines with each other except these
    // fixed widths. The name takes whatever is left.
    line.strategy->setFixedWidth(kPrizeColumnStrategy);
    line.baseline->setFixedWidth(kPrizeColumnBaseline);
    layout->addWidget(line.name, 1);
    layout->addWidget(line.strategy);
    layout->addWidget(line.baseline);
    return line;
}

QFrame *BacktestResultView::makePrizePanel()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("backtest-prizes"));
    m_prizeColumn = panelLayout(panel);
    m_prizeColumn->addWidget(
        makePanelTitle(QStringLiteral("PRIZE DISTRIBUTION"), QStringLiteral("历史命中奖级")));
    const PrizeLine header = makePrizeLine(true);
    header.name->setText(QStringLiteral("奖级"));
    header.strategy->setText(QStringLiteral("策略"));
    header.baseline->setText(QStringLiteral("随机平均"));
    m_prizeHeader = header.row;
    m_prizeColumn->addWidget(m_prizeHeader);
    m_noPrize = makeLabel(QStringLiteral("当前回测区间未命中基础奖级。"), QStringLiteral("muted"));
    // The note and the stretch must stay the last two items of this column, because showPrizes()
    // counts back from the end to find where new lines go.
    m_prizeColumn->addWidget(m_noPrize);
    m_prizeColumn->addStretch(1);
    return panel;
}

QFrame *BacktestResultView::makeRulesPanel()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("backtest-rules"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(
        makePanelTitle(QStringLiteral("FAIR COMPARISON"), QStringLiteral("对比口径")));
    // These three start empty and are filled by showRules(), so both the count and the order must
    // match the indexes used there. The two items below hold fixed text and are not kept in
    // m_rules.
    for (int i = 0; i < 3; ++i) {
        QWidget *item = makeCheckItem(QString());
        m_rules.append(item->findChild<QLabel *>(QStringLiteral("check-item")));
        column->addWidget(item);
    }
    column->addWidget(makeCheckItem(QStringLiteral("随机种子固定，相同设置可复现相同结果。")));
    column->addWidget(makeCheckItem(QStringLiteral("不计算奖金、追加投注或派奖。")));
    column->addStretch(1);
    return panel;
}

QFrame *BacktestResultView::makePeriodPanel()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("backtest-periods-panel"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(makePanelTitle(
        QStringLiteral("PERIOD DETAILS"), QStringLiteral("逐期明细"),
        makeLabel(QStringLiteral("点击行查看当期生成号码"), QStringLiteral("period-note"))));
    // Created without a parent; adding it to the panel's layout makes the panel its owner.
    m_periods = new BacktestPeriodView;
    m_periods->setObjectName(QStringLiteral("backtest-periods"));
    column->addWidget(m_periods);
    return panel;
}

void BacktestResultView::showResult(const BacktestResult &result, const QString &openIssue)
{
    showSummary(result);
    showPrizes(result);
    showRules(result);
    m_periods->setPeriods(result.periods, openIssue);
}

void BacktestResultView::showSummary(const BacktestResult &result)
{
    const BacktestTally &strategy = result.strategy;
    const BacktestTally &baseline = result.baselineAverage;
    m_draws->setValue(QString::number(result.evaluatedDraws));
    m_draws->setHint(result.firstValidationDate + QStringLiteral(" — ") +
                     result.lastValidationDate);
    m_winningTickets->setValue(figureText(strategy.winningTickets));
    m_winningTickets->setHint(QStringLiteral("随机平均 ") + figureText(baseline.winningTickets));
    m_winningDraws->setValue(figureText(strategy.winningDraws));
    m_winningDraws->setHint(QStringLiteral("随机平均 ") + figureText(baseline.winningDraws));
    // The sign is strategy minus baseline, taken from the tallies themselves rather than from the
    // formatted texts: 12 winning tickets against an average of 9.5 give 2.5.
    showDifference(m_ticketDifference, strategy.winningTickets - baseline.winningTickets);
    showDifference(m_drawDifference, strategy.winningDraws - baseline.winningDraws);
}

void BacktestResultView::showPrizes(const BacktestResult &result)
{
    const QList<PrizeComparisonRow> rows = prizeComparison(result.strategy, result.baselineAverage);
    // Exactly one of the two shows: the column header when there are prizes to list, the note when
    // there are none.
    m_prizeHeader->setVisible(!rows.isEmpty());
    m_noPrize->setVisible(rows.isEmpty());
    // Lines are only ever added. After a result with five prizes, one with two makes nothing new
    // and the loop below hides the last three.
    while (m_prizeLines.size() < rows.size()) {
        // Counting the title, header, note and stretch as four items, the first line goes in at
        // index 2, right under the header, and the next at index 3, so lines stay in the order of
        // m_prizeLines.
        m_prizeLines.append(makePrizeLine(false));
        // After the header, the lines made before and the no-prize note; before the stretch.
        m_prizeColumn->insertWidget(m_prizeColumn->count() - 2, m_prizeLines.last().row);
    }
    for (qsizetype i = 0; i < m_prizeLines.size(); ++i) {
        const PrizeLine &line = m_prizeLines.at(i);
        line.row->setVisible(i < rows.size());
        // Hidden lines keep their old texts; reading rows at their index would run past its end.
        if (i < rows.size()) {
            line.name->setText(rows.at(i).prize);
            line.strategy->setText(figureText(rows.at(i).strategy));
            line.baseline->setText(figureText(rows.at(i).baseline));
        }
    }
}

void BacktestResultView::showRules(const BacktestResult &result)
{
    // The figures come from the config stored in the result, so they describe the run being shown
    // even if other settings have been chosen since.
    m_rules.at(0)->setText(
        QStringLiteral("策略和基准每期都使用 %1 注。").arg(result.config.ticketsPerDraw));
    m_rules.at(1)->setText(
        QStringLiteral("随机基准独立重复 %1 次后取平均。").arg(result.config.baselineRuns));
    m_rules.at(2)->setText(
        QStringLiteral("共评估 %1 注策略号码。").arg(figureText(result.strategy.totalTickets)));
}
