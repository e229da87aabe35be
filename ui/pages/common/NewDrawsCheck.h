#pragma once

#include "core/rules/Draw.h"
#include "ui/pages/common/PageContext.h"

#include <QList>
#include <QObject>

#include <functional>

class PageAction;

// The check of the saved plans after an import, a synchronisation or a refresh: the plans are
// checked, off the interface thread, against the draws the operation wrote, and the line
// "已核对 {m} 个方案：{k} 注中奖" (or "…未发现中奖") goes to the page's result notice. No line when
// no draw was written, or when no plan was made before one of them. A child of the page: a result
// that arrives after the page was left is dropped.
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
