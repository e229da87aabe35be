#include "tools/PlanPageShots.h"

#include "tools/EventLoopWait.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/PageCanvas.h"
#include "ui/pages/generator/ActionBar.h"
#include "ui/pages/generator/GeneratorMode.h"
#include "ui/pages/generator/GeneratorPage.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickBall.h"
#include "ui/pages/plans/DrawCheckPanel.h"
#include "ui/pages/plans/PlansPage.h"
#include "ui/pages/plans/ReviewPanel.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Clicks the numbers on a picker of the generator's shown mode, each as often as it is listed.
void pick(GeneratorPage &page, const char *picker, const QList<int> &numbers)
{
    auto *numbersPicker =
        page.currentMode()->findChild<NumberPicker *>(QString::fromLatin1(picker));
    for (const int number : numbers)
        numbersPicker->ball(number)->click();
}

bool shoot(AppFrame &frame, const SaveShot &save, const QString &name)
{
    settle(300);
    bool ok = save(frame, name);
    if (auto *canvas = frame.findChild<PageCanvas *>())
        ok &= save(*canvas, name + QStringLiteral("-page"));
    return ok;
}

// Saves what the generator shows and waits for the frame's reload of the plans.
void savePlan(AppFrame &frame, GeneratorPage &page)
{
    const qsizetype before = frame.plans().size();
    page.actionBar()->saveButton()->click();
    waitUntil([&] { return frame.plans().size() > before; });
}

void choose(QComboBox *choice, int index)
{
    choice->setCurrentIndex(index);
    Q_EMIT choice->activated(index);
}

} // namespace

bool savePlanPageStates(AppFrame &frame, const SaveShot &save, const QString &prefix)
{
    const bool firstTime = frame.plans().isEmpty();
    frame.navigate(PageId::Generator);
    settle(200);
    auto *generator = qobject_cast<GeneratorPage *>(frame.content());
    if (!generator)
        return false;
    bool ok = true;

    // Random: 07 and 23 required, 12 excluded, back 04 required; five tickets generated.
    pick(*generator, "front-picker", {7, 23, 12, 12});
    pick(*generator, "back-picker", {4});
    generator->findChild<QPushButton *>(QStringLiteral("generate"))->click();
    ok &= shoot(frame, save, prefix + QStringLiteral("generator-random"));
    if (firstTime)
        savePlan(frame, *generator);

    // Manual: a compound of 7 + 3 around the newest draw's numbers.
    generator->modeSwitch()->setCurrentIndex(1);
    pick(*generator, "front-picker", {3, 8, 13, 17, 21, 29, 32});
    pick(*generator, "back-picker", {4, 5, 9});
    ok &= shoot(frame, save, prefix + QStringLiteral("generator-manual"));
    if (firstTime)
        savePlan(frame, *generator);

    // Dan-tuo: front dan 03 13 with five drag, back dan 04 with two drag.
    generator->modeSwitch()->setCurrentIndex(2);
    pick(*generator, "front-picker", {3, 13, 6, 6, 17, 17, 23, 23, 29, 29, 32, 32});
    pick(*generator, "back-picker", {4, 1, 1, 5, 5});
    ok &= shoot(frame, save, prefix + QStringLiteral("generator-dantuo"));
    if (firstTime)
        savePlan(frame, *generator);

    // A refused save, with the page at its top: the outcome shows above the action bar.
    frame.navigate(PageId::Generator);
    settle(200);
    if (auto *fresh = qobject_cast<GeneratorPage *>(frame.content())) {
        fresh->modeSwitch()->setCurrentIndex(1);
        pick(*fresh, "front-picker", {3, 8, 13, 17});
        pick(*fresh, "back-picker", {4, 5});
        fresh->actionBar()->saveButton()->click();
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
    choose(plans->reviewPanel()->planChoice(), 2); // the compound
    ok &= shoot(frame, save, prefix + QStringLiteral("plans-review"));
    return ok;
}
