/*
 * Shows a chart of draws as a scrolling table whose issue column, header and footer stay in place
 * while the number cells move beneath them. setChart and setOptions store the data, scroll to the
 * newest row, when the order or the data changed, and have the view repainted and read afresh by
 * screen readers. Rows are addressed as shown on the screen; chartIndex turns them into rows of
 * the chart, so painting, hit testing and texts agree in either order. cellAt and cellRect share
 * the geometry that the paint methods use, and a change to one has to be made in the others. The
 * screen and the exported picture go through the same paintGrid, which draws from pixmaps and
 * figures cached between paints.
 */
#include "ui/widgets/TrendGrid.h"

#include "ui/style/Palette.h"
#include "ui/widgets/Ball.h"
#include "ui/widgets/TrendGridAccessible.h"

#include <QAccessible>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <span>
#include <utility>

namespace {

constexpr int kIssueWidth = 66;
constexpr int kHeaderHeight = 44;
// Part of kHeaderHeight: 18 px for the zone captions leave 44 - 18 = 26 px for the numbers below
// them.
constexpr int kZoneCaptionHeight = 18;
constexpr int kRowHeight = 24;
constexpr int kFooterRows = 4;
constexpr int kFrontCellWidth = 25;
constexpr int kBackCellWidth = 46;
constexpr int kBallDiameter = 20;
constexpr int kGroupRows = 5;
constexpr int kShownRows = 18; // rows the grid asks room for: it fits the window with the page
constexpr int kFigurePx = 11;
constexpr int kTextPx = 12;
constexpr qreal kLineWidth = 1.5;
constexpr int kSegmentPad = 2; // room for the line's width and smoothing

// The three front zones, as first and last index; the back area is one zone.
struct Zone
{
    // Column indexes from 0 with both ends included: {12, 23} covers the numbers 13 to 24, which
    // is why widths are computed from last - first + 1.
    int first;
    int last;
    const char16_t *caption;
};
constexpr Zone kFrontZones[] = {{0, 11, u"一区"}, {12, 23, u"二区"}, {24, 34, u"三区"}};
constexpr Zone kBackZones[] = {{0, 11, u"后区"}};

QColor colour(QRgb value)
{
    return QColor::fromRgba(value);
}

// The rows, their order or their texts changed: screen readers read the table afresh.
void announceReset(QObject *grid)
{
    QAccessibleTableModelChangeEvent event(grid, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

// The figure of a footer row, in the order of footerLabels().
int footerValue(const TrendStat &stat, int row)
{
    // row must be below kFooterRows; this array, footerLabels() and kFooterRows have to change
    // together.
    const int values[] = {stat.count, stat.averageOmission, stat.maxOmission, stat.maxStreak};
    return values[row];
}

QFont pixelFont(const QFont &base, int px, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

} // namespace

TrendGrid::TrendGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // The static runs the installation with the first grid only, however many are made.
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
    // Without tracking, moves would arrive only while a button is down, and the hovered row could
    // not follow the mouse.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // The footer reads a stat for each number even with no rows, so an empty grid needs default
    // ones before its first chart.
    m_chart.stats.resize(numberCount());
}

void TrendGrid::setChart(const TrendChart &chart, DrawArea area)
{
    // The chart must bring a stat for each number of the area and an omission for each number in
    // each row, since painting reads them with at().
    m_chart = chart;
    m_area = area;
    // Clears the highlight and remembers whether there was one. The signal is sent last, once the
    // grid already shows the new chart, and not at all when nothing was highlighted.
    const bool cleared = std::exchange(m_highlighted, 0) != 0;
    m_hoveredRow = -1;
    updateGeometry();
    // Before scrollToNewest(), which relies on the bar's maximum being that of the new rows.
    updateScrollBars();
    scrollToNewest();
    viewport()->update();
    announceReset(this);
    if (cleared)
        Q_EMIT highlightChanged(0);
}

void TrendGrid::setOptions(const TrendOptions &options)
{
    // Reversing the rows gives each shown index another draw, so the hover is dropped and the view
    // returns to the newest row. Other options leave the scroll position alone.
    const bool reordered = options.newestFirst != m_options.newestFirst;
    m_options = options;
    if (reordered) {
        m_hoveredRow = -1;
        scrollToNewest();
    }
    viewport()->update();
    announceReset(this);
}

void TrendGrid::toggleHighlight(int number)
{
    // Choosing the highlighted number again clears it: with 7 highlighted, another 7 gives 0,
    // which stands for none, while 9 moves the highlight to 9.
    m_highlighted = m_highlighted == number ? 0 : number;
    viewport()->update();
    Q_EMIT highlightChanged(m_highlighted);
}

int TrendGrid::chartIndex(int shownRow) const
{
    // The chart keeps its oldest row first. With 30 rows shown newest first, shown row 0 is chart
    // row 29 and shown row 29 is chart row 0.
    return m_options.newestFirst ? rowCount() - 1 - shownRow : shownRow;
}

const TrendRow &TrendGrid::shownRow(int row) const
{
    return m_chart.rows.at(chartIndex(row));
}

const QStringList &TrendGrid::footerLabels()
{
    static const QStringList labels {QStringLiteral("出现次数"), QStringLiteral("平均遗漏"),
                                     QStringLiteral("最大遗漏"), QStringLiteral("最大连出")};
    return labels;
}

QString TrendGrid::cellText(const TrendCell &cell) const
{
    // Column -1 is the issue column at the left; the others count from 0, so the number is column
    // + 1.
    switch (cell.part) {
    case TrendCell::Part::Header:
        return cell.column < 0 ? QStringLiteral("期号") : twoDigit(cell.column + 1);
    case TrendCell::Part::Body: {
        const TrendRow &row = shownRow(cell.row);
        if (cell.column < 0)
            return row.issue;
        const int omission = row.omissions.at(cell.column);
        // An omission of 0 marks a number drawn in this row: its text is the number itself, even
        // when the omission figures are switched off.
        if (omission == 0)
            return twoDigit(cell.column + 1);
        return m_options.showOmission ? QString::number(omission) : QString();
    }
    case TrendCell::Part::Footer: {
        if (cell.column < 0)
            return footerLabels().at(cell.row);
        return QString::number(footerValue(m_chart.stats.at(cell.column), cell.row));
    }
    case TrendCell::Part::None:
        break;
    }
    return {};
}

QString TrendGrid::cellDescription(const TrendCell &cell) const
{
    // Gives the omission even where cellText() is empty because the figures are switched off.
    // Header cells and the footer's label column have no description.
    if (cell.part == TrendCell::Part::Body) {
        const TrendRow &row = shownRow(cell.row);
        if (cell.column < 0)
            return row.date;
        return QStringLiteral("第 %1 期 · %2 · 遗漏 %3")
            .arg(row.issue, twoDigit(cell.column + 1),
                 QString::number(row.omissions.at(cell.column)));
    }
    if (cell.part == TrendCell::Part::Footer && cell.column >= 0)
        return footerLabels().at(cell.row) + QStringLiteral(" · ") + twoDigit(cell.column + 1);
    return {};
}

int TrendGrid::cellWidth() const
{
    return m_area == DrawArea::Front ? kFrontCellWidth : kBackCellWidth;
}

int TrendGrid::contentWidth() const
{
    // For the 35 columns of the front zones this is 66 + 35 * 25 = 941 px.
    return kIssueWidth + numberCount() * cellWidth();
}

int TrendGrid::footerHeight() const
{
    return kFooterRows * kRowHeight;
}

// The rows' share of a view of the given height: what the header and the footer leave, but no
// more than the rows need.
int TrendGrid::bodyHeight(int viewHeight) const
{
    // In a view 600 px high 600 - 44 - 96 = 460 px are left; 10 rows need only 240, so the footer
    // starts at 284, right under the last row. A view too low for header and footer gives 0, not a
    // negative height.
    return std::clamp(viewHeight - kHeaderHeight - footerHeight(), 0, rowCount() * kRowHeight);
}

QPoint TrendGrid::scrollOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QSize TrendGrid::fullSize() const
{
    // At this height bodyHeight() comes out as exactly the height of the rows, so a picture of
    // this size needs no scrolling.
    return {contentWidth(), kHeaderHeight + rowCount() * kRowHeight + footerHeight()};
}

int TrendGrid::rowsWithin(int height) const
{
    // Whole rows only: a height of 200 leaves 60 px, which is 2 rows.
    return std::max(0, (height - kHeaderHeight - footerHeight()) / kRowHeight);
}

QSize TrendGrid::sizeHint() const
{
    // An empty chart still asks for one row and a long one for 18, which is 44 + 432 + 96 = 572
    // px. Both scroll bars are counted in whether they show or not, so their appearing does not
    // take room from the cells.
    const int rows = std::clamp(rowCount(), 1, kShownRows);
    return {contentWidth() + verticalScrollBar()->sizeHint().width(),
            kHeaderHeight + rows * kRowHeight + footerHeight() +
                horizontalScrollBar()->sizeHint().height()};
}

QSize TrendGrid::minimumSizeHint() const
{
    // Enough for the issue column, four numbers and one row between header and footer.
    return {kIssueWidth + 4 * cellWidth(), kHeaderHeight + kRowHeight + footerHeight()};
}

TrendCell TrendGrid::cellAt(const QPoint &point) const
{
    // Takes a point of the viewport. Callers have to check part before using the cell: below the
    // footer the column may be set although the point is on no part.
    const QPoint offset = scrollOffset();
    const int body = bodyHeight(viewport()->height());
    TrendCell cell;
    if (point.x() < 0 || point.y() < 0)
        return cell;
    // Tested before the offset is added, because the issue column does not scroll sideways.
    if (point.x() < kIssueWidth) {
        cell.column = -1;
    } else {
        // For example, x = 120 in the front area scrolled by 50 gives (120 - 66 + 50) / 25 = 4,
        // the number 5.
        const int column = (point.x() - kIssueWidth + offset.x()) / cellWidth();
        if (column >= numberCount())
            return cell;
        cell.column = column;
    }
    if (point.y() < kHeaderHeight) {
        cell.part = TrendCell::Part::Header;
    } else if (point.y() < kHeaderHeight + body) {
        cell.part = TrendCell::Part::Body;
        // A shown row, counted from the top of the scrolled content: y = 100 with an offset of 240
        // gives (100 - 44 + 240) / 24 = 12.
        cell.row = (point.y() - kHeaderHeight + offset.y()) / kRowHeight;
    } else if (point.y() < kHeaderHeight + body + footerHeight()) {
        cell.part = TrendCell::Part::Footer;
        // The footer stays in place, so no offset is added here.
        cell.row = (point.y() - kHeaderHeight - body) / kRowHeight;
    }
    return cell;
}

QRect TrendGrid::cellRect(const TrendCell &cell) const
{
    // The counterpart of cellAt(), in viewport coordinates. The rectangle is not clipped: that of
    // a cell scrolled away lies under the header or outside the view.
    const QPoint offset = scrollOffset();
    const int x = cell.column < 0 ? 0 : kIssueWidth + cell.column * cellWidth() - offset.x();
    const int width = cell.column < 0 ? kIssueWidth : cellWidth();
    switch (cell.part) {
    case TrendCell::Part::Header:
        return {x, 0, width, kHeaderHeight};
    case TrendCell::Part::Body:
        return {x, kHeaderHeight + cell.row * kRowHeight - offset.y(), width, kRowHeight};
    case TrendCell::Part::Footer:
        return {x, kHeaderHeight + bodyHeight(viewport()->height()) + cell.row * kRowHeight, width,
                kRowHeight};
    case TrendCell::Part::None:
        break;
    }
    return {};
}

void TrendGrid::updateScrollBars()
{
    const QSize view = viewport()->size();
    // Unlike bodyHeight(), not limited to what the rows need: spare height simply makes the range
    // below empty.
    const int body = std::max(0, view.height() - kHeaderHeight - footerHeight());
    // The bar counts pixels: 100 rows in a view 572 px high give 2400 - 432 = 1968.
    verticalScrollBar()->setRange(0, std::max(0, rowCount() * kRowHeight - body));
    // At least one row, so that paging still moves in a view with no height left for the body.
    verticalScrollBar()->setPageStep(std::max(kRowHeight, body));
    verticalScrollBar()->setSingleStep(kRowHeight);
    // The issue column is in both widths and cancels out; a page, below, leaves it out because it
    // does not scroll.
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth() - view.width()));
    horizontalScrollBar()->setPageStep(std::max(cellWidth(), view.width() - kIssueWidth));
    horizontalScrollBar()->setSingleStep(cellWidth());
}

