/*
 * Shows how each plan fares against one chosen draw. New draws, new plans and a choice in the
 * drop-down each update their own part of the state and then call showLines, which redraws
 * caption, selection and lines from it. The choice is remembered as an issue rather than a
 * position, so it survives a new draw list. Plans and line widgets are kept in step, one widget
 * per plan at the same index.
 */
#include "ui/pages/plans/DrawCheckPanel.h"

#include "core/plans/PlanChecks.h"
#include "core/rules/PrizeRules.h"
#include "ui/pages/plans/LabelledChoice.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelHelpers.h"
#include "ui/widgets/WrapText.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

constexpr int kItemGap = 14;
constexpr int kLinePadding = 10;
constexpr int kDrawChoiceLength = 18; // "26139 · 2026-12-05"

QString captionFor(const Draw *draw)
{
    return QStringLiteral("PRIZE CHECK · ") +
           (draw ? selectPrizeRule(*draw).label : QStringLiteral("按期号自动选择规则"));
}

} // namespace

DrawCheckPanel::DrawCheckPanel(QWidget *parent)
    : QWidget(parent)
    , m_choice(new QComboBox)
{
    setObjectName(QStringLiteral("draw-check"));
    m_choice->setObjectName(QStringLiteral("draw-choice"));
    // Thousands of draws: the width follows a typical entry, not a measure of them all.
    m_choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_choice->setMinimumContentsLength(kDrawChoiceLength);
    // setDraws casts the drop-down's model back to this type, so the two must change together.
    m_choice->setModel(new QStringListModel(m_choice));

    QVBoxLayout *column = panelIn(this);
    QWidget *title = makePanelTitle(captionFor(nullptr), QStringLiteral("单期开奖核对"),
                                    labelledChoice(QStringLiteral("开奖期号"), m_choice));
    m_caption = titleCaption(title);
    m_caption->setObjectName(QStringLiteral("check-caption"));
    column->addWidget(title);
    auto *help =
        makeLabel(QStringLiteral("已按期号自动选择：第19019期起使用九奖级规则，第26014期起"
                                 "使用七奖级规则。仅核对基础命中条件，不计奖金、追加或派奖。"),
                  QStringLiteral("help"));
    help->setWordWrap(true);
    column->addWidget(help);
    m_lineColumn = new QVBoxLayout;
    m_lineColumn->setContentsMargins(0, kLinePadding, 0, 0);
    m_lineColumn->setSpacing(0);
    column->addLayout(m_lineColumn);

    // activated fires only when the user picks an entry, so the setCurrentIndex call in showLines
    // does not come back into choose.
    connect(m_choice, &QComboBox::activated, this, &DrawCheckPanel::choose);
    // Has to come last: it runs showLines, which needs the caption and the model in place.
    setDraws({});
}

void DrawCheckPanel::setDraws(const QList<Draw> &draws)
{
    m_draws = draws;
    QStringList entries;
    entries.reserve(draws.size() + 1);
    // The prompt takes entry 0, so draw i sits at entry i + 1; choose and showLines both rely on
    // this shift.
    entries.append(QStringLiteral("请选择期号"));
    for (const Draw &draw : draws)
        entries.append(draw.issue + QStringLiteral(" · ") + draw.date);
    static_cast<QStringListModel *>(m_choice->model())->setStringList(entries);
    // Replacing the entries disturbs the drop-down's selection; showLines sets it again from the
    // remembered issue.
    showLines();
}

void DrawCheckPanel::setPlans(const QList<Plan> &plans)
{
    m_plans = plans;
    // Deleting the frame also deletes the line inside it and takes the frame out of the layout.
    // The pointers left in m_lines dangle until the clear below.
    for (WrapText *line : std::as_const(m_lines))
        delete line->parentWidget();
    m_lines.clear();
    for (qsizetype i = 0; i < plans.size(); ++i) {
        auto *frame = new QFrame;
        frame->setObjectName(QStringLiteral("check-line"));
        Style::setRole(frame, QStringLiteral("check-line"));
        auto *row = new QVBoxLayout(frame);
        row->setContentsMargins(0, kLinePadding, 0, kLinePadding);
        auto *line = new WrapText(kItemGap);
        Style::setRole(line, QStringLiteral("check-items"));
        row->addWidget(line);
        m_lineColumn->addWidget(frame);
        m_lines.append(line);
    }
    showLines();
}

QString DrawCheckPanel::caption() const
{
    return m_caption->text();
}

QStringList DrawCheckPanel::lineTexts() const
{
    QStringList texts;
    for (const WrapText *line : m_lines) {
        // Asks about visibility relative to the panel, so the answer holds even while the panel
        // itself is not on screen.
        if (line->parentWidget()->isVisibleTo(this))
            texts.append(line->text());
    }
    return texts;
}

void DrawCheckPanel::choose(int index)
{
    // Entry 1 is m_draws[0]. The prompt at 0 and an index out of range both clear the choice.
    m_issue = index > 0 && index <= m_draws.size() ? m_draws[index - 1].issue : QString();
    showLines();
}

const Draw *DrawCheckPanel::chosenDraw() const
{
    if (m_issue.isEmpty())
        return nullptr;
    const auto found = std::find_if(m_draws.cbegin(), m_draws.cend(),
                                    [&](const Draw &draw) { return draw.issue == m_issue; });
    // Points into m_draws, so the result is good only until that list changes. An issue missing
    // from the list gives null but stays remembered, and is chosen again if a later list contains
    // it.
    return found == m_draws.cend() ? nullptr : &*found;
}

void DrawCheckPanel::showLines()
{
    const Draw *draw = chosenDraw();
    m_caption->setText(captionFor(draw));
    // The pointer's distance from the start of the list is the draw's position: the third draw has
    // distance 2 and selects entry 3.
    m_choice->setCurrentIndex(draw ? int(draw - m_draws.constData()) + 1 : 0);
    const QList<PlanDrawCheck> checks =
        draw ? checkPlansAgainstDraw(m_plans, *draw) : QList<PlanDrawCheck>();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        m_lines[i]->parentWidget()->setVisible(draw != nullptr);
        if (!draw)
            continue;
        // Checks, plans and lines share the index i, so the check must return one result per plan,
        // in plan order.
        const PlanDrawCheck &check = checks[i];
        QList<WrapText::Item> items {
            {m_plans[i].name, WrapText::Look::Strong},
            {QStringLiteral("%1 / %2 注命中").arg(check.won).arg(check.total)}};
        items.reserve(check.winners.size() + 2);
        for (const TicketCheck &winner : check.winners)
            items.append({winnerText(winner)});
        m_lines[i]->setItems(items);
    }
}
