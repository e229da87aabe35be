#pragma once

#include "ui/widgets/WindowReflow.h"

#include <QList>
#include <QWidget>

class QGridLayout;

// A grid of equal columns whose count follows the window's width: at or below a rule's width the
// rule's column count applies (the narrowest matching rule wins).
class ReflowGrid : public QWidget
{
    Q_OBJECT

public:
    ReflowGrid(int columns, int horizontalGap, int verticalGap, QWidget *parent = nullptr);

    void addReflow(int maxWindowWidth, int columns);
    void addWidget(QWidget *widget);
    int columnCount() const { return m_current; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void relayout(int columns);
    // Relays the cells out when the window's width calls for another column count.
    void followWindow();

    WindowReflow m_reflow;
    int m_current;
    QList<QWidget *> m_widgets;
    QGridLayout *m_grid;
};