void TrendGrid::scrollToNewest()
{
    QScrollBar *bar = verticalScrollBar();
    // Relies on the range being up to date, so after a change of rows or size updateScrollBars()
    // goes first.
    bar->setValue(m_options.newestFirst ? bar->minimum() : bar->maximum());
}

void TrendGrid::setHovered(int row)
{
    // Mouse moves within one row come in great numbers and must not repaint the view each time.
    if (row == m_hoveredRow)
        return;
    m_hoveredRow = row;
    viewport()->update();
}

void TrendGrid::resizeEvent(QResizeEvent *event)
{
    // A grid scrolled to its newest row stays there when the view grows or shrinks.
    QScrollBar *bar = verticalScrollBar();
    // Read before the range changes, as a new range may move the value. When all rows fit, minimum
    // and maximum are equal and this is true, so a grid that then becomes too low also shows its
    // newest row.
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
    // The issue cell counts as part of its row and lights it up as well; over the header and the
    // footer no row is lit.
    setHovered(cell.part == TrendCell::Part::Body ? cell.row : -1);
    const bool pressable = cell.part == TrendCell::Part::Header && cell.column >= 0;
    viewport()->setCursor(pressable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TrendGrid::mousePressEvent(QMouseEvent *event)
{
    const TrendCell cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.part == TrendCell::Part::Header &&
        cell.column >= 0) {
        // Highlights are kept as numbers from 1, not as columns, which leaves 0 free for none.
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
        // Number cells of the body alone get a tool tip; anywhere else one still showing is
        // hidden. The cell's rectangle goes with the text, so that the tip closes once the mouse
        // leaves that cell.
        const QString text = cell.column >= 0 ? cellDescription(cell) : QString();
        if (cell.part == TrendCell::Part::Body && !text.isEmpty()) {
            QToolTip::showText(help->globalPos(), text, viewport(), cellRect(cell));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    // No further mouse move tells that the pointer is gone, so the hover would stay lit without
    // this.
    if (event->type() == QEvent::Leave)
        setHovered(-1);
    return QAbstractScrollArea::viewportEvent(event);
}

void TrendGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    paintGrid(painter, scrollOffset(), viewport()->size(), m_hoveredRow);
}

QImage TrendGrid::renderImage() const
{
    // The whole chart, whatever the scroll position, with the current options and highlight. An
    // image has a pixel ratio of 1, so on a denser screen the cached pixmaps are made anew here
    // and again at the next paint.
    QImage image(fullSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The hover belongs to the screen, not to the picture.
    paintGrid(painter, {0, 0}, image.size(), -1);
    return image;
}

const QStaticText &TrendGrid::figure(int value) const
{
    auto found = m_figures.find(value);
    if (found == m_figures.end()) {
        QStaticText text(QString::number(value));
        text.setTextFormat(Qt::PlainText);
        // Laid out in advance in the same font that paintBody and paintFooter set on their
        // painters; all three have to stay alike for the prepared layout to be of use.
        text.prepare(QTransform(), pixelFont(font(), kFigurePx));
        found = m_figures.insert(value, text);
    }
    return *found;
}

void TrendGrid::paintGrid(QPainter &painter, const QPoint &offset, const QSize &view,
                          int hovered) const
{
    // The view's size and offset are parameters so that a picture can be painted as well as the
    // viewport. Each fixed part is given only the direction it scrolls in: the issues move
    // vertically, the header and the footer sideways.
    painter.fillRect(QRect(QPoint(), view), Qt::white);
    paintBody(painter, offset, view, hovered);
    paintIssues(painter, offset.y(), view, hovered);
    paintHeader(painter, offset.x(), view);
    paintFooter(painter, offset.x(), view);
}

// The body's rules as one tile of five rows and every column: the white cells, the middle
// front zone, the cell rules, the zone bounds and the stronger rule under every fifth row.
const QPixmap &TrendGrid::bodyTile(qreal ratio) const
{
    // The tile depends on the area and the pixel ratio alone, not on rows or options, so it
    // outlives a new chart of the same area.
    if (!m_tile.isNull() && m_tile.devicePixelRatio() == ratio && m_tileArea == m_area)
        return m_tile;
    const int width = cellWidth();
    const QSize size(numberCount() * width, kGroupRows * kRowHeight);
    // Made in device pixels; the ratio set next lets the painting below go on in logical ones.
    m_tile = QPixmap(size * ratio);
    m_tile.setDevicePixelRatio(ratio);
    m_tileArea = m_area;
    m_tile.fill(Qt::white);
    QPainter painter(&m_tile);
    const std::span<const Zone> zones = m_area == DrawArea::Front
                                            ? std::span<const Zone>(kFrontZones)
                                            : std::span<const Zone>(kBackZones);
    // The middle zone takes columns 12 to 23: 300 px starting at 300.
    if (m_area == DrawArea::Front) {
        painter.fillRect(QRect(zones[1].first * width, 0,
                               (zones[1].last - zones[1].first + 1) * width, size.height()),
                         colour(Palette::surfaceHover));
    }
    // Each rule is the last pixel line of its row, at 23, 47, 71, 95 and 119, so the rows stay 24
    // px apart and the tile repeats without a seam.
    for (int r = 1; r <= kGroupRows; ++r) {
        painter.fillRect(QRect(0, r * kRowHeight - 1, size.width(), 1),
                         colour(r == kGroupRows ? Palette::trendGroupLine : Palette::rule));
    }
    for (int c = 1; c < numberCount(); ++c)
        painter.fillRect(QRect(c * width, 0, 1, size.height()), colour(Palette::rule));
    painter.fillRect(QRect(size.width() - 1, 0, 1, size.height()), colour(Palette::rule));
    // After the cell rules, which lie on the same pixels at the zone bounds. The first zone is
    // skipped, as its left bound is the edge of the issue column; the back area thus gets none.
    for (const Zone &zone : zones.subspan(1))
        painter.fillRect(QRect(zone.first * width, 0, 1, size.height()),
                         colour(Palette::trendZoneLine));
    return m_tile;
}

const QPixmap &TrendGrid::ballPixmap(int number, qreal ratio) const
{
    // The same number is painted differently in the two areas, so the balls kept under their
    // numbers are dropped when the area changes, as they are for another pixel ratio.
    if (m_ballRatio != ratio || m_ballArea != m_area) {
        m_balls.clear();
        m_ballRatio = ratio;
        m_ballArea = m_area;
    }
    auto found = m_balls.find(number);
    if (found == m_balls.end()) {
        QPixmap ball(QSize(kBallDiameter, kBallDiameter) * ratio);
        ball.setDevicePixelRatio(ratio);
        ball.fill(Qt::transparent);
        QPainter painter(&ball);
        painter.setFont(font());
        Ball::paint(painter, QRectF(0, 0, kBallDiameter, kBallDiameter), number,
                    m_area == DrawArea::Front ? BallArea::Front : BallArea::Back, true);
        found = m_balls.insert(number, ball);
    }
    return *found;
}

void TrendGrid::paintBody(QPainter &painter, const QPoint &offset, const QSize &view,
                          int hovered) const
{
    const int body = bodyHeight(view.height());
    if (rowCount() == 0 || body == 0)
        return;
    const int width = cellWidth();
    const int count = numberCount();
    const int firstRow = offset.y() / kRowHeight;
    // Rows cut by an edge are included: offset 30 and a body of 240 give rows 1 to 11. The - 1
    // leaves out a row that would begin exactly at the bottom edge.
    const int lastRow = std::min(rowCount() - 1, (offset.y() + body - 1) / kRowHeight);
    const int firstColumn = std::max(0, offset.x() / width);
    const int lastColumn = std::min(count - 1, (offset.x() + view.width() - kIssueWidth) / width);
    const auto columnX = [&](int c) {
        return kIssueWidth + c * width - offset.x();
    };
    const auto rowY = [&](int r) {
        return kHeaderHeight + r * kRowHeight - offset.y();
    };

    painter.save();
    // Half-scrolled cells reach beyond the body, and the clip keeps them off the issue column, the
    // header and the footer.
    painter.setClipRect(kIssueWidth, kHeaderHeight, view.width() - kIssueWidth, body);
    const int top = rowY(firstRow);
    const int bottom = rowY(lastRow + 1);
    const qreal ratio = painter.device()->devicePixelRatio();

    // One tiled fill for the rules; tall fills of their own would cost one each.
    const QPixmap &tile = bodyTile(ratio);
    const int tileHeight = kGroupRows * kRowHeight;
    // Ends at the last column; in a wider view the tile would otherwise start again to its right.
    const int visibleWidth = std::min(view.width() - kIssueWidth, count * width - offset.x());
    // The vertical phase keeps the strong rule under every fifth shown row: scrolled by 130, the
    // tile starts 130 % 120 = 10 px down.
    painter.drawTiledPixmap(QRect(kIssueWidth, kHeaderHeight, visibleWidth, body), tile,
                            QPoint(offset.x(), offset.y() % tileHeight));

    // Translucent marks over the rules: the shaded layers, the highlighted column, the hover.
    if (m_options.layered) {
        const QColor layer =
            colour(m_area == DrawArea::Front ? Palette::trendFrontLayer : Palette::trendBackLayer);
        for (int r = firstRow; r <= lastRow; ++r) {
            // A row lies below a number's last hit when it is among the newest omission rows.
            const int sinceNewest = m_options.newestFirst ? r : rowCount() - 1 - r;
            for (int c = firstColumn; c <= lastColumn;) {
                const auto shaded = [&](int k) {
                    // The highlighted column is left out, so that two translucent colours do not
                    // add up there. With a current omission of 3 the rows 0, 1 and 2 from the
                    // newest are shaded, and row 3 holds the hit.
                    return k + 1 != m_highlighted &&
                           m_chart.stats.at(k).currentOmission > sinceNewest;
                };
                if (!shaded(c)) {
                    ++c;
                    continue;
                }
                // Neighbouring shaded cells are joined into one fill, which saves a call for each
                // cell.
                int end = c + 1;
                while (end <= lastColumn && shaded(end))
                    ++end;
                painter.fillRect(QRect(columnX(c), rowY(r), (end - c) * width, kRowHeight), layer);
                c = end;
            }
        }
    }
    // With no highlight the value is 0, which is below firstColumn + 1; a hovered row of -1 fails
    // its test below in the same way.
    if (m_highlighted >= firstColumn + 1 && m_highlighted <= lastColumn + 1)
        painter.fillRect(QRect(columnX(m_highlighted - 1), top, width, bottom - top),
                         colour(Palette::trendHighlight));
    if (hovered >= firstRow && hovered <= lastRow)
        painter.fillRect(QRect(kIssueWidth, rowY(hovered), visibleWidth, kRowHeight),
                         colour(Palette::trendHover));

    // Before the balls, which then cover the ends of the lines.
    if (m_area == DrawArea::Back && m_options.lines)
        paintLines(painter, offset, firstRow, lastRow);

    // Balls and figures.
    painter.setFont(pixelFont(font(), kFigurePx));
    painter.setPen(colour(Palette::trendFigure));
    for (int r = firstRow; r <= lastRow; ++r) {
        const QList<int> &omissions = shownRow(r).omissions;
        const int y = rowY(r);
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const int omission = omissions.at(c);
            const int x = columnX(c);
            if (omission == 0) {
                // Centred in the cell: in the front area 2.5 px from its left and 2 px from its
                // top.
                painter.drawPixmap(QPointF(x + (width - kBallDiameter) / 2.0,
                                           y + (kRowHeight - kBallDiameter) / 2.0),
                                   ballPixmap(c + 1, ratio));
            } else if (m_options.showOmission) {
                const QStaticText &text = figure(omission);
                const QSizeF size = text.size();
                painter.drawStaticText(QPointF(x + (width - size.width()) / 2.0,
                                               y + (kRowHeight - size.height()) / 2.0),
                                       text);
            }
        }
    }
    // Drops the clip as well; the parts painted next lie outside it.
    painter.restore();
}

// A line from a ball to the ball dx columns to the right (left when negative) in the next row.
// Between two rows there are only so many of them: each is stroked once and then copied, since
// stroking a wide smooth line is slow.
const QPixmap &TrendGrid::segmentPixmap(int dx, qreal ratio) const
{
    // The area is not checked, unlike for the balls, because lines are drawn in the back area
    // alone and the cell width is therefore the same.
    if (m_segmentRatio != ratio) {
        m_segments.clear();
        m_segmentRatio = ratio;
    }
    auto found = m_segments.find(dx);
    if (found == m_segments.end()) {
        const int width = cellWidth();
        // The pad on each side keeps the stroke's ends from being cut: dx = -3 gives 3 * 46 + 4 =
        // 142 by 28 px. A dx of 0 is a vertical line in a pixmap 4 px wide.
        QPixmap segment(
            QSize(std::abs(dx) * width + 2 * kSegmentPad, kRowHeight + 2 * kSegmentPad) * ratio);
        segment.setDevicePixelRatio(ratio);
        segment.fill(Qt::transparent);
        QPainter painter(&segment);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour(Palette::trendBackLine), kLineWidth));
        const qreal left = kSegmentPad;
        const qreal right = kSegmentPad + std::abs(dx) * width;
        // The line starts in the upper row, so a negative dx starts at the right edge and runs
        // down to the left.
        painter.drawLine(QPointF(dx < 0 ? right : left, kSegmentPad),
                         QPointF(dx < 0 ? left : right, kSegmentPad + kRowHeight));
        found = m_segments.insert(dx, segment);
    }
    return *found;
}

