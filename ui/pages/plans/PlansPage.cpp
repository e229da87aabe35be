/*
 * Shows the saved plans as cards below the draw check and the review panel, and carries out the
 * cards' actions. Draws and plans come from the shared FrameLists: their change signals refill the
 * panels, and for plans the whole card list is thrown away and rebuilt. Deleting runs on the
 * database worker, a CSV file is written off the interface thread, and copying is done at once.
 * The page does not edit its list after a delete or a pasted plan; it emits changed() and shows
 * what plansChanged brings.
 */
#include "ui/pages/plans/PlansPage.h"

#include "core/plans/PlanCsv.h"
#include "core/plans/TicketText.h"
#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "shell/FileSaving.h"
#include "ui/pages/common/OffThread.h"
#include "ui/pages/common/PageAction.h"
#include "ui/pages/plans/DrawCheckPanel.h"
#include "ui/pages/plans/PasteTicketsDialog.h"
#include "ui/pages/plans/PlanCard.h"
#include "ui/pages/plans/ReviewPanel.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

constexpr int kPanelBelow = 16;
constexpr int kCardGap = 16;
// How long a copy button says that it copied.
constexpr int kCopiedMs = 1500;

// One action of a card's button, gone once it has ended.
PageAction *oneOffAction(QPushButton *button, QLabel *error, QObject *page)
{
    // The page is the parent, not the button, so rebuilding the cards does not delete an action
    // that is still running. It removes itself with deleteLater because finished comes from the
    // action's own code. Passing the button's present text as the busy text keeps its caption
    // unchanged.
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
    , m_paste(new QPushButton(QStringLiteral("粘贴号码")))
{
    m_paste->setObjectName(QStringLiteral("paste-tickets"));
    Style::setRole(m_paste, QStringLiteral("primary"));
    connect(m_paste, &QPushButton::clicked, this, &PlansPage::openPasteDialog);
    m_error->setObjectName(QStringLiteral("plans-error"));
    m_error->setWordWrap(true);
    m_error->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makePageHeading(QStringLiteral("PLANS"), QStringLiteral("号码方案"),
                                      QStringLiteral("本地保存、查看和导出已生成的号码组合。"),
                                      m_paste));
    column->addSpacing(Style::kHeadingGap);
    column->addWidget(m_check);
    column->addSpacing(kPanelBelow);
    column->addWidget(m_review);
    column->addSpacing(kPanelBelow);
    column->addWidget(m_error);
    // A layout of its own for the list, so that showPlans can replace the widget and the new one
    // lands in the same place, above the stretch.
    m_listColumn = new QVBoxLayout;
    m_listColumn->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_listColumn);
    column->addStretch(1);

    const FrameLists &lists = context.lists;
    // The signals connected below only tell of later changes, so the present lists are fetched by
    // hand first.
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
    // m_list is null until the first showPlans, and the empty state holds no cards; both give an
    // empty list. showPlans uses positions in this list, so the cards have to come in the order
    // they were added.
    return m_list ? m_list->findChildren<PlanCard *>() : QList<PlanCard *>();
}

