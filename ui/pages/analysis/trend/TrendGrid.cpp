/*
 * Keeps one chart, its display options, the highlighted number and the hovered row, and turns them
 * into painting, scrolling, tooltips and mouse actions. Cell geometry comes from a TrendGridLayout
 * built afresh from the current area, row count and figure width, so these must be set before the
 * scroll bars are ranged or a cell is located. Row positions are as shown, and shownRow() maps
 * them to the chart. A new chart or new options repaint the viewport and make screen readers
 * reread the table.
 */
#include "ui/pages/analysis/trend/TrendGrid.h"

#include "ui/pages/analysis/trend/TrendGridAccessible.h"

#include <QAccessible>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

// The largest figure the chart shows: the omissions of its rows are at most the largest one.
int widestFigure(const TrendChart &chart)
{
    int widest = 0;
    // Comparing values is enough to find the most digits: of 9, 12 and 104 the last wins. A chart
    // without statistics yields 0.
    for (const TrendStat &stat : chart.stats)
        widest =
            std::max({widest, stat.count, stat.averageOmission, stat.maxOmission, stat.maxStreak});
    return widest;
}

// The rows, their order or their texts changed: screen readers read the table afresh.
void announceReset(QObject *grid)
{
    QAccessibleTableModelChangeEvent event(grid, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

} // namespace

TrendGrid::TrendGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // The static's initialiser runs once per process, so the factory is installed with the first
    // grid and not again with later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(trendGridAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("trend-grid"));
    setAccessibleName(QStringLiteral("走势图"));
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events arrive only while a button is held, and the hovered row could
    // not follow the pointer.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // One default entry per number, so that cellText() can read the footer cells before the first
    // setChart().
    m_chart.stats.resize(numberCount());
}

void TrendGrid::setChart(const TrendChart &chart, DrawArea area)
{
    m_chart = chart;
    m_area = area;
    // Measured before updateGeometry() and updateScrollBars(), because layout() takes its column
    // width from this figure.
    m_figureWidth = QFontMetrics(TrendGridPainter::figureFont(font()))
                        .horizontalAdvance(QString::number(widestFigure(chart)));
    // The highlight belonged to the old chart, whose area may have had other numbers. The signal
    // waits until the end, so that its receivers find the new chart in place.
    const bool cleared = std::exchange(m_highlighted, 0) != 0;
    m_hoveredRow = -1;
    updateGeometry();
    updateScrollBars();
    scrollToNewest();
    viewport()->update();
    announceReset(this);
    if (cleared)
        Q_EMIT highlightChanged(0);
}

void TrendGrid::setOptions(const TrendOptions &options)
{
    const bool reordered = options.newestFirst != m_options.newestFirst;
    m_options = options;
    // The same position now holds another row, so the hover is dropped. The scroll range depends
    // on the row count, not on the order, and stays valid.
    if (reordered) {
        m_hoveredRow = -1;
        scrollToNewest();
    }
    viewport()->update();
    announceReset(this);
}

void TrendGrid::toggleHighlight(int number)
{
    // With 7 highlighted, 7 gives 0 and 9 gives 9. The number is not checked, so callers must keep
    // it within 1 to numberCount().
    m_highlighted = m_highlighted == number ? 0 : number;
    viewport()->update();
    Q_EMIT highlightChanged(m_highlighted);
}

const TrendRow &TrendGrid::shownRow(int row) const
{
    return m_chart.rows.at(m_options.chartIndex(row, rowCount()));
}

QString TrendGrid::cellText(const TrendCell &cell) const
{
    switch (cell.part) {
    case TrendCell::Part::Header:
        return cell.column < 0 ? QStringLiteral("期号") : twoDigit(cell.column + 1);
    case TrendCell::Part::Body: {
        const TrendRow &row = shownRow(cell.row);
        if (cell.column < 0)
            return row.issue;
        const int omission = row.omissions.at(cell.column);
        // An omission of 0 means the number was drawn in that row, so its two digits show whatever
        // the options say.
        if (omission == 0)
            return twoDigit(cell.column + 1);
        return m_options.showOmission ? QString::number(omission) : QString();
    }
    case TrendCell::Part::Footer: {
        if (cell.column < 0)
            return TrendGridLayout::footerLabels().at(cell.row);
        return QString::number(trendFooterValue(m_chart.stats.at(cell.column), cell.row));
    }
    case TrendCell::Part::None:
        break;
    }
    return {};
}

QString TrendGrid::cellDescription(const TrendCell &cell) const
{
    if (cell.part == TrendCell::Part::Body) {
        const TrendRow &row = shownRow(cell.row);
        if (cell.column < 0)
            return row.date;
        return QStringLiteral("第 %1 期 · %2 · 遗漏 %3")
            .arg(row.issue, twoDigit(cell.column + 1),
                 QString::number(row.omissions.at(cell.column)));
    }
    if (cell.part == TrendCell::Part::Footer && cell.column >= 0)
        return TrendGridLayout::footerLabels().at(cell.row) + QStringLiteral(" · ") +
               twoDigit(cell.column + 1);
    return {};
}

