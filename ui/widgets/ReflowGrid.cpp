#include "ui/widgets/ReflowGrid.h"

#include <QGridLayout>

#include <algorithm>
#include <climits>

ReflowGrid::ReflowGrid(int columns, int horizontalGap, int verticalGap, QWidget *parent)
    : QWidget(parent)
    , m_columns(columns)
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
    m_reflows.append({maxWindowWidth, columns});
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

int ReflowGrid::columnsFor(int windowWidth) const
{
    int columns = m_columns;
    int narrowest = INT_MAX;
    for (const Reflow &r : m_reflows) {
        if (windowWidth <= r.maxWindowWidth && r.maxWindowWidth < narrowest) {
            narrowest = r.maxWindowWidth;
            columns = r.columns;
        }
    }
    return columns;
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
    const int columns = columnsFor(window()->width());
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
