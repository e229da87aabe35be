/*
 * Replays one saved plan over a window of stored draws and shows the totals as tiles and the draws
 * with hits as a table. The setters and the two combo boxes each update their part of the state
 * (draws, plans, plan id, window) and then call review(), which works out what is shown from that
 * state. The chosen plan is kept as id text, not as a position, so it survives a new list. A
 * refill of the plan box must be followed by review(), which restores the selection.
 */
#include "ui/pages/plans/ReviewPanel.h"

#include "ui/pages/plans/LabelledChoice.h"
#include "ui/pages/plans/ReviewTable.h"
#include "ui/style/Style.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelHelpers.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kChoiceGap = 12;
constexpr int kTileGap = 10;
constexpr int kTilesAround = 16;
constexpr int kTileValueAbove = 6;

// An empty state of a heading or a text alone.
QFrame *notice(const QString &heading, const QString &text)
{
    QFrame *state = makeEmptyState(QString(), heading, text);
    // Labels without text are hidden so that they take no space in the layout.
    for (QLabel *label : state->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            label->hide();
    }
    return state;
}

QFrame *tile(const QString &label, qint64 value)
{
    auto *tile = new QFrame;
    Style::setRole(tile, QStringLiteral("review-tile"));
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(16, 13, 16, 13);
    column->setSpacing(kTileValueAbove);
    // tileTexts reads the two labels by position, so the caption must be added before the value.
    column->addWidget(makeLabel(label, QStringLiteral("tile-label")));
    column->addWidget(makeLabel(QString::number(value), QStringLiteral("tile-value")));
    return tile;
}

} // namespace

ReviewPanel::ReviewPanel(QWidget *parent)
    : QWidget(parent)
    , m_planChoice(new QComboBox)
    , m_windowChoice(new QComboBox)
    , m_noPlan(notice(QString(), QStringLiteral("先选择一个已保存方案。")))
    , m_result(new QWidget)
    , m_tiles(new QWidget)
    , m_table(new ReviewTable)
    , m_tableBox(new QFrame)
    , m_noHits(notice(QStringLiteral("这些期次没有找到命中"), QString()))
{
    setObjectName(QStringLiteral("review"));
    m_planChoice->setObjectName(QStringLiteral("review-plan"));
    m_planChoice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_windowChoice->setObjectName(QStringLiteral("review-window"));
    m_noPlan->setObjectName(QStringLiteral("review-no-plan"));
    m_noHits->setObjectName(QStringLiteral("review-no-hits"));
    m_tiles->setObjectName(QStringLiteral("review-tiles"));
    // setDraws rewrites the count of the last entry and finds it at index 3, so the order matters.
    for (const auto &[text, window] : {std::pair {u"最近 50 期", ReviewWindow::Last50},
                                       std::pair {u"最近 100 期", ReviewWindow::Last100},
                                       std::pair {u"最近 300 期", ReviewWindow::Last300},
                                       std::pair {u"全部 0 期", ReviewWindow::All}}) {
        m_windowChoice->addItem(QString::fromUtf16(text), int(window));
    }
    // Entry 1 is the window m_window starts with. The two must agree, as this call does not pass
    // through the handler below.
    m_windowChoice->setCurrentIndex(1);

    QVBoxLayout *column = panelIn(this);
    QWidget *choices = rowOf({labelledChoice(QStringLiteral("选择方案"), m_planChoice),
                              labelledChoice(QStringLiteral("回看期数"), m_windowChoice)},
                             kChoiceGap);
    column->addWidget(makePanelTitle(QStringLiteral("HISTORICAL REVIEW"),
                                     QStringLiteral("历史命中回看"), choices));
    auto *help = makeLabel(
        QStringLiteral("仅使用本地已录入开奖数据做事后比对，不能用于预测未来开奖或推断投注收益。"),
        QStringLiteral("help"));
    help->setWordWrap(true);
    column->addWidget(help);
    column->addWidget(m_noPlan);
    column->addWidget(m_result);

    auto *result = new QVBoxLayout(m_result);
    result->setContentsMargins(0, kTilesAround, 0, 0);
    result->setSpacing(kTilesAround);
    new FlowLayout(kTileGap, kTileGap, m_tiles);
    result->addWidget(m_tiles);
    m_tableBox->setObjectName(QStringLiteral("review-table-box"));
    Style::setRole(m_tableBox, QStringLiteral("review-table-box"));
    auto *box = new QVBoxLayout(m_tableBox);
    box->setContentsMargins(1, 1, 1, 1);
    box->addWidget(m_table);
    result->addWidget(m_tableBox);
    result->addWidget(m_noHits);

    // activated is sent for the user's choices, not for changes made in code, so the clear() and
    // setCurrentIndex() calls in showPlanChoices and review leave m_planId as it is.
    connect(m_planChoice, &QComboBox::activated, this, [this](int index) {
        m_planId = m_planChoice->itemData(index).toString();
        review();
    });
    connect(m_windowChoice, &QComboBox::activated, this, [this](int index) {
        m_window = ReviewWindow(m_windowChoice->itemData(index).toInt());
        review();
    });
    showPlanChoices();
    review();
}

