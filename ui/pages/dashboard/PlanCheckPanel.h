#pragma once

#include "ui/pages/common/PageContext.h"
#include "ui/pages/dashboard/PlanCheckRows.h"

#include <QWidget>

class PageAction;
class QVBoxLayout;
class WrapText;

// 方案开奖核对: every saved plan against the draws since it was made, one line per plan with
// such draws: its name, how many draws were checked, its best prize and the winning tickets of
// the newest draw. Checked off the interface thread; the frame builds the page anew when its
// lists change, and with it the check.
class PlanCheckPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlanCheckPanel(const PageContext &context, QWidget *parent = nullptr);

    bool isChecking() const;
    // The plan lines shown, each line's parts joined by spaces.
    QStringList lineTexts() const;

private:
    void showRows(const QList<PlanCheckRow> &rows);
    void showNotice(QWidget *content);

    PageAction *m_check;
    QVBoxLayout *m_body;
    QWidget *m_content = nullptr;
    QList<WrapText *> m_lines;
};
