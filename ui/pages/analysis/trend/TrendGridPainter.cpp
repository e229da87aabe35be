/*
 * Draws the trend grid from a scene and a scroll offset, in layers: a white ground, the clipped
 * body, then the issue column, header and footer around it. The body scrolls both ways, the issue
 * column only vertically, the header and footer only horizontally. The font is stored first,
 * because the layer methods and the ball cache read it. Rules, balls, figures and line segments
 * are kept as prepared pixmaps or texts, and each store is emptied or rebuilt when a value it was
 * made for changes.
 */
#include "ui/pages/analysis/trend/TrendGridPainter.h"

#include "ui/paint/BallPaint.h"
#include "ui/style/Palette.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace {

using L = TrendGridLayout;

constexpr int kBallDiameter = 20;
constexpr int kFigurePx = 11;
constexpr int kTextPx = 12;
constexpr qreal kLineWidth = 1.5;
constexpr int kSegmentPad = 2; // room for the line's width and smoothing

// The three front zones, as first and last index; the back area is one zone.
struct Zone
{
    // Zero-based columns, both ends included, while drawn numbers start at 1: {12, 23} covers the
    // numbers 13 to 24 and is 23 - 12 + 1 = 12 columns wide.
    int first;
    int last;
    const char16_t *caption;
};
constexpr Zone kFrontZones[] = {{0, 11, u"一区"}, {12, 23, u"二区"}, {24, 34, u"三区"}};
constexpr Zone kBackZones[] = {{0, 11, u"后区"}};

std::span<const Zone> zonesOf(DrawArea area)
{
    // Both branches name the span type because the two arrays differ in length and so have no
    // common type of their own.
    return area == DrawArea::Front ? std::span<const Zone>(kFrontZones)
                                   : std::span<const Zone>(kBackZones);
}

// Keeps the alpha of the value. QColor's own constructor from a QRgb drops it, and the layer,
// highlight and hover marks would then hide the rules beneath them.
QColor colour(QRgb value)
{
    return QColor::fromRgba(value);
}

QFont pixelFont(const QFont &base, int px, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

} // namespace

QFont TrendGridPainter::figureFont(const QFont &base)
{
    return pixelFont(base, kFigurePx);
}

void TrendGridPainter::paint(QPainter &painter, const TrendScene &scene, const QFont &font,
                             const QPoint &offset, const QSize &view)
{
    // Stored before any layer is painted: the methods below take their fonts from the member, not
    // from a parameter.
    m_font = font;
    // The prepared figures hold for one font; checked once a paint, not once a cell.
    if (const QFont figures = figureFont(font); figures != m_figureFont) {
        m_figures.clear();
        m_figureFont = figures;
    }
    // Covers the whole view, so the space beside a narrow grid or below a short one holds no
    // remains of an earlier paint.
    painter.fillRect(QRect(QPoint(), view), Qt::white);
    paintBody(painter, scene, offset, view);
    // Each layer gets only the part of the offset it follows, which is what keeps the issue column
    // and the header in place while the body moves.
    paintIssues(painter, scene, offset.y(), view);
    paintHeader(painter, scene, offset.x(), view);
    paintFooter(painter, scene, offset.x(), view);
}

// Texts are made on first use and shared by the body and the footer. The reference points into the
// hash, where a later insertion may move entries, so use it before asking for another figure.
const QStaticText &TrendGridPainter::figure(int value)
{
    auto found = m_figures.find(value);
    if (found == m_figures.end()) {
        QStaticText text(QString::number(value));
        // Plain text spares Qt the check whether the string is rich text.
        text.setTextFormat(Qt::PlainText);
        // Lays the text out for the figure font, on which size() and the centring depend. The
        // painter must have this same font set when it draws the text, or Qt has to lay it out
        // again.
        text.prepare(QTransform(), m_figureFont);
        found = m_figures.insert(value, text);
    }
    return *found;
}

