/*
 * Puts the generator, the plans page and the dashboard's plan check into chosen states by working
 * their widgets, then hands each state to the caller's SaveShot. One entry point goes through the
 * four generator modes, saves a plan from each, and then shows those plans on the plans page. The
 * other writes two backdated plans straight to the store through the worker, then shoots the
 * dashboard panel and the paste dialog. Plans outlast a call, so both look for what an earlier
 * round left before adding more, and repeated calls at other window sizes show the same plans.
 */
#include "tools/PlanPageShots.h"

#include "core/plans/PlanDraft.h"
#include "core/rules/TicketExpansion.h"
#include "core/store/Store.h"
#include "harness/EventLoopWait.h"
#include "shell/DatabaseWorker.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/PageCanvas.h"
#include "ui/pages/dashboard/PlanCheckPanel.h"
#include "ui/pages/generator/ActionBar.h"
#include "ui/pages/generator/GeneratorMode.h"
#include "ui/pages/generator/GeneratorPage.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickBall.h"
#include "ui/pages/generator/WheelMode.h"
#include "ui/pages/plans/DrawCheckPanel.h"
#include "ui/pages/plans/PasteTicketsDialog.h"
#include "ui/pages/plans/PlansPage.h"
#include "ui/pages/plans/ReviewPanel.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Clicks the numbers on a picker of the generator's shown mode, each as often as it is listed.
void pick(GeneratorPage &page, const char *picker, const QList<int> &numbers)
{
    // The modes use the same picker names, so the search is limited to the current mode. The mode
    // has to be switched before picking.
    auto *numbersPicker =
        page.currentMode()->findChild<NumberPicker *>(QString::fromLatin1(picker));
    for (const int number : numbers)
        numbersPicker->ball(number)->click();
}

bool shoot(AppFrame &frame, const SaveShot &save, const QString &name)
{
    // Waiting here lets callers shoot straight after their clicks.
    settle(300);
    bool ok = save(frame, name);
    if (auto *canvas = frame.findChild<PageCanvas *>())
        ok &= save(*canvas, name + QStringLiteral("-page"));
    return ok;
}

// Saves what the generator shows and waits for the frame's reload of the plans.
void savePlan(AppFrame &frame, GeneratorPage &page)
{
    // Counted before the click, so that a reload which comes quickly is still seen as growth.
    const qsizetype before = frame.plans().size();
    page.actionBar()->saveButton()->click();
    waitUntil([&] { return frame.plans().size() > before; });
}

void choose(QComboBox *choice, int index)
{
    // Setting the index in code does not emit activated(), which Qt keeps for a choice by the
    // user, so it is emitted by hand for whatever listens to it.
    choice->setCurrentIndex(index);
    Q_EMIT choice->activated(index);
}

} // namespace