// One line for the smaller and one for the larger back number, through the ball centres. The
// rows just outside the view are joined too, so the lines run on past its edges.
void TrendGrid::paintLines(QPainter &painter, const QPoint &offset, int first, int last) const
{
    const int width = cellWidth();
    const qreal ratio = painter.device()->devicePixelRatio();
    first = std::max(0, first - 1);
    last = std::min(rowCount() - 1, last + 1);
    const auto numberAt = [&](int row, int position) {
        const QList<int> &numbers = shownRow(row).numbers;
        const int number = position < numbers.size() ? numbers.at(position) : 0;
        // 0 stands for a missing number or one outside the area; the line to it is left out,
        // rather than drawn to a wrong column.
        return number >= 1 && number <= numberCount() ? number : 0;
    };
    for (int position = 0; position < kBackCount; ++position) {
        // Joins r to r + 1 as shown, so it stops one short of last.
        for (int r = first; r < last; ++r) {
            const int from = numberAt(r, position);
            const int to = numberAt(r + 1, position);
            if (from == 0 || to == 0)
                continue;
            // The pixmap's left edge belongs to the smaller number: from 3 to 8, unscrolled, x is
            // 66 + 2 * 46 + 23 = 181, the centre of 3. The pad is taken off when drawing.
            const int x = kIssueWidth + (std::min(from, to) - 1) * width + width / 2 - offset.x();
            const int y = kHeaderHeight + r * kRowHeight + kRowHeight / 2 - offset.y();
            painter.drawPixmap(x - kSegmentPad, y - kSegmentPad, segmentPixmap(to - from, ratio));
        }
    }
}