// The body's rules as one tile of five rows and every column: the white cells, the middle
// front zone, the cell rules, the zone bounds and the stronger rule under every fifth row.
const QPixmap &TrendGridPainter::bodyTile(const TrendGridLayout &layout, qreal ratio)
{
    const int width = layout.cellWidth();
    // The tile depends on the pixel ratio, the area and the cell width only, so scrolling,
    // hovering and new chart data reuse it.
    if (!m_tile.isNull() && m_tile.devicePixelRatio() == ratio && m_tileArea == layout.area &&
        m_tileCellWidth == width)
        return m_tile;
    const int count = layout.numberCount();
    const QSize size(count * width, L::kGroupRows * L::kRowHeight);
    // Allocated in device pixels but painted in logical ones: at a ratio of 2, a tile of 100 by 50
    // is stored as 200 by 100 and stays sharp.
    m_tile = QPixmap(size * ratio);
    m_tile.setDevicePixelRatio(ratio);
    m_tileArea = layout.area;
    m_tileCellWidth = width;
    m_tile.fill(Qt::white);
    QPainter painter(&m_tile);
    const std::span<const Zone> zones = zonesOf(layout.area);
    // Only the front area has a zone with index 1; the back area's span holds a single entry, so
    // this access needs the check. The fill starts 12 cells in and is 12 cells wide.
    if (layout.area == DrawArea::Front) {
        painter.fillRect(QRect(zones[1].first * width, 0,
                               (zones[1].last - zones[1].first + 1) * width, size.height()),
                         colour(Palette::surfaceHover));
    }
    // A rule takes the last pixel line of its row, hence the -1. The fifth row's stronger rule is
    // the bottom line of the tile, so repeating the tile puts it under rows 5, 10, 15 and so on.
    for (int r = 1; r <= L::kGroupRows; ++r) {
        painter.fillRect(QRect(0, r * L::kRowHeight - 1, size.width(), 1),
                         colour(r == L::kGroupRows ? Palette::trendGroupLine : Palette::rule));
    }
    // Starts at 1 because the issue column draws the line at the grid's left edge. Each rule takes
    // the first pixel of its column, and the right edge gets one of its own below.
    for (int c = 1; c < count; ++c)
        painter.fillRect(QRect(c * width, 0, 1, size.height()), colour(Palette::rule));
    painter.fillRect(QRect(size.width() - 1, 0, 1, size.height()), colour(Palette::rule));
    // Drawn after the cell rules, since a zone bound lies on the same pixels as one of them. The
    // first zone needs no bound, which leaves nothing to draw for the back area.
    for (const Zone &zone : zones.subspan(1))
        painter.fillRect(QRect(zone.first * width, 0, 1, size.height()),
                         colour(Palette::trendZoneLine));
    return m_tile;
}

const QPixmap &TrendGridPainter::ballPixmap(DrawArea area, int number, qreal ratio)
{
    // The hash is keyed by number alone, and both areas have a number 5 with its own look, so a
    // change of area empties it just as a change of ratio does.
    if (m_ballRatio != ratio || m_ballArea != area) {
        m_balls.clear();
        m_ballRatio = ratio;
        m_ballArea = area;
    }
    auto found = m_balls.find(number);
    if (found == m_balls.end()) {
        QPixmap ball(QSize(kBallDiameter, kBallDiameter) * ratio);
        ball.setDevicePixelRatio(ratio);
        // A new pixmap has undefined content; the transparent fill also lets rules and marks show
        // around the round ball.
        ball.fill(Qt::transparent);
        QPainter painter(&ball);
        painter.setFont(m_font);
        BallPaint::paint(painter, QRectF(0, 0, kBallDiameter, kBallDiameter), number,
                         area == DrawArea::Front ? BallArea::Front : BallArea::Back, true);
        found = m_balls.insert(number, ball);
    }
    return *found;
}

