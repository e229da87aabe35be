#include "ui/pages/backtest/BacktestPeriodView.h"

#include "ui/pages/backtest/BacktestPeriodDelegate.h"
#include "ui/pages/backtest/BacktestPeriodModel.h"
#include "ui/style/Style.h"
#include "ui/widgets/RecordHeader.h"
#include "ui/widgets/RecordTable.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// The window's height less this is the most the table may take.
constexpr int kWindowReserve = 260;
constexpr int kLeastHeight = 200;
constexpr int kMeasuredRows = 30;

constexpr auto kRows = QItemSelectionModel::Rows;

} // namespace

BacktestPeriodView::BacktestPeriodView(QWidget *parent)
    : QTreeView(parent)
    , m_model(new BacktestPeriodModel(this))
{
    setHeader(new RecordHeader(this));
    Style::setRole(this, QStringLiteral("period-table"));
    setAccessibleName(QStringLiteral("逐期明细"));
    setModel(m_model);
    setItemDelegate(new BacktestPeriodDelegate([this] { return header()->length(); }, this));
    setRootIsDecorated(false);
    setIndentation(0);
    // Rows open through the selection only.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(false);
    // Single in effect (followSelection keeps one row); multiple in name, so that the accessibility
    // toggle may also unselect the one selected row.
    setSelectionMode(QAbstractItemView::MultiSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(true);
    keepCurrentWhileFocused(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The columns are fitted to the width here (fitColumns), the last one taking the rest.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setHighlightSections(false);
    header()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap));
    // Each column holds texts of one shape (issues, dates, small figures): its first rows show
    // how wide it must be.
    header()->setResizeContentsPrecision(kMeasuredRows);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BacktestPeriodView::followSelection);
    connect(this, &QTreeView::activated, this, &BacktestPeriodView::togglePeriod);
    // A detail row wraps its numbers to the table's width.
    connect(header(), &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
}

void BacktestPeriodView::setPeriods(const QList<BacktestPeriod> &periods, const QString &openIssue)
{
    m_quiet = true;
    m_model->setPeriods(periods);
    m_open = QPersistentModelIndex();
    // Column widths in the table's own font, which the style sheet sets.
    ensurePolished();
    m_contentWidths.clear();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        m_contentWidths.append(m_model->rowCount() > 0 ? sizeHintForColumn(column) : 0);
    }
    fitColumns();
    const QModelIndex open = openIssue.isEmpty() ? QModelIndex() : m_model->periodIndex(openIssue);
    if (open.isValid()) {
        selectionModel()->select(open, QItemSelectionModel::ClearAndSelect | kRows);
    }
    m_quiet = false;
    updateGeometry();
}

QString BacktestPeriodView::openIssue() const
{
    return m_open.isValid() ? m_model->period(m_open).draw.issue : QString();
}

void BacktestPeriodView::togglePeriod(const QModelIndex &index)
{
    if (!index.isValid()) {
        return;
    }
    const QModelIndex row =
        BacktestPeriodModel::isDetail(index) ? index.parent() : m_model->index(index.row(), 0);
    if (m_open == row) {
        selectionModel()->clearSelection();
    } else {
        selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | kRows);
    }
}

QItemSelectionModel::SelectionFlags BacktestPeriodView::selectionCommand(const QModelIndex &index,
                                                                         const QEvent *event) const
{
    // A press of the mouse or of Space opens or closes; moving through the rows does not.
    const bool press = event && (event->type() == QEvent::MouseButtonPress ||
                                 (event->type() == QEvent::KeyPress &&
                                  static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Space));
    if (!press || !index.isValid() || BacktestPeriodModel::isDetail(index)) {
        return QItemSelectionModel::NoUpdate;
    }
    return m_open.isValid() && m_open.row() == index.row()
               ? QItemSelectionModel::Deselect | kRows
               : QItemSelectionModel::ClearAndSelect | kRows;
}

void BacktestPeriodView::followSelection(const QItemSelection &added)
{
    // The row selected last is the one; a detail row stands for its period.
    const QModelIndexList selected = selectionModel()->selectedRows();
    QModelIndex chosen = !added.isEmpty()     ? added.indexes().first()
                         : selected.isEmpty() ? QModelIndex()
                                              : selected.first();
    if (BacktestPeriodModel::isDetail(chosen)) {
        chosen = chosen.parent();
    }
    chosen = chosen.isValid() ? m_model->index(chosen.row(), 0) : QModelIndex();
    if (chosen.isValid() && selected != QModelIndexList {chosen}) {
        selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect | kRows);
        return;
    }
    if (chosen == m_open) {
        return;
    }
    if (m_open.isValid()) {
        collapse(m_open);
    }
    m_open = chosen;
    if (chosen.isValid()) {
        setFirstColumnSpanned(0, chosen, true);
        expand(chosen);
    }
    updateGeometry();
    if (!m_quiet) {
        Q_EMIT openIssueChanged(openIssue());
    }
}

void BacktestPeriodView::fitColumns()
{
    m_headerFit.fit(header(), m_contentWidths, viewport()->width());
    // A header on two lines takes more of the height.
    updateGeometry();
}

void BacktestPeriodView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    fitColumns();
}

int BacktestPeriodView::headerHeight() const
{
    const QHeaderView *top = header();
    return std::clamp(top->sizeHint().height(), top->minimumHeight(), top->maximumHeight());
}

int BacktestPeriodView::contentHeight() const
{
    int rows = 0;
    if (m_model->rowCount() > 0) {
        rows = indexRowSizeHint(m_model->index(0, 0)) * m_model->rowCount();
    }
    if (m_open.isValid()) {
        rows += indexRowSizeHint(m_model->index(0, 0, m_open));
    }
    const int scrollBar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
    return headerHeight() + rows + 2 * frameWidth() + scrollBar;
}

QSize BacktestPeriodView::sizeHint() const
{
    const int most = std::max(kLeastHeight, window()->height() - kWindowReserve);
    return {QTreeView::sizeHint().width(), std::min(most, contentHeight())};
}

QSize BacktestPeriodView::minimumSizeHint() const
{
    return {QTreeView::minimumSizeHint().width(), sizeHint().height()};
}

bool BacktestPeriodView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize) {
        updateGeometry();
    }
    return QTreeView::eventFilter(watched, event);
}

void BacktestPeriodView::showEvent(QShowEvent *event)
{
    QTreeView::showEvent(event);
    if (m_watchedWindow != window()) {
        if (m_watchedWindow) {
            m_watchedWindow->removeEventFilter(this);
        }
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    updateGeometry();
}

void BacktestPeriodView::keyPressEvent(QKeyEvent *event)
{
    // Selecting is opening, and only one row opens.
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void BacktestPeriodView::paintEvent(QPaintEvent *event)
{
    // The current row's ring only while the window shows keyboard focus; the tree would ring the
    // row opened by a click as well.
    setAllColumnsShowFocus(window()->testAttribute(Qt::WA_KeyboardFocusChange));
    QTreeView::paintEvent(event);
}

void BacktestPeriodView::mouseMoveEvent(QMouseEvent *event)
{
    QTreeView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !BacktestPeriodModel::isDetail(index)) {
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->unsetCursor();
    }
}