bool savePlanPageStates(AppFrame &frame, const SaveShot &save, const QString &prefix)
{
    // Read once, before the first save below makes the list non-empty. Asked again later, it would
    // skip the plans of the other modes.
    const bool firstTime = frame.plans().isEmpty();
    frame.navigate(PageId::Generator);
    settle(200);
    auto *generator = qobject_cast<GeneratorPage *>(frame.content());
    if (!generator)
        return false;
    bool ok = true;

    // Random: 07 and 23 required, 12 excluded, back 04 required; five tickets generated.
    pick(*generator, "front-picker", {7, 23, 12, 12});
    // One click requires a number and a second turns that into an exclusion, which is why 12 is
    // listed twice above and 04 once here.
    pick(*generator, "back-picker", {4});
    generator->findChild<QPushButton *>(QStringLiteral("generate"))->click();
    ok &= shoot(frame, save, prefix + QStringLiteral("generator-random"));
    if (firstTime)
        savePlan(frame, *generator);

    // Manual: a compound of 7 + 3 around the newest draw's numbers.
    generator->modeSwitch()->setCurrentIndex(1);
    // Seven front numbers give 21 choices of five and three back numbers give 3 pairs, so this
    // plan holds 21 x 3 = 63 tickets. The review below finds the plan by that count.
    pick(*generator, "front-picker", {3, 8, 13, 17, 21, 29, 32});
    pick(*generator, "back-picker", {4, 5, 9});
    ok &= shoot(frame, save, prefix + QStringLiteral("generator-manual"));
    if (firstTime)
        savePlan(frame, *generator);

    // Dan-tuo: front dan 03 13 with five drag, back dan 04 with two drag.
    generator->modeSwitch()->setCurrentIndex(2);
    // A number listed once becomes dan and one listed twice becomes drag. Two front dan leave
    // three places for five drag (10 ways) and the back dan leaves one place for two drag (2
    // ways), 20 tickets in all.
    pick(*generator, "front-picker", {3, 13, 6, 6, 17, 17, 23, 23, 29, 29, 32, 32});
    pick(*generator, "back-picker", {4, 1, 1, 5, 5});
    ok &= shoot(frame, save, prefix + QStringLiteral("generator-dantuo"));
    if (firstTime)
        savePlan(frame, *generator);

    // Wheel: twelve front and four back numbers, 中5保4 with every back pair, generated and
    // checked over the stored draws.
    generator->modeSwitch()->setCurrentIndex(3);
    pick(*generator, "front-picker", {1, 3, 5, 8, 10, 13, 17, 21, 25, 29, 32, 33});
    pick(*generator, "back-picker", {4, 5, 9, 11});
    WheelMode *wheel = generator->wheelMode();
    wheel->generateButton()->click();
    // The wheel must exist before it can be reviewed, so the second click waits for the first
    // one's result.
    ok &= waitUntil([&] { return wheel->wheel().has_value(); });
    wheel->reviewButton()->click();
    // The review counts as over when its button is enabled again, which relies on the click having
    // disabled it.
    ok &= waitUntil([&] { return wheel->reviewButton()->isEnabled(); });
    ok &= shoot(frame, save, prefix + QStringLiteral("generator-wheel"));
    if (firstTime)
        savePlan(frame, *generator);

    // A refused save, with the page at its top: the outcome shows in the action bar.
    frame.navigate(PageId::Generator);
    settle(200);
    if (auto *fresh = qobject_cast<GeneratorPage *>(frame.content())) {
        fresh->modeSwitch()->setCurrentIndex(1);
        // Four front numbers are one short of a ticket's five, so there is nothing complete to
        // save.
        pick(*fresh, "front-picker", {3, 8, 13, 17});
        pick(*fresh, "back-picker", {4, 5});
        fresh->actionBar()->saveButton()->click();
        // Taken right after the click with no settling, so the outcome has to be shown by the time
        // the click returns.
        ok &= save(frame, prefix + QStringLiteral("generator-save-refused"));
    }

    frame.navigate(PageId::Plans);
    settle(200);
    auto *plans = qobject_cast<PlansPage *>(frame.content());
    if (!plans)
        return false;
    ok &= shoot(frame, save, prefix + QStringLiteral("plans-cards"));
    choose(plans->checkPanel()->drawChoice(), 1); // the newest draw
    ok &= shoot(frame, save, prefix + QStringLiteral("plans-check"));
    QComboBox *window = plans->reviewPanel()->windowChoice();
    choose(window, window->count() - 1); // all draws
    QComboBox *plan = plans->reviewPanel()->planChoice();
    // Matched by the end of its text, so the 63 has to follow any change to the manual picks
    // above. The separator before it keeps a count such as 163 from matching.
    choose(plan, plan->findText(QStringLiteral(" · 63 注"), Qt::MatchEndsWith)); // the compound
    ok &= shoot(frame, save, prefix + QStringLiteral("plans-review"));
    return ok;
}

