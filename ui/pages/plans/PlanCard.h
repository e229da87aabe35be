#pragma once

#include "core/store/StoreRecords.h"

#include <QWidget>

class QPushButton;

// One saved plan: its type and local creation time, its name, the copy, export and delete
// buttons,
// its bets and cost, and its first three tickets.
class PlanCard : public QWidget
{
    Q_OBJECT

public:
    explicit PlanCard(const Plan &plan, QWidget *parent = nullptr);

    const Plan &plan() const { return m_plan; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *deleteButton() const { return m_delete; }

private:
    Plan m_plan;
    QPushButton *m_copy;
    QPushButton *m_export;
    QPushButton *m_delete;
};
