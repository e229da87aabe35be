/*
 * Draws a bar chart out of one child widget per number. setColumns matches the widgets to the
 * data, hands each its figures and notes the largest omission, which decides for the whole chart
 * whether omissions take one line or two. That choice also depends on the width, so a resize
 * repeats it. A column paints itself from fixed vertical offsets, and its omission text is
 * measured in the same pixel size it is painted in, which keeps the split and the minimum width
 * true to the picture.
 */
#include "ui/pages/analysis/FrequencyChart.h"

#include "ui/style/Palette.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kMinWidth = 920;
constexpr int kMinHeight = 260;
constexpr int kValueHeight = 16;
constexpr int kValueGap = 4;
// Height of a 100 percent bar. The heights and gaps from the count down to the second omission
// line add up to kMinHeight: 16 + 4 + 190 + 7 + 17 + 2 × 13 = 260, so a change to one of them
// needs a change to the minimum.
constexpr int kBarArea = 190;
constexpr int kBarMinHeight = 3;
constexpr qreal kBarWidthShare = 0.68;
constexpr qreal kBarRadius = 4;
constexpr int kNumberGap = 7;
constexpr int kNumberHeight = 17;
// A line of the omission; there is room for two under the number.
constexpr int kOmissionLine = 13;
constexpr int kValuePx = 9;
constexpr int kNumberPx = 11;

QFont sizedFont(const QFont &base, int px, QFont::Weight weight = QFont::Normal)
{
    QFont font = base;
    font.setPixelSize(px);
    font.setWeight(weight);
    return font;
}

// A path of rect with only its top corners rounded.
QPainterPath topRounded(const QRectF &rect, qreal radius)
{
    // Keeps the two corner curves from crossing on a narrow bar or reaching below a flat one: a
    // bar 3 px tall gets a radius of 3 instead of 4.
    const qreal r = std::min({radius, rect.width() / 2, rect.height()});
    QPainterPath path;
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.left(), rect.top() + r);
    path.quadTo(rect.topLeft(), {rect.left() + r, rect.top()});
    path.lineTo(rect.right() - r, rect.top());
    path.quadTo(rect.topRight(), {rect.right(), rect.top() + r});
    path.lineTo(rect.bottomRight());
    path.closeSubpath();
    return path;
}

QString chartName(DrawArea area)
{
    return area == DrawArea::Front ? QStringLiteral("前区号码出现次数图")
                                   : QStringLiteral("后区号码出现次数图");
}

QString omissionLine(int omission)
{
    return QStringLiteral("遗漏 %1").arg(omission);
}

qreal lineWidth(const QFont &base, const QString &text)
{
    // Must use the font that paintEvent sets for the omission lines, or the split and the
    // rectangles no longer fit the painted text.
    return QFontMetricsF(sizedFont(base, kValuePx)).horizontalAdvance(text);
}

const QString kOmissionWord = QStringLiteral("遗漏");

} // namespace

FrequencyChart::FrequencyChart(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("frequency-chart"));
    setAccessibleName(chartName(DrawArea::Front));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
}

void FrequencyChart::setColumns(const QList<ChartColumn> &columns, DrawArea area)
{
    // Surplus columns go from the end; deleting a widget also takes it out of the layout. Those
    // that stay are refilled below, so a switch from 35 numbers to 12 deletes 23 widgets and
    // reuses the rest.
    while (m_views.size() > columns.size())
        delete m_views.takeLast();
    while (m_views.size() < columns.size()) {
        auto *view = new FrequencyColumn(this);
        m_row->addWidget(view, 1);
        m_views.append(view);
    }
    m_widestOmission = 0;
    for (const ChartColumn &column : columns)
        m_widestOmission = std::max(m_widestOmission, column.omission);
    for (qsizetype i = 0; i < columns.size(); ++i)
        m_views[i]->setColumn(columns[i], area);
    setAccessibleName(chartName(area));
    // Needs the new column count and the new largest omission, so it comes after both are set.
    splitOmissions();
    // The minimum width depends on the same two values, so the surrounding layout has to ask for
    // it again.
    updateGeometry();
}

void FrequencyChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    splitOmissions();
}

void FrequencyChart::splitOmissions()
{
    if (m_views.isEmpty())
        return;
    // Alike in every column: the narrowest one decides.
    const int narrowest = width() / int(m_views.size());
    // The division above rounds down, so the test errs towards splitting. With 35 columns in 920
    // px the narrowest is taken as 26 px, and a line wider than 20 px is split.
    const bool split = lineWidth(font(), omissionLine(m_widestOmission)) + kOmissionGap > narrowest;
    for (FrequencyColumn *view : std::as_const(m_views))
        view->setOmissionSplit(split);
}