void ReviewPanel::setDraws(const QList<Draw> &draws)
{
    m_draws = draws;
    m_windowChoice->setItemText(3, QStringLiteral("全部 %1 期").arg(draws.size()));
    review();
}

void ReviewPanel::setPlans(const QList<Plan> &plans)
{
    m_plans = plans;
    showPlanChoices();
    review();
}

QStringList ReviewPanel::tileTexts() const
{
    QStringList texts;
    // isHidden reports an explicit hide, not a page that is merely off screen. With no plan
    // chosen, review() returns before clearing the old tiles, and this check keeps them out of the
    // answer.
    if (m_result->isHidden())
        return texts;
    // QLabel is itself a QFrame, so a search through deeper levels would count captions and values
    // as tiles.
    for (const QFrame *tile : m_tiles->findChildren<QFrame *>(Qt::FindDirectChildrenOnly)) {
        const QList<QLabel *> labels = tile->findChildren<QLabel *>();
        texts.append(labels.value(0)->text() + u' ' + labels.value(1)->text());
    }
    return texts;
}

void ReviewPanel::showPlanChoices()
{
    // Entry 0 is the placeholder with an empty id, and the plans follow in the order of m_plans;
    // review() relies on both.
    m_planChoice->clear();
    m_planChoice->addItem(QStringLiteral("请选择方案"), QString());
    for (const Plan &plan : std::as_const(m_plans)) {
        m_planChoice->addItem(QStringLiteral("%1 · %2 注").arg(plan.name).arg(plan.betCount),
                              QString::number(plan.id));
    }
}

void ReviewPanel::review()
{
    const auto plan = std::find_if(m_plans.cbegin(), m_plans.cend(), [&](const Plan &p) {
        return !m_planId.isEmpty() && QString::number(p.id) == m_planId;
    });
    const bool chosen = plan != m_plans.cend();
    // The first plan, at position 0, is entry 1, after the placeholder. An id that matches no plan
    // selects the placeholder but stays in m_planId, so the plan is chosen again if a later list
    // brings it back.
    m_planChoice->setCurrentIndex(chosen ? int(plan - m_plans.cbegin()) + 1 : 0);
    m_noPlan->setVisible(!chosen);
    m_result->setVisible(chosen);
    if (!chosen)
        return;

    // Shared and const, since the table's model goes on using the same result after this method
    // returns.
    const auto result = std::make_shared<const PlanReview>(
        reviewPlan(plan->tickets, reviewDraws(m_draws, m_window)));
    QLayout *flow = m_tiles->layout();
    // takeAt hands over the item, which does not own its widget, so both are deleted. Deleting at
    // once keeps the old tiles out of tileTexts.
    while (QLayoutItem *item = flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    flow->addWidget(tile(QStringLiteral("核对期数"), result->draws.size()));
    flow->addWidget(tile(QStringLiteral("有命中期数"), result->hits.size()));
    flow->addWidget(tile(QStringLiteral("命中总注数"), result->winningTickets));
    for (const PrizeCount &prize : result->prizeTotals)
        flow->addWidget(tile(prize.prize, prize.count));

    const bool hits = !result->hits.isEmpty();
    m_tableBox->setVisible(hits);
    m_noHits->setVisible(!hits);
    // Without hits the table gets null, which empties it and lets go of the previous review.
    m_table->setReview(hits ? result : nullptr, plan->tickets.size());
}