void TrendGridPainter::paintBody(QPainter &painter, const TrendScene &scene, const QPoint &offset,
                                 const QSize &view)
{
    const TrendGridLayout &layout = scene.layout;
    const int body = layout.bodyHeight(view.height());
    // Both ends are included, so a last row before the first means that there is nothing to show.
    const auto [firstRow, lastRow] = layout.shownRows(offset.y(), body);
    if (lastRow < firstRow)
        return;
    const int width = layout.cellWidth();
    const int count = layout.numberCount();
    const auto [firstColumn, lastColumn] = layout.shownColumns(offset.x(), view.width());
    // Left edge of a column in view coordinates. With cells 30 wide and an offset of 50, column 2
    // starts 2 * 30 - 50 = 10 pixels right of the issue column; a partly scrolled column starts
    // left of it and is cut by the clip.
    const auto columnX = [&](int c) {
        return L::kIssueWidth + c * width - offset.x();
    };
    const auto rowY = [&](int r) {
        return L::kHeaderHeight + r * L::kRowHeight - offset.y();
    };

    painter.save();
    painter.setClipRect(L::kIssueWidth, L::kHeaderHeight, view.width() - L::kIssueWidth, body);
    // The highlight runs from the first shown row to the end of the last one, so it stops with the
    // rows when they do not fill the body.
    const int top = rowY(firstRow);
    const int bottom = rowY(lastRow + 1);
    const qreal ratio = painter.device()->devicePixelRatio();

    // One tiled fill for the rules; tall fills of their own would cost one each.
    const QPixmap &tile = bodyTile(layout, ratio);
    const int tileHeight = L::kGroupRows * L::kRowHeight;
    // Ends the tile at the last column, where it would otherwise start again from the left. With
    // 35 cells of 30 and an offset of 250, 1050 - 250 = 800 pixels remain.
    const int visibleWidth = std::min(view.width() - L::kIssueWidth, count * width - offset.x());
    // The vertical start is taken modulo the tile height to keep the rules in step with the rows:
    // with a tile 150 high, an offset of 170 starts 20 into it. The tile spans all columns, so the
    // horizontal offset needs no such step.
    painter.drawTiledPixmap(QRect(L::kIssueWidth, L::kHeaderHeight, visibleWidth, body), tile,
                            QPoint(offset.x(), offset.y() % tileHeight));

    // Translucent marks over the rules: the shaded layers, the highlighted column, the hover.
    if (scene.options.layered) {
        const QColor layer = colour(layout.area == DrawArea::Front ? Palette::trendFrontLayer
                                                                   : Palette::trendBackLayer);
        for (int r = firstRow; r <= lastRow; ++r) {
            // A row lies below a number's last hit when it is among the newest omission rows.
            const int sinceNewest = scene.options.newestFirst ? r : layout.rowCount - 1 - r;
            for (int c = firstColumn; c <= lastColumn;) {
                // The highlighted column is left out so that its own translucent colour does not
                // lie on top of the layer. Highlighted numbers start at 1, columns at 0.
                const auto shaded = [&](int k) {
                    return k + 1 != scene.highlighted &&
                           scene.chart.stats.at(k).currentOmission > sinceNewest;
                };
                if (!shaded(c)) {
                    ++c;
                    continue;
                }
                // Neighbouring shaded columns are joined into one fill. The end is exclusive: for
                // columns 4 to 6 it becomes 7, the fill is 3 cells wide, and the search goes on
                // from 7.
                int end = c + 1;
                while (end <= lastColumn && shaded(end))
                    ++end;
                painter.fillRect(QRect(columnX(c), rowY(r), (end - c) * width, L::kRowHeight),
                                 layer);
                c = end;
            }
        }
    }
    // The bounds are shifted by one to compare numbers with numbers, so 0, which stands for no
    // column, never passes.
    if (scene.highlighted >= firstColumn + 1 && scene.highlighted <= lastColumn + 1)
        painter.fillRect(QRect(columnX(scene.highlighted - 1), top, width, bottom - top),
                         colour(Palette::trendHighlight));
    if (scene.hoveredRow >= firstRow && scene.hoveredRow <= lastRow)
        painter.fillRect(QRect(L::kIssueWidth, rowY(scene.hoveredRow), visibleWidth, L::kRowHeight),
                         colour(Palette::trendHover));

    // Lines go over the marks but under the balls, which then cover the joints at their centres.
    if (layout.area == DrawArea::Back && scene.options.lines)
        paintLines(painter, scene, offset, firstRow, lastRow);

    // Balls and figures.
    painter.setFont(figureFont(m_font));
    painter.setPen(colour(Palette::trendFigure));
    for (int r = firstRow; r <= lastRow; ++r) {
        const QList<int> &omissions = scene.shownRow(r).omissions;
        const int y = rowY(r);
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const int omission = omissions.at(c);
            const int x = columnX(c);
            // An omission of 0 means that the number was drawn in this row, so a ball takes the
            // place of the figure. Entry c belongs to the number c + 1.
            if (omission == 0) {
                painter.drawPixmap(QPointF(x + (width - kBallDiameter) / 2.0,
                                           y + (L::kRowHeight - kBallDiameter) / 2.0),
                                   ballPixmap(layout.area, c + 1, ratio));
            } else if (scene.options.showOmission) {
                // Centred by its measured size, as figures differ in their number of digits.
                // Dividing by 2.0 keeps the half pixel that an integer division would lose.
                const QStaticText &text = figure(omission);
                const QSizeF size = text.size();
                painter.drawStaticText(QPointF(x + (width - size.width()) / 2.0,
                                               y + (L::kRowHeight - size.height()) / 2.0),
                                       text);
            }
        }
    }
    painter.restore();
}