void TrendGrid::paintIssues(QPainter &painter, int offsetY, const QSize &view, int hovered) const
{
    const int body = bodyHeight(view.height());
    painter.save();
    painter.setClipRect(0, kHeaderHeight, kIssueWidth, body);
    painter.setFont(pixelFont(font(), kTextPx));
    painter.setPen(colour(Palette::textSecondary));
    if (rowCount() > 0 && body > 0) {
        // The same range of rows and the same row positions as in paintBody, so the issues stay
        // level with their cells.
        const int firstRow = offsetY / kRowHeight;
        const int lastRow = std::min(rowCount() - 1, (offsetY + body - 1) / kRowHeight);
        for (int r = firstRow; r <= lastRow; ++r) {
            const QRect cell(0, kHeaderHeight + r * kRowHeight - offsetY, kIssueWidth, kRowHeight);
            if (r == hovered)
                painter.fillRect(cell, colour(Palette::trendHover));
            // r counts from 0, so rows 4, 9 and 14 get the stronger rule that bodyTile() has
            // there; the last row of the chart gets the plain one.
            const bool group = (r + 1) % kGroupRows == 0 && r + 1 < rowCount();
            painter.fillRect(QRect(0, cell.bottom(), kIssueWidth, 1),
                             colour(group ? Palette::trendGroupLine : Palette::rule));
            painter.drawText(cell, Qt::AlignCenter, shownRow(r).issue);
        }
    }
    painter.restore();
    painter.fillRect(QRect(kIssueWidth - 1, kHeaderHeight, 1, body),
                     colour(Palette::trendZoneLine));
}

