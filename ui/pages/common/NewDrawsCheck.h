#pragma once

#include "core/plans/Plan.h"
#include "core/rules/Draw.h"
#include "ui/pages/common/PageContext.h"

#include <QList>
#include <QObject>

#include <functional>

class PageAction;

// "已核对 {m} 个方案：{k} 注中奖" (or "…未发现中奖") of plans checked against written; empty when
// no plan was made before one of them.
QString newDrawsLine(const QList<Plan> &plans, const QList<Draw> &written);

// The check of the saved plans after a page's import: the plans are checked, off the interface
// thread, against the draws the import wrote, and the line goes to the page's result notice. No
// line when no draw was written, or when no plan was made before one of them. A child of the
// page: a result that arrives after the page was left is dropped. (The synchronisations check
// theirs in SyncRuns, which outlives the pages.)
class NewDrawsCheck : public QObject
{
    Q_OBJECT

public:
    NewDrawsCheck(const PageContext &context, QObject *page);

    // Checks the frame's plans against written; show gets the line when there is one.
    void check(const QList<Draw> &written, std::function<void(const QString &line)> show);

private:
    const PageContext &m_context;
    PageAction *m_check;
};
