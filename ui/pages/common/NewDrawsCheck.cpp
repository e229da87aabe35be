/*
 * Turns the draws an import wrote into one line about the saved plans, worked out on a pool thread
 * and passed to show on the interface thread; an empty line is dropped.
 */
#include "ui/pages/common/NewDrawsCheck.h"

#include "core/plans/PlansSince.h"
#include "ui/pages/common/OffThread.h"
#include "ui/pages/common/PageAction.h"

QString newDrawsLine(const QList<Plan> &plans, const QList<Draw> &written)
{
    const PlansSinceSummary summary = summarize(checkPlansSince(plans, written));
    return summary.plans > 0 ? summaryText(summary) : QString();
}

NewDrawsCheck::NewDrawsCheck(const PageContext &context, QObject *page)
    : QObject(page)
    , m_context(context)
    , m_check(new PageAction(nullptr, QString(), ErrorSink(), this))
{
}

void NewDrawsCheck::check(const QList<Draw> &written, std::function<void(const QString &line)> show)
{
    if (written.isEmpty())
        return;
    // Copied here, on the interface thread: the frame may replace its lists while the pool thread
    // still reads these.
    const QList<Plan> plans = m_context.lists.plans();
    m_check->run(runOffThread([written, plans] { return newDrawsLine(plans, written); }),
                 [show = std::move(show)](const QString &line) {
                     if (!line.isEmpty())
                         show(line);
                 });
}