void TrendGrid::paintHeader(QPainter &painter, int offsetX, const QSize &view) const
{
    const int width = cellWidth();
    painter.save();
    // The background ends with the last column when the view is wider than the content.
    const int right = std::min(view.width(), contentWidth() - offsetX);
    painter.fillRect(QRect(0, 0, right, kHeaderHeight), colour(Palette::surfaceSunken));
    painter.setClipRect(kIssueWidth, 0, view.width() - kIssueWidth, kHeaderHeight);
    painter.setFont(pixelFont(font(), kTextPx));
    painter.setPen(colour(Palette::tableHeaderText));
    const bool front = m_area == DrawArea::Front;
    for (const Zone &zone :
         front ? std::span<const Zone>(kFrontZones) : std::span<const Zone>(kBackZones)) {
        // The box reaches 2 px below the caption strip, which moves the bottom-aligned caption
        // closer to its numbers.
        const QRect caption(kIssueWidth + zone.first * width - offsetX, 0,
                            (zone.last - zone.first + 1) * width, kZoneCaptionHeight + 2);
        painter.drawText(caption, Qt::AlignHCenter | Qt::AlignBottom,
                         QString::fromUtf16(zone.caption));
        if (zone.first > 0)
            painter.fillRect(QRect(caption.left(), 0, 1, kHeaderHeight),
                             colour(Palette::trendZoneLine));
    }
    painter.setFont(pixelFont(font(), kTextPx, true));
    // All columns are gone through; the clip drops those scrolled out of view.
    for (int c = 0; c < numberCount(); ++c) {
        const QRect cell(kIssueWidth + c * width - offsetX, kZoneCaptionHeight, width,
                         kHeaderHeight - kZoneCaptionHeight);
        const bool highlighted = c + 1 == m_highlighted;
        if (highlighted)
            painter.fillRect(cell, colour(Palette::trendHighlight));
        painter.setPen(colour(highlighted ? Palette::trendHighlightText : Palette::tableHeaderText));
        painter.drawText(cell, Qt::AlignCenter, twoDigit(c + 1));
    }
    // The issue heading lies left of the clip, so the clip has to be lifted first.
    painter.restore();
    painter.setFont(pixelFont(font(), kTextPx));
    painter.setPen(colour(Palette::tableHeaderText));
    painter.drawText(QRect(0, 0, kIssueWidth, kHeaderHeight), Qt::AlignCenter,
                     QStringLiteral("期号"));
    painter.fillRect(QRect(kIssueWidth - 1, 0, 1, kHeaderHeight), colour(Palette::trendZoneLine));
    // Last, so that the highlight of a number, which fills its cell to the bottom, does not hide
    // the rule.
    painter.fillRect(QRect(0, kHeaderHeight - 1, right, 1), colour(Palette::trendGroupLine));
}