QSize FrequencyChart::minimumSizeHint() const
{
    // Wide enough for every omission on two lines, apart from its neighbours'.
    const qreal least = std::max(lineWidth(font(), kOmissionWord),
                                 lineWidth(font(), QString::number(m_widestOmission)));
    // The width per column is rounded up before multiplying, so no column loses a fraction of its
    // gap. If the wider line takes 18.2 px, a column needs 24.2, thus 25 px; 35 columns make 875,
    // and kMinWidth still wins. Without columns the result is kMinWidth as well.
    const int columns = int(m_views.size());
    return {std::max(kMinWidth, columns * int(std::ceil(least + kOmissionGap))), kMinHeight};
}

QSize FrequencyChart::sizeHint() const
{
    return minimumSizeHint();
}

FrequencyColumn::FrequencyColumn(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frequency-column"));
    setMinimumHeight(kMinHeight);
}

void FrequencyColumn::setColumn(const ChartColumn &column, DrawArea area)
{
    // Unchanged figures cost no repaint. The name check lets the first call through even when its
    // figures equal the defaults of a new column, which would otherwise never get its accessible
    // texts.
    if (column == m_column && area == m_area && !accessibleName().isEmpty())
        return;
    m_column = column;
    m_area = area;
    setAccessibleName(twoDigit(column.number));
    setAccessibleDescription(
        QStringLiteral("出现次数 %1，%2").arg(column.count).arg(omissionText()));
    update();
}

QRectF FrequencyColumn::barRect() const
{
    const qreal areaTop = kValueHeight + kValueGap;
    // At 50 percent the bar is 95 px tall and starts at y = 20 + 190 - 95 = 115. A column without
    // figures has 0 percent and still shows 3 px.
    const qreal height = std::max<qreal>(kBarMinHeight, m_column.heightPercent / 100 * kBarArea);
    const qreal barWidth = width() * kBarWidthShare;
    return {(width() - barWidth) / 2, areaTop + kBarArea - height, barWidth, height};
}

QString FrequencyColumn::omissionText() const
{
    return omissionLine(m_column.omission);
}

void FrequencyColumn::setOmissionSplit(bool split)
{
    if (split != m_split) {
        m_split = split;
        update();
    }
}

QStringList FrequencyColumn::omissionLines() const
{
    return m_split ? QStringList {kOmissionWord, QString::number(m_column.omission)}
                   : QStringList {omissionText()};
}

QList<QRectF> FrequencyColumn::omissionRects() const
{
    // Comes to 234, directly under the number; the second line, if there is one, starts at 247.
    const qreal top = kValueHeight + kValueGap + kBarArea + kNumberGap + kNumberHeight;
    QList<QRectF> rects;
    const QStringList lines = omissionLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qreal w = lineWidth(font(), lines[i]);
        rects.append({(width() - w) / 2, top + i * kOmissionLine, w, kOmissionLine});
    }
    return rects;
}

void FrequencyColumn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = barRect();
    const QColor valueColour = QColor::fromRgb(Palette::chartValue);

    painter.setFont(sizedFont(font(), kValuePx));
    painter.setPen(valueColour);
    // Placed relative to the bar, so the count rides on its top; for a full bar the text starts at
    // y = 0.
    painter.drawText(QRectF(0, bar.top() - kValueGap - kValueHeight, width(), kValueHeight),
                     Qt::AlignHCenter | Qt::AlignBottom, QString::number(m_column.count));

    const bool front = m_area == DrawArea::Front;
    // The gradient runs over the bar itself, so a short bar shows the full range from light to
    // dark too.
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, QColor::fromRgb(front ? Palette::frontBarLight : Palette::backBarLight));
    fill.setColorAt(1, QColor::fromRgb(front ? Palette::frontBarDark : Palette::backBarDark));
    painter.fillPath(topRounded(bar, kBarRadius), fill);

    const qreal numberTop = kValueHeight + kValueGap + kBarArea + kNumberGap;
    painter.setFont(sizedFont(font(), kNumberPx, QFont::DemiBold));
    painter.setPen(QColor::fromRgb(Palette::textQuiet));
    painter.drawText(QRectF(0, numberTop, width(), kNumberHeight), Qt::AlignCenter,
                     twoDigit(m_column.number));

    painter.setFont(sizedFont(font(), kValuePx));
    painter.setPen(valueColour);
    const QStringList lines = omissionLines();
    const QList<QRectF> rects = omissionRects();
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(rects[i], Qt::AlignCenter | Qt::TextSingleLine, lines[i]);
}
