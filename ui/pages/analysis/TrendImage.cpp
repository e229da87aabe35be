/*
 * Composes the exported trend picture: trendImageTitle puts the area, window and issue range into
 * words, and titledTrendImage paints them on a white band above the finished grid image.
 */
#include "ui/pages/analysis/TrendImage.h"

#include "ui/style/Palette.h"

#include <QPainter>

namespace {

constexpr int kPaddingH = 16;
constexpr int kTitleTop = 12;
// The two text lines end at 12 + 24 + 18 = 54 px, inside the 64 px band.
constexpr int kTitleHeight = 24;
constexpr int kSubtitleHeight = 18;
constexpr int kTitlePx = 18;
constexpr int kSubtitlePx = 13;

QFont sized(const QFont &base, int px, bool bold)
{
    QFont font = base;
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

} // namespace

TrendImageTitle trendImageTitle(DrawArea area, const TrendChart &chart, qsizetype storedDraws)
{
    const qsizetype rows = chart.rows.size();
    // With 250 stored draws, 100 rows read "最近100期" and 250 rows "全部数据（250期）".
    const QString window = rows < storedDraws ? QStringLiteral("最近%1期").arg(rows)
                                              : QStringLiteral("全部数据（%1期）").arg(rows);
    QString subtitle = (area == DrawArea::Front ? QStringLiteral("前区") : QStringLiteral("后区")) +
                       QStringLiteral(" · ") + window;
    // An empty chart has no first or last row to read, so its subtitle ends after the window.
    if (!chart.rows.isEmpty()) {
        subtitle +=
            QStringLiteral(" · 期号 %1—%2").arg(chart.rows.first().issue, chart.rows.last().issue);
    }
    return {QStringLiteral("基本走势图"), subtitle};
}

QImage titledTrendImage(const QImage &grid, const TrendImageTitle &title, const QFont &font)
{
    QImage image(grid.width(), kTrendTitleHeight + grid.height(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the band must be filled before the text is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Padding on both sides: a grid 800 px wide leaves 768 for the text.
    const int width = grid.width() - 2 * kPaddingH;
    painter.setPen(QColor::fromRgba(Palette::ink));
    painter.setFont(sized(font, kTitlePx, true));
    painter.drawText(QRect(kPaddingH, kTitleTop, width, kTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title.title);
    painter.setPen(QColor::fromRgba(Palette::textMuted));
    painter.setFont(sized(font, kSubtitlePx, false));
    painter.drawText(QRect(kPaddingH, kTitleTop + kTitleHeight, width, kSubtitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title.subtitle);
    painter.drawImage(0, kTrendTitleHeight, grid);
    return image;
}
