#pragma once

#include "core/rules/Draw.h"
#include "ui/pages/common/PageContext.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>

class PageAction;

// The check of the saved plans after an import, a synchronisation or a refresh: once the frame
// has reloaded its draws, the plans are checked, off the interface thread, against the draws that
// were not there before, and the line "已核对 {m} 个方案：{k} 注中奖" (or "…未发现中奖") goes to
// the page's result notice. No line when no draw was added or changed, or when no plan was made
// before one of them. A child of the page: a result that arrives after the page was left is
// dropped.
class NewDrawsCheck : public QObject
{
    Q_OBJECT

public:
    NewDrawsCheck(const PageContext &context, QObject *page);

    // Remembers the draws as they are now and waits for the next reload of the draws; call it
    // when the operation has succeeded, before the page raises its event.
    void expect(std::function<void(const QString &line)> show);

private:
    void check();

    const PageContext &m_context;
    QList<Draw> m_before;
    std::function<void(const QString &)> m_show;
    QMetaObject::Connection m_waiting;
    PageAction *m_check;
};
