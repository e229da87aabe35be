#pragma once

#include "core/rules/Draw.h"
#include "core/store/StoreRecords.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QVBoxLayout;
class WrapText;

// The single-draw check: every plan's tickets against the chosen draw, under the rule in force
// for it; one line per plan naming each winning ticket.
class DrawCheckPanel : public QWidget
{
    Q_OBJECT

public:
    explicit DrawCheckPanel(QWidget *parent = nullptr);

    // New lists keep the chosen issue; a draw that is no longer there counts as none.
    void setDraws(const QList<Draw> &draws);
    void setPlans(const QList<Plan> &plans);

    QComboBox *drawChoice() const { return m_choice; }
    QString caption() const;
    // The shown plan lines, their items joined by spaces.
    QStringList lineTexts() const;

private:
    void choose(int index);
    void showLines();
    const Draw *chosenDraw() const;

    QList<Draw> m_draws;
    QList<Plan> m_plans;
    QString m_issue; // the chosen issue, empty for none
    QLabel *m_caption;
    QComboBox *m_choice;
    QVBoxLayout *m_lineColumn;
    QList<WrapText *> m_lines;
};