// A line from a ball to the ball dx columns to the right (left when negative) in the next row.
// Between two rows there are only so many of them: each is stroked once and then copied, since
// stroking a wide smooth line is slow.
const QPixmap &TrendGridPainter::segmentPixmap(int width, int dx, qreal ratio)
{
    // The stored segments are keyed by dx alone, so a new cell width or pixel ratio makes them all
    // useless. With the twelve back numbers dx runs from -11 to 11, at most 23 pixmaps.
    if (m_segmentRatio != ratio || m_segmentCellWidth != width) {
        m_segments.clear();
        m_segmentRatio = ratio;
        m_segmentCellWidth = width;
    }
    auto found = m_segments.find(dx);
    if (found == m_segments.end()) {
        // The padding on every side keeps the stroke from being cut at the edges. It also gives a
        // vertical line, with dx 0, a pixmap 4 pixels wide.
        QPixmap segment(
            QSize(std::abs(dx) * width + 2 * kSegmentPad, L::kRowHeight + 2 * kSegmentPad) * ratio);
        segment.setDevicePixelRatio(ratio);
        segment.fill(Qt::transparent);
        QPainter painter(&segment);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour(Palette::trendBackLine), kLineWidth));
        const qreal left = kSegmentPad;
        const qreal right = kSegmentPad + std::abs(dx) * width;
        // The line always runs from top to bottom; a negative dx starts it at the right. For dx -3
        // and cells 30 wide, it goes from x 92 down to x 2.
        painter.drawLine(QPointF(dx < 0 ? right : left, kSegmentPad),
                         QPointF(dx < 0 ? left : right, kSegmentPad + L::kRowHeight));
        found = m_segments.insert(dx, segment);
    }
    return *found;
}

// One line for the smaller and one for the larger back number, through the ball centres. The
// rows just outside the view are joined too, so the lines run on past its edges.
void TrendGridPainter::paintLines(QPainter &painter, const TrendScene &scene, const QPoint &offset,
                                  int first, int last)
{
    const TrendGridLayout &layout = scene.layout;
    const int width = layout.cellWidth();
    const qreal ratio = painter.device()->devicePixelRatio();
    // Clamped to the rows that exist, so the first and last row of the chart get no neighbour.
    first = std::max(0, first - 1);
    last = std::min(layout.rowCount - 1, last + 1);
    // Gives 0 for a row with too few numbers or a number outside the grid, so that the loop below
    // can leave a gap instead of reading or drawing out of range.
    const auto numberAt = [&](int row, int position) {
        const QList<int> &numbers = scene.shownRow(row).numbers;
        const int number = position < numbers.size() ? numbers.at(position) : 0;
        return number >= 1 && number <= layout.numberCount() ? number : 0;
    };
    for (int position = 0; position < kBackCount; ++position) {
        // Stops before the last row, because each step also reads row r + 1.
        for (int r = first; r < last; ++r) {
            const int from = numberAt(r, position);
            const int to = numberAt(r + 1, position);
            if (from == 0 || to == 0)
                continue;
            // A segment pixmap extends to the right of its left end, so it is placed at the
            // smaller of the two numbers. From 9 to 6, that is the centre of column 5, with dx -3
            // giving the slant.
            const int x =
                L::kIssueWidth + (std::min(from, to) - 1) * width + width / 2 - offset.x();
            const int y = L::kHeaderHeight + r * L::kRowHeight + L::kRowHeight / 2 - offset.y();
            // Moving back by the padding puts the ends of the line, not the corner of the pixmap,
            // on the ball centres.
            painter.drawPixmap(x - kSegmentPad, y - kSegmentPad,
                               segmentPixmap(width, to - from, ratio));
        }
    }
}

