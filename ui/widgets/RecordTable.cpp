#include "ui/widgets/RecordTable.h"

#include "ui/models/CellDelegate.h"

#include <QHeaderView>
#include <QScrollBar>

RecordTable::RecordTable(QWidget *parent)
    : QTableView(parent)
{
    setItemDelegate(new CellDelegate(this));
    setUpRecordView(this);
    horizontalHeader()->setResizeContentsPrecision(100);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    fitToRows();
}

void setUpRecordView(QTableView *view)
{
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::TabFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMouseTracking(true);
}

void RecordTable::fitToRows()
{
    m_maxHeight = 0;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    relayout();
}

void RecordTable::scrollWithin(int maxHeight)
{
    m_maxHeight = maxHeight;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    relayout();
}

void RecordTable::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    if (!model) {
        return;
    }
    connect(model, &QAbstractItemModel::modelReset, this, &RecordTable::relayout);
    connect(model, &QAbstractItemModel::layoutChanged, this, &RecordTable::relayout);
    connect(model, &QAbstractItemModel::rowsInserted, this, &RecordTable::relayout);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &RecordTable::relayout);
    relayout();
}

void RecordTable::relayout()
{
    if (model() && model()->rowCount() > 0) {
        verticalHeader()->setDefaultSectionSize(sizeHintForRow(0));
        // Columns as wide as their content in the first rows; the last one takes the rest.
        resizeColumnsToContents();
        // Resizing fixed the last column at its content's width until the next resize; it
        // stretches again once asked anew.
        horizontalHeader()->setStretchLastSection(false);
        horizontalHeader()->setStretchLastSection(true);
    }
    updateGeometry();
    if (m_maxHeight == 0) {
        setFixedHeight(contentHeight());
    } else {
        setMinimumHeight(0);
        setMaximumHeight(std::min(m_maxHeight, contentHeight()));
    }
}

int RecordTable::contentHeight() const
{
    const int rows = model() ? model()->rowCount() : 0;
    const int scrollBar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
    return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() +
           2 * frameWidth() + scrollBar;
}

QSize RecordTable::sizeHint() const
{
    const int height = m_maxHeight == 0 ? contentHeight() : std::min(m_maxHeight, contentHeight());
    return {QTableView::sizeHint().width(), height};
}

QSize RecordTable::minimumSizeHint() const
{
    return {QTableView::minimumSizeHint().width(), m_maxHeight == 0 ? contentHeight() : 0};
}