QPoint TrendGrid::scrollOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QSize TrendGrid::fullSize() const
{
    return layout().fullSize();
}

int TrendGrid::rowsWithin(int height) const
{
    return layout().rowsWithin(height);
}

QSize TrendGrid::sizeHint() const
{
    // At most 18 rows are asked for: 18 * 24 plus 44 for the header and 96 for the footer is 572,
    // and the horizontal bar comes on top. An empty chart still asks for one row.
    const int rows = std::clamp(rowCount(), 1, TrendGridLayout::kShownRows);
    return {layout().contentWidth() + verticalScrollBar()->sizeHint().width(),
            TrendGridLayout::kHeaderHeight + rows * TrendGridLayout::kRowHeight +
                layout().footerHeight() + horizontalScrollBar()->sizeHint().height()};
}

QSize TrendGrid::minimumSizeHint() const
{
    return {TrendGridLayout::kIssueWidth + 4 * layout().cellWidth(),
            TrendGridLayout::kHeaderHeight + TrendGridLayout::kRowHeight + layout().footerHeight()};
}

TrendCell TrendGrid::cellAt(const QPoint &point) const
{
    return layout().cellAt(point, scrollOffset(), viewport()->height());
}

QRect TrendGrid::cellRect(const TrendCell &cell) const
{
    return layout().cellRect(cell, scrollOffset(), viewport()->height());
}

void TrendGrid::updateScrollBars()
{
    using L = TrendGridLayout;
    const L geometry = layout();
    const QSize view = viewport()->size();
    // The rows scroll in what the header and the footer leave: a view 572 high leaves 432, so 30
    // rows of 24 give a range of 0 to 720 - 432 = 288.
    const int body = std::max(0, view.height() - L::kHeaderHeight - geometry.footerHeight());
    verticalScrollBar()->setRange(0, std::max(0, rowCount() * L::kRowHeight - body));
    verticalScrollBar()->setPageStep(std::max(int(L::kRowHeight), body));
    verticalScrollBar()->setSingleStep(L::kRowHeight);
    horizontalScrollBar()->setRange(0, std::max(0, geometry.contentWidth() - view.width()));
    horizontalScrollBar()->setPageStep(
        std::max(geometry.cellWidth(), view.width() - L::kIssueWidth));
    horizontalScrollBar()->setSingleStep(geometry.cellWidth());
}

void TrendGrid::scrollToNewest()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(m_options.newestFirst ? bar->minimum() : bar->maximum());
}

void TrendGrid::setHovered(int row)
{
    if (row == m_hoveredRow)
        return;
    m_hoveredRow = row;
    viewport()->update();
}

void TrendGrid::resizeEvent(QResizeEvent *event)
{
    // A grid scrolled to its newest row stays there when the view grows or shrinks.
    QScrollBar *bar = verticalScrollBar();
    // Read before the ranges change: if the maximum grows from 100 to 148, the value stays at 100
    // and no longer looks like the newest end.
    const bool atNewest =
        m_options.newestFirst ? bar->value() == bar->minimum() : bar->value() == bar->maximum();
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    if (atNewest)
        scrollToNewest();
}

void TrendGrid::mouseMoveEvent(QMouseEvent *event)
{
    const TrendCell cell = cellAt(event->position().toPoint());
    setHovered(cell.part == TrendCell::Part::Body ? cell.row : -1);
    const bool pressable = cell.part == TrendCell::Part::Header && cell.column >= 0;
    viewport()->setCursor(pressable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TrendGrid::mousePressEvent(QMouseEvent *event)
{
    const TrendCell cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.part == TrendCell::Part::Header &&
        cell.column >= 0) {
        toggleHighlight(cell.column + 1);
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

bool TrendGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const TrendCell cell = cellAt(help->pos());
        // The issue column and the footer show no tooltip, though cellDescription() has texts for
        // them, which screen readers get.
        const QString text = cell.column >= 0 ? cellDescription(cell) : QString();
        if (cell.part == TrendCell::Part::Body && !text.isEmpty()) {
            QToolTip::showText(help->globalPos(), text, viewport(), cellRect(cell));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    // No move event follows once the pointer has left, so the hover is cleared here.
    if (event->type() == QEvent::Leave)
        setHovered(-1);
    return QAbstractScrollArea::viewportEvent(event);
}

TrendScene TrendGrid::scene(int hoveredRow) const
{
    return {m_chart, layout(), m_options, m_highlighted, hoveredRow};
}

void TrendGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    m_painter.paint(painter, scene(m_hoveredRow), font(), scrollOffset(), viewport()->size());
}

QImage TrendGrid::renderImage() const
{
    QImage image(fullSize(), QImage::Format_RGB32);
    // A fresh QImage holds undefined pixels, hence the fill. The image has the full height, so the
    // rows fit without an offset.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The hover belongs to the screen, not to the picture.
    m_painter.paint(painter, scene(-1), font(), {0, 0}, image.size());
    return image;
}
