#pragma once

#include "ui/frame/PageRegistry.h"

#include <QFrame>
#include <QList>

class NavButton;

// The fixed navy column at the left: brand block, one entry per page, the local-run footer.
// The entries are reached with Tab and moved between with the arrow keys; Space or Enter opens one.
class Sidebar : public QFrame
{
    Q_OBJECT

public:
    explicit Sidebar(const QList<NavigationItem> &items, QWidget *parent = nullptr);

    void setCurrent(PageId id);
    void setPlanCount(int count);
    NavButton *button(PageId id) const;
    const QList<NavButton *> &buttons() const { return m_buttons; }

protected:
    // Up and Down move between the entries.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void navigate(PageId id);

private:
    QList<NavButton *> m_buttons;
};