void TrendGrid::paintFooter(QPainter &painter, int offsetX, const QSize &view) const
{
    const int width = cellWidth();
    // Directly below the body, the same place where cellAt() and cellRect() look for the footer.
    const int top = kHeaderHeight + bodyHeight(view.height());
    const int right = std::min(view.width(), contentWidth() - offsetX);
    painter.fillRect(QRect(0, top, right, footerHeight()), colour(Palette::surfaceSunken));
    painter.fillRect(QRect(0, top, right, 1), colour(Palette::trendGroupLine));
    painter.save();
    painter.setClipRect(kIssueWidth, top, view.width() - kIssueWidth, footerHeight());
    painter.setFont(pixelFont(font(), kFigurePx));
    for (int c = 0; c < numberCount(); ++c) {
        const int x = kIssueWidth + c * width - offsetX;
        // Skips columns wholly under the issue column or right of the view before their four
        // figures are drawn.
        if (x + width < kIssueWidth || x > view.width())
            continue;
        // Starts one pixel down, to keep the footer's top rule visible across the highlighted
        // column.
        if (c + 1 == m_highlighted)
            painter.fillRect(QRect(x, top + 1, width, footerHeight() - 1),
                             colour(Palette::trendHighlight));
        painter.setPen(colour(Palette::textSecondary));
        for (int r = 0; r < kFooterRows; ++r) {
            const QStaticText &text = figure(footerValue(m_chart.stats.at(c), r));
            const QSizeF size = text.size();
            painter.drawStaticText(
                QPointF(x + (width - size.width()) / 2.0,
                        top + r * kRowHeight + (kRowHeight - size.height()) / 2.0),
                text);
        }
    }
    // The row labels stand in the issue column, outside the clip, and do not scroll with the
    // figures.
    painter.restore();
    painter.setFont(pixelFont(font(), kTextPx));
    painter.setPen(colour(Palette::textSoft));
    for (int r = 0; r < kFooterRows; ++r) {
        painter.drawText(QRect(0, top + r * kRowHeight, kIssueWidth, kRowHeight), Qt::AlignCenter,
                         footerLabels().at(r));
    }
    painter.fillRect(QRect(kIssueWidth - 1, top, 1, footerHeight()),
                     colour(Palette::trendZoneLine));
}
