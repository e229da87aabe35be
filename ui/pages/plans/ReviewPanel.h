#pragma once

#include "core/plans/PlanReview.h"
#include "core/store/StoreRecords.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QFrame;
class ReviewTable;

// The historical review: one plan's tickets over the newest 50, 100 or 300 stored draws or all
// of them, with the totals as tiles and the draws with hits as a table.
class ReviewPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ReviewPanel(QWidget *parent = nullptr);

    // New lists keep the chosen plan and window; a plan that is no longer there counts as none.
    void setDraws(const QList<Draw> &draws);
    void setPlans(const QList<Plan> &plans);

    QComboBox *planChoice() const { return m_planChoice; }
    QComboBox *windowChoice() const { return m_windowChoice; }
    ReviewTable *table() const { return m_table; }
    // "核对期数 30", "有命中期数 2", …, one per tile shown.
    QStringList tileTexts() const;

private:
    void showPlanChoices();
    void review();

    QList<Draw> m_draws;
    QList<Plan> m_plans;
    QString m_planId; // the chosen plan's id as text, empty for none
    ReviewWindow m_window = ReviewWindow::Last100;

    QComboBox *m_planChoice;
    QComboBox *m_windowChoice;
    QFrame *m_noPlan;
    QWidget *m_result;
    QWidget *m_tiles;
    ReviewTable *m_table;
    QFrame *m_tableBox;
    QFrame *m_noHits;
};
