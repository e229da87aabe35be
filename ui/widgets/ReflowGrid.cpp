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

void ReflowGrid::addWidget(QWidget *widget)
{
    // Equal columns: the cells share the width by stretch alone, whatever their content.
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
    m_widgets.append(widget);
    const int at = int(m_widgets.size()) - 1;
    m_grid->addWidget(widget, at / m_current, at % m_current);
}

void ReflowGrid::relayout(int columns)
{
    for (QWidget *w : std::as_const(m_widgets)) {
        m_grid->removeWidget(w);
    }
    for (int c = 0; c < std::max(columns, m_current); ++c) {
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    }
    m_current = columns;
    for (qsizetype i = 0; i < m_widgets.size(); ++i) {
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
