#include "ui/widgets/RecordTable.h"

#include "ui/models/CellDelegate.h"
#include "ui/models/RowHover.h"
#include "ui/widgets/RecordHeader.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace {

// An elastic column keeps room for this much of its texts.
constexpr int kElasticLeast = 120;
// A table scrolling within the window keeps at least this height in a very low window.
constexpr int kLeastHeight = 200;

class CurrentWhileFocused : public QObject
{
public:
    explicit CurrentWhileFocused(QAbstractItemView *view)
        : QObject(view)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *view = static_cast<QAbstractItemView *>(watched);
        QItemSelectionModel *selection = view->selectionModel();
        if (!selection || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (event->type() == QEvent::FocusOut && reason != Qt::PopupFocusReason) {
            m_left = selection->currentIndex();
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        } else if (event->type() == QEvent::FocusIn) {
            // Before the view makes its first cell current; a click makes its own cell current.
            if (reason != Qt::MouseFocusReason && m_left.isValid() &&
                !selection->currentIndex().isValid())
                selection->setCurrentIndex(m_left, QItemSelectionModel::NoUpdate);
            m_left = QPersistentModelIndex();
        }
        return false;
    }

private:
    QPersistentModelIndex m_left;
};

// The page's scroll area around widget, if any.
QScrollArea *pageScrollOf(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(w);
            scroll && scroll->widget() && scroll->widget()->isAncestorOf(widget))
            return scroll;
    }
    return nullptr;
}

} // namespace

RecordTable::RecordTable(QWidget *parent)
    : QTableView(parent)
{
    setHorizontalHeader(new RecordHeader(this));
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
    // The focus ring follows the keyboard only (the delegate asks the window).
    view->setFocusPolicy(Qt::StrongFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMouseTracking(true);
    trackHoveredRow(view);
    keepCurrentWhileFocused(view);
}

void keepCurrentWhileFocused(QAbstractItemView *view)
{
    new CurrentWhileFocused(view);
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
    // The base class connects its own handlers here, and Qt calls slots in the order of
    // connection, so the view has taken in a change before relayout() measures it.
    QTableView::setModel(model);
    if (!model) {
        return;
    }
    // Records of their own (another page of draws): shown from their first row.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        relayout();
        scrollToTop();
    });
    // Unlike a reset, these changes do not send the view back to its first row.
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
            // The first row's height becomes the height of every row, since the vertical header's
            // sections are fixed. Without rows the former height stays.
            verticalHeader()->setDefaultSectionSize(sizeHintForRow(0));
        }
        for (int column = 0; column < model()->columnCount(); ++column) {
            // With no rows the cells ask for no width, but the list still has one entry for each
            // column.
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
    m_fittedWidth = viewport()->width();
    m_fittedFont = horizontalHeader()->font();
    m_headerFit.fit(horizontalHeader(), m_contentWidths, m_fittedWidth, m_elastic, kElasticLeast);
    // The scroll bars follow the columns now, so that the height below counts the sideways one.
    updateGeometries();
    fitHeight();
}

void RecordTable::fitHeight()
{
    updateGeometry();
    // Fitted pins the height. The other modes only cap it: under a limit of 480, content of 240
    // gives a maximum of 240 and content of 2000 gives 480.
    switch (m_height) {
    case Height::Fitted:
        setFixedHeight(contentHeight());
        break;
    case Height::Within:
    case Height::WithinWindow:
        // Lifts the minimum that setFixedHeight() leaves behind when the table was fitted before.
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
    // A window 900 high allows 640. One 400 high would leave 140, so kLeastHeight raises it to
    // 200.
    return std::max(kLeastHeight, window()->height() - kWindowReserve);
}

// Multiplies instead of asking each row, which works because all rows share one height. A header
// of 36, ten rows of 40, no frame and a sideways scroll bar of 12 make 448.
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
    // A fitted table has no vertical scroll bar, so a layout must not squeeze it below its rows. A
    // scrolling one may shrink.
    return {QTableView::minimumSizeHint().width(),
            m_height == Height::Fitted ? contentHeight() : 0};
}

void RecordTable::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    // The table scrolls to the new current row within itself; the page, to the row within the
    // window (a table of all its rows does not scroll at all).
    const QModelIndex current = currentIndex();
    QScrollArea *page = current != before && current.isValid() ? pageScrollOf(this) : nullptr;
    if (page) {
        const QRect row = visualRect(current);
        const QPoint centre = viewport()->mapTo(page->widget(), row.center());
        page->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + 1);
    }
}

void RecordTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // Also when the viewport alone changes: a vertical scroll bar takes its share of the width.
    fitColumnsIfChanged();
}

void RecordTable::fitColumnsIfChanged()
{
    // Only the width and the header's font (polished at the first show) change the columns here;
    // a page laid out or shown again at the same width would fit them anew for nothing.
    if (viewport()->width() != m_fittedWidth || horizontalHeader()->font() != m_fittedFont) {
        fitColumns();
    }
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
    fitColumnsIfChanged();
}

bool RecordTable::eventFilter(QObject *watched, QEvent *event)
{
    // Only the height is fitted here, as a change of width reaches the table as its own resize.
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
            // The delegate's size hint is the width the whole text needs, so a cell that fits gets
            // no tip.
            if (itemDelegate()->sizeHint(option, index).width() > columnWidth(index.column())) {
                QToolTip::showText(help->globalPos(), index.data().toString(), viewport(),
                                   visualRect(index));
                return true;
            }
        }
        // Takes away a tip left from another cell. Returning true keeps the base class from
        // handling the event as well.
        QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}
