#include "ui/pages/dashboard/PlanCheckPanel.h"

#include "ui/pages/common/OffThread.h"
#include "ui/pages/common/PageAction.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelHelpers.h"
#include "ui/widgets/WrapText.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kBodyAbove = 10;
constexpr int kItemGap = 10;
constexpr int kLinePadding = 10;

using Look = WrapText::Look;

// One plan's line: name, since when and how many draws were checked, best prize, and the newest
// draw's winning tickets.
QList<WrapText::Item> itemsOf(const PlanCheckRow &row)
{
    QList<WrapText::Item> items {{row.name, Look::Strong},
                                 {QStringLiteral("自 %1 起").arg(row.since)},
                                 {QStringLiteral("已核对 %1 期").arg(row.checkedDraws)}};
    if (row.bestPrize.isEmpty()) {
        items.append({QStringLiteral("未中奖"), Look::Muted});
        return items;
    }
    items.append({QStringLiteral("最佳：") + row.bestPrize, Look::Hit});
    if (row.newestWinners.isEmpty()) {
        items.append({QStringLiteral("第 %1 期未中奖").arg(row.newestIssue)});
        return items;
    }
    items.append({QStringLiteral("第 %1 期：").arg(row.newestIssue)});
    for (const QString &winner : row.newestWinners)
        items.append({winner, Look::Tag});
    if (const qsizetype more = row.newestWinnerCount - row.newestWinners.size(); more > 0)
        items.append({QStringLiteral("另有 %1 注中奖").arg(more)});
    return items;
}

} // namespace

PlanCheckPanel::PlanCheckPanel(const PageContext &context, QWidget *parent)
    : QWidget(parent)
    , m_check(new PageAction(nullptr, QString(), ErrorSink(), this))
{
    setObjectName(QStringLiteral("plan-check"));
    QVBoxLayout *column = panelIn(this);
    column->addWidget(makePanelTitle(QStringLiteral("PLAN CHECK"), QStringLiteral("方案开奖核对")));
    auto *help =
        makeLabel(QStringLiteral("每个方案只核对保存后才截止销售的期次（开奖日北京时间 "
                                 "20:00 截止），按期号自动选择奖级规则；仅核对基础命中条件，"
                                 "不计奖金。"),
                  QStringLiteral("help"));
    help->setWordWrap(true);
    column->addWidget(help);
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, kBodyAbove, 0, 0);
    m_body->setSpacing(0);
    column->addLayout(m_body);

    const QList<Plan> &plans = context.lists.plans();
    const QList<Draw> &draws = context.lists.draws();
    if (plans.isEmpty()) {
        showNotice(makeEmptyState(QStringLiteral("◇"), QStringLiteral("还没有保存的方案"),
                                  QStringLiteral("保存号码方案后，之后的开奖会在这里自动核对。")));
        return;
    }
    auto *checking =
        makeLabel(QStringLiteral("正在核对 %1 个方案…").arg(plans.size()), QStringLiteral("muted"));
    checking->setObjectName(QStringLiteral("plan-check-running"));
    showNotice(checking);
    m_check->run(runOffThread([plans, draws] { return planCheckRows(plans, draws); }),
                 [this](const QList<PlanCheckRow> &rows) { showRows(rows); });
}

// Already false when showRows() runs, since the action ends its busy state before handing over the
// result.
bool PlanCheckPanel::isChecking() const
{
    return m_check->isBusy();
}

// Empty while the check runs and whenever an empty state is shown in place of lines.
QStringList PlanCheckPanel::lineTexts() const
{
    QStringList texts;
    for (const WrapText *line : m_lines)
        texts.append(line->text());
    return texts;
}

void PlanCheckPanel::showRows(const QList<PlanCheckRow> &rows)
{
    if (rows.isEmpty()) {
        showNotice(
            makeEmptyState(QStringLiteral("◇"), QStringLiteral("方案保存后还没有开奖"),
                           QStringLiteral("导入或同步新的开奖后，会在这里核对已保存的方案。")));
    } else {
        auto *lines = new QWidget;
        lines->setObjectName(QStringLiteral("plan-check-lines"));
        auto *column = new QVBoxLayout(lines);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (const PlanCheckRow &row : rows) {
            // The frame around each line supplies the space above and below it through its
            // layout's margins.
            auto *frame = new QFrame;
            frame->setObjectName(QStringLiteral("plan-check-line"));
            Style::setRole(frame, QStringLiteral("plan-check-line"));
            auto *padding = new QVBoxLayout(frame);
            padding->setContentsMargins(0, kLinePadding, 0, kLinePadding);
            auto *line = new WrapText(kItemGap);
            Style::setRole(line, QStringLiteral("plan-check-items"));
            line->setItems(itemsOf(row));
            padding->addWidget(line);
            column->addWidget(frame);
            // These pointers stay valid as long as the lines widget is the content. The
            // constructor's single run calls showRows() at most once, so the list holds one set of
            // lines.
            m_lines.append(line);
        }
        showNotice(lines);
    }
}

void PlanCheckPanel::showNotice(QWidget *content)
{
    // Deleting a widget also takes it out of its layout, so the old content leaves m_body before
    // the new one enters. content must therefore be a new widget, not the one now shown.
    delete m_content;
    m_content = content;
    m_body->addWidget(content);
}
