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
constexpr int kBarArea = 190;
constexpr int kBarMinHeight = 3;
constexpr qreal kBarWidthShare = 0.68;
constexpr qreal kBarRadius = 4;
constexpr int kNumberGap = 7;
constexpr int kNumberHeight = 17;
constexpr int kOmissionHeight = 14;
constexpr int kValuePx = 9;
constexpr int kNumberPx = 11;
// The omission line steps down to this size before the columns must widen.
constexpr int kLeastOmissionPx = 8;
// At least between the omission lines of two columns.
constexpr int kOmissionGap = 1;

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

qreal lineWidth(const QFont &base, int px, const QString &text)
{
    return QFontMetricsF(sizedFont(base, px)).horizontalAdvance(text);
}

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
        m_views[i]->setColumn(columns[i], area, m_widestOmission);
    setAccessibleName(chartName(area));
    updateGeometry();
}

QSize FrequencyChart::minimumSizeHint() const
{
    // Wide enough for every "遗漏 {omission}" on one line, at the least size.
    const qreal least = lineWidth(font(), kLeastOmissionPx, omissionLine(m_widestOmission));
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

void FrequencyColumn::setColumn(const ChartColumn &column, DrawArea area, int widestOmission)
{
    if (column == m_column && area == m_area && widestOmission == m_widestOmission &&
        !accessibleName().isEmpty())
        return;
    m_column = column;
    m_area = area;
    m_widestOmission = widestOmission;
    setAccessibleName(twoDigit(column.number));
    setAccessibleDescription(
        QStringLiteral("出现次数 %1，%2").arg(column.count).arg(omissionText()));
    update();
}

QRectF FrequencyColumn::barRect() const
{
    const qreal areaTop = kValueHeight + kValueGap;
    const qreal height = std::max<qreal>(kBarMinHeight, m_column.heightPercent / 100 * kBarArea);
    const qreal barWidth = width() * kBarWidthShare;
    return {(width() - barWidth) / 2, areaTop + kBarArea - height, barWidth, height};
}

QString FrequencyColumn::omissionText() const
{
    return omissionLine(m_column.omission);
}

int FrequencyColumn::omissionPixelSize() const
{
    // Every column alike, in the size at which the widest omission fits its column.
    const QString widest = omissionLine(m_widestOmission);
    return lineWidth(font(), kValuePx, widest) + kOmissionGap <= width() ? kValuePx
                                                                         : kLeastOmissionPx;
}

void FrequencyColumn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = barRect();
    const QColor valueColour = QColor::fromRgb(Palette::chartValue);

    painter.setFont(sizedFont(font(), kValuePx));
    painter.setPen(valueColour);
    painter.drawText(QRectF(0, bar.top() - kValueGap - kValueHeight, width(), kValueHeight),
                     Qt::AlignHCenter | Qt::AlignBottom, QString::number(m_column.count));

    const bool front = m_area == DrawArea::Front;
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, QColor::fromRgb(front ? Palette::frontBarLight : Palette::backBarLight));
    fill.setColorAt(1, QColor::fromRgb(front ? Palette::frontBarDark : Palette::backBarDark));
    painter.fillPath(topRounded(bar, kBarRadius), fill);

    const qreal numberTop = kValueHeight + kValueGap + kBarArea + kNumberGap;
    painter.setFont(sizedFont(font(), kNumberPx, QFont::DemiBold));
    painter.setPen(QColor::fromRgb(Palette::textQuiet));
    painter.drawText(QRectF(0, numberTop, width(), kNumberHeight), Qt::AlignCenter,
                     twoDigit(m_column.number));

    painter.setFont(sizedFont(font(), omissionPixelSize()));
    painter.setPen(valueColour);
    painter.drawText(QRectF(0, numberTop + kNumberHeight, width(), kOmissionHeight),
                     Qt::AlignCenter | Qt::TextSingleLine, omissionText());
}