void PlansPage::showPlans()
{
    const QList<Plan> &plans = m_context.lists.plans();
    m_check->setPlans(plans);
    m_review->setPlans(plans);
    // A focus on a card's button stays on that button of the plan's new card, or of the card now
    // in its place (after a delete); with no card left, on 粘贴号码. Deleted with the list, it
    // would go on to the next control as by Tab, and the page would scroll to it.
    std::optional<qsizetype> focusedCard;
    qint64 focusedPlan = 0;
    QString focusedButton;
    // Collected before the list is deleted. Position, plan id and button name are kept as plain
    // values, since the card and button they came from are about to go.
    const QList<PlanCard *> before = cards();
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (QWidget *focus = QApplication::focusWidget(); focus && before[i]->isAncestorOf(focus)) {
            focusedCard = i;
            focusedPlan = before[i]->plan().id;
            focusedButton = focus->objectName();
            m_paste->setFocus(Qt::OtherFocusReason);
        }
    }
    // Deletes the cards with their buttons, and thereby the connections made from them; on the
    // first call m_list is null, which delete accepts.
    delete m_list;
    if (plans.isEmpty()) {
        m_list = makeEmptyState(QStringLiteral("◇"), QStringLiteral("还没有保存的方案"),
                                QStringLiteral("前往选号中心生成号码并保存"), true);
        m_list->setObjectName(QStringLiteral("plans-empty"));
    } else {
        auto *grid = new ReflowGrid(2, kCardGap, kCardGap);
        grid->setObjectName(QStringLiteral("plan-list"));
        grid->addReflow(Style::kReflowWide, 1);
        // The lambdas hold the card by pointer, which is valid as long as its button can be
        // clicked, and pass the card's own copy of the plan rather than the entry in the shared
        // list.
        for (const Plan &plan : plans) {
            auto *card = new PlanCard(plan);
            connect(card->copyButton(), &QPushButton::clicked, this,
                    [this, card] { copyPlan(card->plan(), card->copyButton()); });
            connect(card->exportButton(), &QPushButton::clicked, this,
                    [this, card] { exportPlan(card->plan(), card->exportButton()); });
            connect(card->deleteButton(), &QPushButton::clicked, this,
                    [this, card] { deletePlan(card->plan(), card->deleteButton()); });
            grid->addWidget(card);
        }
        m_list = grid;
    }
    m_listColumn->addWidget(m_list);
    m_list->show();
    const QList<PlanCard *> after = cards();
    // With no card left the focus simply stays on the paste button, where the loop above has put
    // it.
    if (!focusedCard || after.isEmpty())
        return;
    const auto same = std::find_if(after.begin(), after.end(),
                                   [&](PlanCard *card) { return card->plan().id == focusedPlan; });
    // The position is cut to the last card: deleting the third of three leaves two, so position 2
    // becomes 1. Deleting the first keeps 0, now the card that was second.
    PlanCard *card = same != after.end() ? *same : after[std::min(*focusedCard, after.size() - 1)];
    if (auto *button = card->findChild<QPushButton *>(focusedButton))
        button->setFocus(Qt::OtherFocusReason);
}

// The global ::deletePlan needs its qualifier, as this method's name hides it. It reports whether
// the plan was deleted, and changed() is emitted either way: after a refusal the cards shown are
// out of date too.
void PlansPage::deletePlan(const Plan &plan, QPushButton *button)
{
    // The plan as the card shows it: one that another program has deleted or replaced since is
    // left alone, whatever now has its id.
    oneOffAction(button, m_error, this)
        ->run(m_context.worker.run([plan](SqlConnection &db) { return ::deletePlan(db, plan); }),
              [this](bool deleted) {
                  if (!deleted) {
                      errorLine(m_error)(QStringLiteral(
                          "未删除：该方案已被其他程序修改或删除，方案列表已重新载入。"));
                  }
                  Q_EMIT changed();
              },
              {&m_context, Change::Plans});
}

void PlansPage::exportPlan(const Plan &plan, QPushButton *button)
{
    const std::optional<QString> path = m_context.shell.chooseSavePath(
        suggestedFileName(plan.name, QStringLiteral(".csv"), QStringLiteral("方案")),
        QStringLiteral("CSV 文件 (*.csv)"));
    // No path means the user has cancelled, which is not an error and leaves the error line as it
    // is.
    if (!path)
        return;
    // The text is made here and only the writing goes to the other thread, which gets copies of
    // the path and the bytes and so needs neither the plan nor the card.
    const QByteArray bytes = planCsvText(plan).toUtf8();
    oneOffAction(button, m_error, this)
        ->run(runOffThread([target = *path, bytes] { writeChosenFile(target, bytes); }), [] {});
}

void PlansPage::copyPlan(const Plan &plan, QPushButton *button)
{
    QGuiApplication::clipboard()->setText(ticketsText(plan.tickets));
    // Written out rather than read from the button: a second click within 1500 ms would find "已复制
    // 3 注" there and restore that for good.
    const QString caption = QStringLiteral("复制号码");
    button->setText(QStringLiteral("已复制 %1 注").arg(plan.tickets.size()));
    // The button is the timer's context, so the call is dropped when the cards are rebuilt before
    // it is due.
    QTimer::singleShot(kCopiedMs, button, [button, caption] { button->setText(caption); });
}

void PlansPage::openPasteDialog()
{
    // One dialog at a time: a second request brings the open one forward with its text. This
    // relies on m_pasteDialog being null again once a closed dialog has deleted itself.
    if (m_pasteDialog) {
        m_pasteDialog->raise();
        return;
    }
    m_pasteDialog = new PasteTicketsDialog(m_context, this);
    m_pasteDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_pasteDialog, &PasteTicketsDialog::saved, this, &PlansPage::changed);
    // open() returns at once instead of waiting for the dialog to end, so the outcome arrives
    // through saved, which is passed on as changed().
    m_pasteDialog->open();
}
