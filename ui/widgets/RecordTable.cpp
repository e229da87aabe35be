#include "ui/widgets/RecordTable.h"

#include "ui/models/CellDelegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace {

// An elastic column keeps room for this much of its texts.
constexpr int kElasticLeast = 120;
// A table scrolling within the window keeps at least this height in a very low window.
constexpr int kLeastHeight = 200;

} // namespace

RecordTable::RecordTable(QWidget *parent)
    : QTableView(parent)
{
    setItemDelegate(new CellDelegate(this));
    setUpRecordView(this);
    setTextElideMode(Qt::ElideMiddle);
    horizontalHeader()->setResizeContentsPrecision(100);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The columns are fitted to the width here, the last one taking the rest.
    horizontalHeader()->setStretchLastSection(false);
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
    m_height = Height::Fitted;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    relayout();
}

void RecordTable::scrollWithin(int maxHeight)
{
    m_height = Height::Within;
    m_maxHeight = maxHeight;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    relayout();
}

void RecordTable::scrollWithinWindow()
{
    m_height = Height::WithinWindow;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    relayout();
}

void RecordTable::setElasticColumn(int column)
{
    m_elastic = column;
    fitColumns();
}

void RecordTable::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    if (!model) {
        return;
    }
    // Records of their own (another page of draws): shown from their first row.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        relayout();
        scrollToTop();
    });
    connect(model, &QAbstractItemModel::layoutChanged, this, &RecordTable::relayout);
    connect(model, &QAbstractItemModel::rowsInserted, this, &RecordTable::relayout);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &RecordTable::relayout);
    relayout();
}

void RecordTable::relayout()
{
    // Measured in the fonts the style sheet gives.
    ensurePolished();
    m_contentWidths.clear();
    if (model()) {
        const bool rows = model()->rowCount() > 0;
        if (rows) {
            verticalHeader()->setDefaultSectionSize(sizeHintForRow(0));
        }
        for (int column = 0; column < model()->columnCount(); ++column) {
            m_contentWidths.append(rows ? sizeHintForColumn(column) : 0);
        }
    }
    fitColumns();
}

void RecordTable::fitColumns()
{
    if (!model()) {
        return;
    }
    m_headerFit.fit(horizontalHeader(), m_contentWidths, viewport()->width(), m_elastic,
                    kElasticLeast);
    // The scroll bars follow the columns now, so that the height below counts the sideways one.
    updateGeometries();
    fitHeight();
}

void RecordTable::fitHeight()
{
    updateGeometry();
    switch (m_height) {
    case Height::Fitted:
        setFixedHeight(contentHeight());
        break;
    case Height::Within:
    case Height::WithinWindow:
        setMinimumHeight(0);
        setMaximumHeight(std::min(mostHeight(), contentHeight()));
        break;
    }
}

int RecordTable::mostHeight() const
{
    if (m_height == Height::Within) {
        return m_maxHeight;
    }
    return std::max(kLeastHeight, window()->height() - kWindowReserve);
}

int RecordTable::contentHeight() const
{
    const QHeaderView *header = horizontalHeader();
    const int headerHeight =
        std::clamp(header->sizeHint().height(), header->minimumHeight(), header->maximumHeight());
    const int rows = model() ? model()->rowCount() : 0;
    const int scrollBar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
    return headerHeight + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth() +
           scrollBar;
}

QSize RecordTable::sizeHint() const
{
    const int height =
        m_height == Height::Fitted ? contentHeight() : std::min(mostHeight(), contentHeight());
    return {QTableView::sizeHint().width(), height};
}

QSize RecordTable::minimumSizeHint() const
{
    return {QTableView::minimumSizeHint().width(),
            m_height == Height::Fitted ? contentHeight() : 0};
}

void RecordTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // Also when the viewport alone changes: a vertical scroll bar takes its share of the width.
    fitColumns();
}

void RecordTable::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (m_window != window()) {
        if (m_window) {
            m_window->removeEventFilter(this);
        }
        m_window = window();
        m_window->installEventFilter(this);
    }
    fitColumns();
}

bool RecordTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize &&
        m_height == Height::WithinWindow) {
        fitHeight();
    }
    return QTableView::eventFilter(watched, event);
}

bool RecordTable::viewportEvent(QEvent *event)
{
    // A cell narrower than its text shows the whole text as a tool tip.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid()) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            if (itemDelegate()->sizeHint(option, index).width() > columnWidth(index.column())) {
                QToolTip::showText(help->globalPos(), index.data().toString(), viewport(),
                                   visualRect(index));
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}
