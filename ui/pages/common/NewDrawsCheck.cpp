/*
 * Finds the draws a reload has added or changed and checks the plans against them. expect() keeps
 * a snapshot and waits for one drawsChanged; check() then copies the new lists, compares them on
 * the thread pool and passes the resulting line to the callback.
 */
#include "ui/pages/common/NewDrawsCheck.h"

#include "core/plans/PlansSince.h"
#include "ui/pages/common/OffThread.h"
#include "ui/pages/common/PageAction.h"

NewDrawsCheck::NewDrawsCheck(const PageContext &context, QObject *page)
    : QObject(page)
    , m_context(context)
    , m_check(new PageAction(nullptr, QString(), ErrorSink(), this))
{
}

void NewDrawsCheck::expect(std::function<void(const QString &line)> show)
{
    // A second expect() before the reload replaces the first; otherwise both connections would
    // fire.
    disconnect(m_waiting);
    m_before = m_context.lists.draws();
    m_show = std::move(show);
    m_waiting = connect(&m_context.lists, &FrameLists::drawsChanged, this, [this] {
        // One reload answers one expect(), so later reloads check nothing.
        disconnect(m_waiting);
        check();
    });
}

void NewDrawsCheck::check()
{
    const QList<Draw> before = std::exchange(m_before, {});
    const QList<Draw> after = m_context.lists.draws();
    const QList<Plan> plans = m_context.lists.plans();
    m_check->run(runOffThread([before, after, plans] {
                     const QList<Draw> added = drawsNotIn(after, before);
                     if (added.isEmpty())
                         return QString();
                     const PlansSinceSummary summary = summarize(checkPlansSince(plans, added));
                     return summary.plans > 0 ? summaryText(summary) : QString();
                 }),
                 [show = m_show](const QString &line) {
                     // An empty line means there is nothing to report, so the notice stays as it
                     // is.
                     if (!line.isEmpty())
                         show(line);
                 });
}