namespace {

// Made before the newest draws of the snapshot, 26135 on 2026-11-25 and 26139 on 2026-12-05.
const QDateTime kCompoundMade =
    QDateTime::fromString("2026-11-20T04:00:00.000Z", Qt::ISODateWithMs);
// Falls between the two draws, so only 26139 comes after this plan, while the compound was made
// before both.
const QDateTime kSingleMade = QDateTime::fromString("2026-11-28T12:15:00.000Z", Qt::ISODateWithMs);

// Two plans of the month before the newest draw: a compound around its numbers and a single
// ticket that misses.
void addCheckedPlans(AppFrame &frame, DatabaseWorker &worker)
{
    const auto plan = [](const QString &type, QList<Ticket> tickets, const QDateTime &made) {
        // Taken before the braces below: their values are evaluated from left to right, so the
        // tickets are already moved away when the count is needed. The compound of 6 + 3 gives 6 x
        // 3 = 18 bets and an amount of 36.
        const qint64 bets = tickets.size();
        return Plan {0,         planName(type, made), type, std::move(tickets), bets, 2 * bets,
                     QString(), storeTimestamp(made)};
    };
    const QList<Plan> plans {
        plan(QStringLiteral("复式"), expandCompound({3, 8, 13, 17, 20, 33}, {3, 4, 9}),
             kCompoundMade),
        plan(QStringLiteral("手动"), {{{6, 11, 19, 27, 34}, {2, 7}}}, kSingleMade),
    };
    auto added = worker.run([plans](SqlConnection &db) {
        for (const Plan &p : plans)
            addPlan(db, p);
    });
    // The plans must be stored before the reload is asked for, or it could read the list without
    // them. The frame has to be told, because these rows did not go through its pages.
    added.waitForFinished();
    const qsizetype before = frame.plans().size();
    frame.reloadLists(Change::Plans);
    waitUntil([&] { return frame.plans().size() == before + plans.size(); });
}

} // namespace

bool savePlanCheckStates(AppFrame &frame, DatabaseWorker &worker, const SaveShot &save,
                         const QString &prefix)
{
    // The compound's creation time marks an earlier round. An empty list would not do as the test,
    // since the generator's plans may already be there. Both sides are in the form
    // storeTimestamp() writes.
    const bool added = std::any_of(frame.plans().cbegin(), frame.plans().cend(), [](const Plan &p) {
        return p.createdAt == storeTimestamp(kCompoundMade);
    });
    if (!added)
        addCheckedPlans(frame, worker);
    bool ok = true;

    frame.navigate(PageId::Dashboard);
    settle(200);
    auto *panel = frame.content()->findChild<PlanCheckPanel *>();
    // The panel checks in the background, so a shot taken earlier could show it unfinished.
    if (!panel || !waitUntil([&] { return !panel->isChecking(); }, 10000))
        return false;
    if (auto *scroll = frame.findChild<QScrollArea *>())
        scroll->ensureWidgetVisible(panel, 0, 0);
    ok &= shoot(frame, save, prefix + QStringLiteral("dashboard-plan-check"));
    if (auto *scroll = frame.findChild<QScrollArea *>())
        scroll->ensureWidgetVisible(frame.content(), 0, 0);

    frame.navigate(PageId::Plans);
    settle(200);
    auto *plans = qobject_cast<PlansPage *>(frame.content());
    if (!plans)
        return false;
    plans->pasteButton()->click();
    // Fetched right after the click, so the button has to open the dialog without blocking until
    // it closes.
    PasteTicketsDialog *dialog = plans->pasteDialog();
    if (!dialog)
        return false;
    // The first four lines are readable in different notations: plus sign, commas with a bar, a
    // labelled compound of 6 + 3, and full-width digits. The fifth has only four front numbers,
    // and the sixth has a back 13 where the range ends at 12.
    dialog->textArea()->setPlainText(QStringLiteral("1. 03 08 13 17 29 + 04 05\n"
                                                    "01,05,12,23,30|03,09\n"
                                                    "前区 02 06 11 19 27 33 后区 04 07 10\n"
                                                    "第4注 ０７ １４ ２１ ２８ ３５ ＋ ０１ １２\n"
                                                    "05 09 16 24 + 06 11\n"
                                                    "01 02 03 04 05 + 02 13"));
    if (!waitUntil([&] { return !dialog->isReading(); }, 10000))
        return false;
    settle(100);
    ok &= save(*dialog, prefix + QStringLiteral("plans-paste-dialog"));
    // More bad lines than are named: the count of the rest under them, the text its room.
    dialog->textArea()->setPlainText(
        QStringLiteral("01 02 03\n04 05 06\n07 08 09\n10 11 12\n13 14 15\n16 17 18\n19 20 21"));
    if (!waitUntil([&] { return !dialog->isReading(); }, 10000))
        return false;
    settle(100);
    ok &= save(*dialog, prefix + QStringLiteral("plans-paste-dialog-problems"));
    // Left by rejecting, so the lines read here are not accepted as plans.
    dialog->reject();
    settle(100);
    return ok;
}
