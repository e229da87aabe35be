#pragma once

#include "core/data/StoreRecords.h"
#include "ui/pages/common/PageContext.h"

#include <QList>
#include <QWidget>

class DrawCheckPanel;
class PlanCard;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ReviewPanel;

// The saved plans: every plan checked against one chosen draw, one plan reviewed over past
// draws, and a card per plan to export it as CSV or delete it. It follows the frame's lists in
// place, keeping its choices.
class PlansPage : public QWidget
{
    Q_OBJECT

public:
    explicit PlansPage(const PageContext &context, QWidget *parent = nullptr);

    DrawCheckPanel *checkPanel() const { return m_check; }
    ReviewPanel *reviewPanel() const { return m_review; }
    QList<PlanCard *> cards() const;

Q_SIGNALS:
    // A delete has ended: the plan is gone, or it had been changed elsewhere and was kept.
    void changed();

private:
    void showPlans();
    void deletePlan(const Plan &plan, QPushButton *button);
    void exportPlan(const Plan &plan, QPushButton *button);

    const PageContext &m_context;
    DrawCheckPanel *m_check;
    ReviewPanel *m_review;
    QLabel *m_error;
    QVBoxLayout *m_listColumn;
    QWidget *m_list = nullptr;
};