void TrendGridPainter::paintIssues(QPainter &painter, const TrendScene &scene, int offsetY,
                                   const QSize &view)
{
    const TrendGridLayout &layout = scene.layout;
    const int body = layout.bodyHeight(view.height());
    painter.save();
    // Rows cut by the scroll position must not run into the header or the footer.
    painter.setClipRect(0, L::kHeaderHeight, L::kIssueWidth, body);
    painter.setFont(pixelFont(m_font, kTextPx));
    painter.setPen(colour(Palette::textSecondary));
    const auto [firstRow, lastRow] = layout.shownRows(offsetY, body);
    for (int r = firstRow; r <= lastRow; ++r) {
        const QRect cell(0, L::kHeaderHeight + r * L::kRowHeight - offsetY, L::kIssueWidth,
                         L::kRowHeight);
        // Filled before the rule and the text so that both stay on top of the hover colour.
        if (r == scene.hoveredRow)
            painter.fillRect(cell, colour(Palette::trendHover));
        // Matches the tile's rhythm of five but leaves out the last row: of 10 rows, row index 4
        // gets the stronger rule and row index 9 the plain one.
        const bool group = (r + 1) % L::kGroupRows == 0 && r + 1 < layout.rowCount;
        painter.fillRect(QRect(0, cell.bottom(), L::kIssueWidth, 1),
                         colour(group ? Palette::trendGroupLine : Palette::rule));
        painter.drawText(cell, Qt::AlignCenter, scene.shownRow(r).issue);
    }
    painter.restore();
    // Drawn last and over the full body height, so neither the hover fill nor the row rules break
    // it, and it continues where the rows end early.
    painter.fillRect(QRect(L::kIssueWidth - 1, L::kHeaderHeight, 1, body),
                     colour(Palette::trendZoneLine));
}

