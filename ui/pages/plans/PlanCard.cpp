/*
 * Builds the card of one saved plan: title with buttons, a line of figures and a short ticket
 * preview. Everything is made once in the constructor from the card's own copy of the plan and is
 * not updated later; a changed plan gets a new card. The card does not act on its buttons itself
 * but hands them out, and PlansPage connects them.
 */
#include "ui/pages/plans/PlanCard.h"

#include "core/DateTimeText.h"
#include "ui/pages/plans/PlanCardTitle.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelHelpers.h"
#include "ui/widgets/TicketRow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kButtonGap = 8;
constexpr int kMetaGap = 25;
constexpr int kMetaBelow = 13;
constexpr int kTicketGap = 9;
constexpr int kPreviewTickets = 3;

// Plain and bold parts of one item of the meta line, side by side.
QWidget *metaItem(const QList<std::pair<QString, bool>> &parts)
{
    // No margins and no spacing, so that the parts read as one text; the space in " 注" or "¥ "
    // comes from the strings themselves.
    auto *item = new QWidget;
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const auto &[text, bold] : parts)
        row->addWidget(
            makeLabel(text, bold ? QStringLiteral("meta-value") : QStringLiteral("meta-text")));
    return item;
}

} // namespace

PlanCard::PlanCard(const Plan &plan, QWidget *parent)
    : QWidget(parent)
    , m_plan(plan)
    , m_copy(new QPushButton(QStringLiteral("复制号码")))
    , m_export(new QPushButton(QStringLiteral("导出CSV")))
    , m_delete(new QPushButton(QStringLiteral("删除")))
{
    setObjectName(QStringLiteral("plan-card-%1").arg(plan.id));
    Style::setRole(m_copy, QStringLiteral("ghost"));
    Style::setRole(m_export, QStringLiteral("ghost"));
    Style::setRole(m_delete, QStringLiteral("danger-ghost"));
    // These names are the same on each card, and PlansPage::showPlans uses them to find the
    // matching button on a rebuilt card. The buttons of a card therefore need names that differ
    // from one another.
    m_copy->setObjectName(QStringLiteral("copy-plan"));
    m_export->setObjectName(QStringLiteral("export-plan"));
    m_delete->setObjectName(QStringLiteral("delete-plan"));
    // The buttons' names say which plan they act on.
    m_copy->setAccessibleDescription(plan.name);
    m_export->setAccessibleDescription(plan.name);
    m_delete->setAccessibleDescription(plan.name);

    QVBoxLayout *column = panelIn(this);
    // The row goes to PlanCardTitle, which becomes its parent and places it beside or above the
    // plan's name.
    QWidget *buttons = rowOf({m_copy, m_export, m_delete}, kButtonGap);
    column->addWidget(new PlanCardTitle(
        plan.type + QStringLiteral(" · ") + storedTimeText(plan.createdAt), plan.name, buttons));

    auto *meta = new QFrame;
    meta->setObjectName(QStringLiteral("plan-meta"));
    Style::setRole(meta, QStringLiteral("plan-meta"));
    auto *metaRow = new QHBoxLayout(meta);
    metaRow->setContentsMargins(14, 11, 14, 11);
    metaRow->setSpacing(kMetaGap);
    // The type is spelled out because kPreviewTickets is an int and size() a qsizetype, which
    // std::min would not deduce as one type. A plan of 2 tickets shows 2 rows and says "展示前 2 注".
    const qsizetype shown = std::min<qsizetype>(kPreviewTickets, plan.tickets.size());
    metaRow->addWidget(
        metaItem({{QString::number(plan.betCount), true}, {QStringLiteral(" 注"), false}}));
    metaRow->addWidget(
        metaItem({{QStringLiteral("¥ "), false}, {QString::number(plan.cost), true}}));
    metaRow->addWidget(metaItem({{QStringLiteral("展示前 %1 注").arg(shown), false}}));
    metaRow->addStretch(1);
    column->addWidget(meta);
    column->addSpacing(kMetaBelow);

    auto *tickets = new QVBoxLayout;
    tickets->setSpacing(kTicketGap);
    for (qsizetype i = 0; i < shown; ++i)
        tickets->addWidget(new TicketRow(int(i + 1), plan.tickets[i]));
    column->addLayout(tickets);
    // Takes up the extra height when the card is made taller than its content, so the tickets stay
    // together at the top.
    column->addStretch(1);
}
