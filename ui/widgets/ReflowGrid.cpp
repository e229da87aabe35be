/*
 * Places cells row by row in a QGridLayout and lays them out again when the column count changes.
 * A resize or show asks m_reflow for the count at the window's width, and relayout() runs only if
 * that differs from m_current. m_widgets keeps the order of adding, from which each position is
 * computed.
 */
#include "ui/widgets/ReflowGrid.h"

#include <QGridLayout>

#include <algorithm>

ReflowGrid::ReflowGrid(int columns, int horizontalGap, int verticalGap, QWidget *parent)
    : QWidget(parent)
    , m_reflow(columns)
    , m_current(columns)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(horizontalGap);
    m_grid->setVerticalSpacing(verticalGap);
    relayout(columns);
}

void ReflowGrid::addReflow(int maxWindowWidth, int columns)
{
    m_reflow.add(maxWindowWidth, columns);
}

void ReflowGrid::setColumns(const QList<Column> &columns)
{
    // Replaces earlier widths for the same count. Widths for a count not in use wait until
    // relayout() looks them up.
    m_columns.insert(int(columns.size()), columns);
    if (columns.size() == m_current) {
        relayout(m_current);
    }
}

void ReflowGrid::addWidget(QWidget *widget)
{
    // The cells share the width by stretch alone, whatever their content.
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
    place(widget);
}

void ReflowGrid::addContentWidget(QWidget *widget)
{
    place(widget);
}

void ReflowGrid::place(QWidget *widget)
{
    m_widgets.append(widget);
    const int at = int(m_widgets.size()) - 1;
    // With three columns the fifth cell, at index 4, goes to row 1, column 1.
    m_grid->addWidget(widget, at / m_current, at % m_current);
}

void ReflowGrid::relayout(int columns)
{
    for (QWidget *w : std::as_const(m_widgets)) {
        m_grid->removeWidget(w);
    }
    // A count without widths of its own gets default columns, each with stretch 1 and no least
    // width.
    const QList<Column> widths = m_columns.value(columns, QList<Column>(columns));
    // QGridLayout remembers settings of columns that have become empty. Going from four to two,
    // columns 2 and 3 are therefore set to zero, or they would still take a share of the width.
    for (int c = 0; c < std::max(columns, m_current); ++c) {
        const Column column = c < columns ? widths[c] : Column {0, 0};
        m_grid->setColumnStretch(c, column.stretch);
        m_grid->setColumnMinimumWidth(c, column.minimumWidth);
    }
    m_current = columns;
    for (qsizetype i = 0; i < m_widgets.size(); ++i) {
        // columns is a divisor, so the constructor and the rules must give at least 1.
        m_grid->addWidget(m_widgets[i], int(i) / columns, int(i) % columns);
    }
}

void ReflowGrid::followWindow()
{
    const int columns = m_reflow.columnsFor(window()->width());
    if (columns != m_current) {
        relayout(columns);
    }
}

void ReflowGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The rules follow the window's width, which reaches this grid as a resize.
    followWindow();
}

void ReflowGrid::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    followWindow();
}