void TrendGridPainter::paintHeader(QPainter &painter, const TrendScene &scene, int offsetX,
                                   const QSize &view)
{
    const TrendGridLayout &layout = scene.layout;
    const int width = layout.cellWidth();
    painter.save();
    // Backgrounds and rules stop at the content's right edge when the grid is narrower than the
    // view.
    const int right = std::min(view.width(), layout.contentWidth() - offsetX);
    painter.fillRect(QRect(0, 0, right, L::kHeaderHeight), colour(Palette::surfaceSunken));
    // Keeps captions and numbers that scroll left out of the corner cell, which is drawn after the
    // restore.
    painter.setClipRect(L::kIssueWidth, 0, view.width() - L::kIssueWidth, L::kHeaderHeight);
    painter.setFont(pixelFont(m_font, kTextPx));
    painter.setPen(colour(Palette::tableHeaderText));
    for (const Zone &zone : zonesOf(layout.area)) {
        // Spans the whole zone, including the part out of view, so the caption scrolls with its
        // columns instead of staying centred in what is visible.
        const QRect caption(L::kIssueWidth + zone.first * width - offsetX, 0,
                            (zone.last - zone.first + 1) * width, L::kZoneCaptionHeight + 2);
        painter.drawText(caption, Qt::AlignHCenter | Qt::AlignBottom,
                         QString::fromUtf16(zone.caption));
        if (zone.first > 0)
            painter.fillRect(QRect(caption.left(), 0, 1, L::kHeaderHeight),
                             colour(Palette::trendZoneLine));
    }
    painter.setFont(pixelFont(m_font, kTextPx, true));
    for (int c = 0; c < layout.numberCount(); ++c) {
        const QRect cell(L::kIssueWidth + c * width - offsetX, L::kZoneCaptionHeight, width,
                         L::kHeaderHeight - L::kZoneCaptionHeight);
        const bool highlighted = c + 1 == scene.highlighted;
        if (highlighted)
            painter.fillRect(cell, colour(Palette::trendHighlight));
        // Set anew for every cell, or the highlight's text colour would carry over to the columns
        // after it.
        painter.setPen(
            colour(highlighted ? Palette::trendHighlightText : Palette::tableHeaderText));
        painter.drawText(cell, Qt::AlignCenter, twoDigit(c + 1));
    }
    painter.restore();
    // The restore lifts the clip, which would hide the corner cell, and also brings back the
    // former font and pen, so both are set again.
    painter.setFont(pixelFont(m_font, kTextPx));
    painter.setPen(colour(Palette::tableHeaderText));
    painter.drawText(QRect(0, 0, L::kIssueWidth, L::kHeaderHeight), Qt::AlignCenter,
                     QStringLiteral("期号"));
    painter.fillRect(QRect(L::kIssueWidth - 1, 0, 1, L::kHeaderHeight),
                     colour(Palette::trendZoneLine));
    painter.fillRect(QRect(0, L::kHeaderHeight - 1, right, 1), colour(Palette::trendGroupLine));
}

void TrendGridPainter::paintFooter(QPainter &painter, const TrendScene &scene, int offsetX,
                                   const QSize &view)
{
    const TrendGridLayout &layout = scene.layout;
    const int width = layout.cellWidth();
    const int footer = layout.footerHeight();
    // The footer starts where the body ends, so both must take the body height from the same
    // layout and view.
    const int top = L::kHeaderHeight + layout.bodyHeight(view.height());
    const int right = std::min(view.width(), layout.contentWidth() - offsetX);
    painter.fillRect(QRect(0, top, right, footer), colour(Palette::surfaceSunken));
    painter.fillRect(QRect(0, top, right, 1), colour(Palette::trendGroupLine));
    painter.save();
    painter.setClipRect(L::kIssueWidth, top, view.width() - L::kIssueWidth, footer);
    painter.setFont(figureFont(m_font));
    for (int c = 0; c < layout.numberCount(); ++c) {
        const int x = L::kIssueWidth + c * width - offsetX;
        // Columns out of view are skipped before their figures are looked up; the clip cuts those
        // only partly in view.
        if (x + width < L::kIssueWidth || x > view.width())
            continue;
        // Starts one pixel down to leave the rule at the footer's top uncovered.
        if (c + 1 == scene.highlighted)
            painter.fillRect(QRect(x, top + 1, width, footer - 1), colour(Palette::trendHighlight));
        painter.setPen(colour(Palette::textSecondary));
        for (int r = 0; r < L::kFooterRows; ++r) {
            const QStaticText &text = figure(trendFooterValue(scene.chart.stats.at(c), r));
            const QSizeF size = text.size();
            painter.drawStaticText(
                QPointF(x + (width - size.width()) / 2.0,
                        top + r * L::kRowHeight + (L::kRowHeight - size.height()) / 2.0),
                text);
        }
    }
    painter.restore();
    // The row labels lie left of the clipped region, so they wait until the clip is lifted.
    painter.setFont(pixelFont(m_font, kTextPx));
    painter.setPen(colour(Palette::textSoft));
    for (int r = 0; r < L::kFooterRows; ++r) {
        painter.drawText(QRect(0, top + r * L::kRowHeight, L::kIssueWidth, L::kRowHeight),
                         Qt::AlignCenter, L::footerLabels().at(r));
    }
    painter.fillRect(QRect(L::kIssueWidth - 1, top, 1, footer), colour(Palette::trendZoneLine));
}
