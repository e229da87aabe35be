/*
 * Builds the overview page once, in the constructor, from the frame's lists: a heading, four
 * figures, the latest draw beside a fixed reminder, a fixed status card and the plan check panel.
 * The draws, plans and storage mode are read during construction and nothing here listens for
 * their change signals, so these figures stay as they were until a new page is built. The local
 * helpers return finished cards without a parent, which the page's layout takes over. Both the
 * latest draw and the date range rely on the draws being newest first.
 */
#include "ui/pages/dashboard/DashboardPage.h"

#include "ui/pages/dashboard/BallRow.h"
#include "ui/pages/dashboard/PlanCheckPanel.h"
#include "ui/style/Style.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/MetricCard.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

constexpr int kBallsAbove = 9;
constexpr int kBallsBelow = 15;
constexpr int kRoadmapGap = 22;
constexpr int kRoadmapAbove = 16;
// Stretch factors are integers, so the ratio is written tenfold.
constexpr int kTwoColumnLeft = 13; // 1.3 : 1
constexpr int kTwoColumnRight = 10;

QFrame *latestDrawCard(const Draw &draw)
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("latest-draw"));
    QVBoxLayout *column = panelLayout(panel);
    auto *date = makeLabel(draw.date, QStringLiteral("timestamp"));
    column->addWidget(makePanelTitle(QStringLiteral("最近一期"),
                                     QStringLiteral("第 %1 期").arg(draw.issue), date));
    column->addSpacing(kBallsAbove);
    column->addWidget(new BallRow(draw.front, draw.back));
    column->addSpacing(kBallsBelow);
    auto *note = makeLabel(QStringLiteral("本期数据来自内置历史快照，后续版本将接入官方增量同步。"),
                           QStringLiteral("muted"));
    note->setWordWrap(true);
    column->addWidget(note);
    // Takes the spare height when the neighbouring card is taller, so the content stays at the
    // top.
    column->addStretch(1);
    return panel;
}

QFrame *reminderCard()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("reminder-card"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(
        makePanelTitle(QStringLiteral("使用提醒"), QStringLiteral("理性看待历史统计")));
    for (const QString &text : {QStringLiteral("每期开奖均为独立随机事件。"),
                                QStringLiteral("冷热、遗漏和趋势不代表未来概率提高。"),
                                QStringLiteral("软件只用于数据整理和号码组合，不提供中奖承诺。")}) {
        column->addWidget(makeCheckItem(text));
    }
    column->addStretch(1);
    return panel;
}

QFrame *statusCard()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("status-card"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(
        makePanelTitle(QStringLiteral("开发状态"), QStringLiteral("本地桌面版"),
                       makeLabel(QStringLiteral("已完成"), QStringLiteral("strong"))));
    auto *progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("status-progress"));
    Style::setRole(progress, QStringLiteral("progress"));
    progress->setRange(0, 100);
    // A fixed value, like the label above and the steps below; nothing is measured here.
    progress->setValue(100);
    progress->setTextVisible(false);
    column->addWidget(progress);
    column->addSpacing(kRoadmapAbove);
    auto *roadmap = new QWidget;
    roadmap->setObjectName(QStringLiteral("roadmap"));
    auto *flow = new FlowLayout(kRoadmapGap, 8, roadmap);
    for (const QString &step :
         {QStringLiteral("✓ 工程骨架"), QStringLiteral("✓ 历史数据"),
          QStringLiteral("✓ 统计与选号"), QStringLiteral("✓ 官方同步审计"),
          QStringLiteral("✓ 历史回测"), QStringLiteral("✓ 备份恢复"),
          QStringLiteral("✓ Windows桌面程序"), QStringLiteral("✓ 本机运行验收")}) {
        flow->addWidget(makeLabel(step, QStringLiteral("roadmap-step done")));
    }
    column->addWidget(roadmap);
    return panel;
}

} // namespace

DashboardPage::DashboardPage(const PageContext &context, QWidget *parent)
    : QWidget(parent)
{
    const QList<Draw> &draws = context.lists.draws();
    const QList<Plan> &plans = context.lists.plans();
    const QString &storageMode = context.lists.storageMode();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        makePageHeading(QStringLiteral("OVERVIEW"), QStringLiteral("数据概览"),
                        QStringLiteral("近五年开奖数据、号码方案和本地存储状态。"),
                        makeStatusPill(QStringLiteral("● 数据就绪"), QStringLiteral("ok"))));
    column->addSpacing(Style::kHeadingGap);

    auto *metrics = new ReflowGrid(4, Style::kMetricsGridGap, Style::kMetricsGridGap);
    metrics->setObjectName(QStringLiteral("metrics"));
    metrics->addReflow(Style::kReflowWide, 2);
    metrics->addWidget(new MetricCard(QStringLiteral("开奖记录"), QString::number(draws.size()),
                                      QStringLiteral("已通过号码范围校验"), MetricTone::Red));
    metrics->addWidget(new MetricCard(QStringLiteral("数据区间"), dataRangeText(draws),
                                      QStringLiteral("滚动五年初始快照"), MetricTone::Blue));
    metrics->addWidget(new MetricCard(QStringLiteral("选号方案"), QString::number(plans.size()),
                                      QStringLiteral("保存在本机"), MetricTone::Green));
    metrics->addWidget(new MetricCard(QStringLiteral("存储模式"), storageModeText(storageMode),
                                      QStringLiteral("桌面版将使用本地数据库"), MetricTone::Amber));
    column->addWidget(metrics);
    column->addSpacing(Style::kSectionGap);

    // Two columns of 1.3 : 1; without a latest draw the reminder takes the first cell.
    auto *twoColumn = new QHBoxLayout;
    twoColumn->setSpacing(Style::kTwoColumnGap);
    QList<QFrame *> cells;
    // first() needs a non-empty list, so without draws the card is left out altogether.
    if (!draws.isEmpty()) {
        cells.append(latestDrawCard(draws.first()));
    }
    cells.append(reminderCard());
    // Both cells are filled in either case. With draws they hold the latest draw and the reminder;
    // without, cells has one entry, so i = 1 gets an empty widget that keeps the reminder at its
    // share of the row instead of the full width.
    for (qsizetype i = 0; i < 2; ++i) {
        QWidget *cell = i < cells.size() ? cells[i] : new QWidget;
        // Ignored drops the cards' width hints, so the stretch factors alone divide the row: 1150
        // pixels without the gap become 650 and 500. With the hints, long text in one card could
        // shift the split.
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        twoColumn->addWidget(cell, i == 0 ? kTwoColumnLeft : kTwoColumnRight);
    }
    // The cells have no parent until now: twoColumn joins the page's own layout here, and that
    // makes the page their parent.
    column->addLayout(twoColumn);
    column->addSpacing(Style::kSectionGap);
    column->addWidget(statusCard());
    column->addSpacing(Style::kSectionGap);
    column->addWidget(new PlanCheckPanel(context));
    column->addStretch(1);
}

// The list runs from newest to oldest, so last() gives the start of the range and first() its end.
// A single draw shows its date on both sides.
QString DashboardPage::dataRangeText(const QList<Draw> &draws)
{
    if (draws.isEmpty()) {
        return QStringLiteral("暂无");
    }
    return draws.last().date + QStringLiteral(" — ") + draws.first().date;
}

// Only the exact lower-case "sqlite" is rewritten; another mode, also an empty one, is shown as it
// is stored.
QString DashboardPage::storageModeText(const QString &mode)
{
    return mode == u"sqlite" ? QStringLiteral("SQLite") : mode;
}
