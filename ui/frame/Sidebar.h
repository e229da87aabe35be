#pragma once

#include "ui/frame/PageRegistry.h"

#include <QFrame>
#include <QList>

class NavButton;

// The fixed navy column at the left: brand block, one entry per page, the local-run footer.
class Sidebar : public QFrame
{
    Q_OBJECT

public:
    explicit Sidebar(const QList<NavigationItem> &items, QWidget *parent = nullptr);

    void setCurrent(const QString &id);
    void setPlanCount(int count);
    NavButton *button(const QString &id) const;

Q_SIGNALS:
    void navigate(const QString &id);

private:
    QList<NavButton *> m_buttons;
};
