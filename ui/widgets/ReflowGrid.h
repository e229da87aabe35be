#pragma once

#include "ui/widgets/WindowReflow.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QGridLayout;

// A grid whose column count follows the window's width: at or below a rule's width the rule's
// column count applies (the narrowest matching rule wins). Cells go in reading order; the columns
// share the width equally unless setColumns gives them other widths for a count.
class ReflowGrid : public QWidget
{
    Q_OBJECT

public:
    // A column's share of the free width and its least width.
    struct Column
    {
        int stretch = 1;
        int minimumWidth = 0;
    };

    ReflowGrid(int columns, int horizontalGap, int verticalGap, QWidget *parent = nullptr);

    void addReflow(int maxWindowWidth, int columns);
    // The widths of the columns while there are columns.size() of them.
    void setColumns(const QList<Column> &columns);
    // A cell that takes its column's width, whatever its content.
    void addWidget(QWidget *widget);
    // A cell at least as wide as its content asks, as for a column of stretch 0.
    void addContentWidget(QWidget *widget);
    int columnCount() const { return m_current; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place(QWidget *widget);
    void relayout(int columns);
    // Relays the cells out when the window's width calls for another column count.
    void followWindow();

    WindowReflow m_reflow;
    int m_current;
    QList<QWidget *> m_widgets;
    QHash<int, QList<Column>> m_columns; // by column count
    QGridLayout *m_grid;
};
