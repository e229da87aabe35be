#pragma once

#include "core/store/StoreRecords.h"
#include "ui/pages/common/PageContext.h"
#include "ui/pages/plans/PasteTicketsDialog.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class DrawCheckPanel;
class PlanCard;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ReviewPanel;

// The saved plans: every plan checked against one chosen draw, one plan reviewed over past
// draws, tickets pasted as text saved as a new plan, and a card per plan to copy its tickets as
// text, export them as CSV or delete it. It follows the frame's lists in place, keeping its
// choices.
class PlansPage : public QWidget
{
    Q_OBJECT

public:
    explicit PlansPage(const PageContext &context, QWidget *parent = nullptr);

    DrawCheckPanel *checkPanel() const { return m_check; }
    ReviewPanel *reviewPanel() const { return m_review; }
    QList<PlanCard *> cards() const;
    QPushButton *pasteButton() const { return m_paste; }
    // The open 粘贴号码 dialog, if any.
    PasteTicketsDialog *pasteDialog() const { return m_pasteDialog; }

Q_SIGNALS:
    // A plan has been saved, or a delete has ended: the plan is gone, or it had been changed
    // elsewhere and was kept.
    void changed();

private:
    void showPlans();
    void deletePlan(const Plan &plan, QPushButton *button);
    void exportPlan(const Plan &plan, QPushButton *button);
    void copyPlan(const Plan &plan, QPushButton *button);
    void openPasteDialog();

    const PageContext &m_context;
    DrawCheckPanel *m_check;
    ReviewPanel *m_review;
    QLabel *m_error;
    QPushButton *m_paste;
    QPointer<PasteTicketsDialog> m_pasteDialog;
    QVBoxLayout *m_listColumn;
    QWidget *m_list = nullptr;
};
