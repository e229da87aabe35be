/*
 * Shows the saved plans as cards below two panels that work on the same plans and draws. Data
 * comes from the frame's lists: their change signals refill the panels, and a change of plans also
 * rebuilds the card list. A card's buttons lead to a delete on the database worker or a CSV export
 * off the UI thread, each run as a page action that reports to the one error label above the list.
 * The page never edits its list itself; a deletion shows up once the plans have been reloaded.
 */
#include "ui/pages/PlansPage.h"

#include "core/data/Store.h"
#include "core/plans/PlanCsv.h"
#include "shell/DatabaseWorker.h"
#include "shell/FileSaving.h"
#include "ui/pages/OffThread.h"
#include "ui/pages/PageAction.h"
#include "ui/pages/plans/DrawCheckPanel.h"
#include "ui/pages/plans/PlanCard.h"
#include "ui/pages/plans/ReviewPanel.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPanelBelow = 16;
constexpr int kCardGap = 16;

// One action of a card's button, gone once it has ended.
PageAction *oneOffAction(QPushButton *button, QLabel *error, QObject *page)
{
    // The button's present caption is handed over with it. Each click gets a new action, and
    // deleteLater removes it only after the handlers of finished have returned.
    auto *action = new PageAction(button, button->text(), errorLine(error), page);
    QObject::connect(action, &PageAction::finished, action, &QObject::deleteLater);
    return action;
}

} // namespace

PlansPage::PlansPage(const PageContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_check(new DrawCheckPanel)
    , m_review(new ReviewPanel)
    , m_error(makeLabel(QString(), QStringLiteral("alert error")))
{
    m_error->setObjectName(QStringLiteral("plans-error"));
    m_error->setWordWrap(true);
    m_error->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makePageHeading(QStringLiteral("PLANS"), QStringLiteral("号码方案"),
                                      QStringLiteral("本地保存、查看和导出已生成的号码组合。")));
    column->addSpacing(Style::kHeadingGap);
    column->addWidget(m_check);
    column->addSpacing(kPanelBelow);
    column->addWidget(m_review);
    column->addSpacing(kPanelBelow);
    column->addWidget(m_error);
    m_listColumn = new QVBoxLayout;
    m_listColumn->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_listColumn);
    column->addStretch(1);

    // The lists may already hold data that no signal will announce again, so their present state
    // is shown once here before the page starts to listen.
    const FrameLists &lists = context.lists;
    m_check->setDraws(lists.draws());
    m_review->setDraws(lists.draws());
    showPlans();
    connect(&lists, &FrameLists::drawsChanged, this, [this] {
        m_check->setDraws(m_context.lists.draws());
        m_review->setDraws(m_context.lists.draws());
    });
    connect(&lists, &FrameLists::plansChanged, this, &PlansPage::showPlans);
}

QList<PlanCard *> PlansPage::cards() const
{
    return m_list ? m_list->findChildren<PlanCard *>() : QList<PlanCard *>();
}

void PlansPage::showPlans()
{
    const QList<Plan> &plans = m_context.lists.plans();
    m_check->setPlans(plans);
    m_review->setPlans(plans);
    // Deleting the old widget also takes it out of the column and deletes its cards, so pointers
    // got from cards() do not outlive a change of plans.
    delete m_list;
    if (plans.isEmpty()) {
        m_list = makeEmptyState(QStringLiteral("◇"), QStringLiteral("还没有保存的方案"),
                                QStringLiteral("前往选号中心生成号码并保存"), true);
        m_list->setObjectName(QStringLiteral("plans-empty"));
    } else {
        auto *grid = new ReflowGrid(2, kCardGap, kCardGap);
        grid->setObjectName(QStringLiteral("plan-list"));
        // Two cards side by side, one per row once the kReflowWide breakpoint applies.
        grid->addReflow(Style::kReflowWide, 1);
        for (const Plan &plan : plans) {
            auto *card = new PlanCard(plan);
            connect(card->exportButton(), &QPushButton::clicked, this,
                    [this, card] { exportPlan(card->plan(), card->exportButton()); });
            connect(card->deleteButton(), &QPushButton::clicked, this,
                    [this, card] { deletePlan(card->plan(), card->deleteButton()); });
            grid->addWidget(card);
        }
        m_list = grid;
    }
    m_listColumn->addWidget(m_list);
}

void PlansPage::deletePlan(const Plan &plan, QPushButton *button)
{
    // The job captures the id alone, so it needs neither the plan nor the card, which the next
    // rebuild of the list deletes.
    const qint64 id = plan.id;
    oneOffAction(button, m_error, this)
        ->run(m_context.worker.run([id](SqlConnection &db) { ::deletePlan(db, id); }),
              [this] { Q_EMIT changed(); }, {&m_context, Reload::Plans});
}

void PlansPage::exportPlan(const Plan &plan, QPushButton *button)
{
    const std::optional<QString> path = m_context.shell.chooseSavePath(
        suggestedFileName(plan.name, QStringLiteral(".csv"), QStringLiteral("方案")),
        QStringLiteral("CSV 文件 (*.csv)"));
    // Without a chosen path no action is started and nothing is written.
    if (!path)
        return;
    const QByteArray bytes = planCsvText(plan).toUtf8();
    // The job owns its copies of the path and the bytes and touches no widget. The empty callback
    // is there because an export changes nothing that the page shows.
    oneOffAction(button, m_error, this)
        ->run(runOffThread([target = *path, bytes] { writeChosenFile(target, bytes); }), [] {});
}
