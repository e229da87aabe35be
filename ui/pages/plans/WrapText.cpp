/*
 * Flows a list of short plain or bold texts from left to right, starting a new line where the
 * width runs out. measure() caches each item's width and the common line height, and layOut()
 * places the items from these. The height reported to the layout and the painting both go through
 * layOut(), so they agree on the line breaks. The cache has to be renewed whenever the items or
 * the font change.
 */
#include "ui/pages/plans/WrapText.h"

#include "ui/style/Palette.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>

namespace {

constexpr int kLineGap = 4;

} // namespace

WrapText::WrapText(int gap, QWidget *parent)
    : QWidget(parent)
    , m_gap(gap)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a parent layout would not call heightForWidth(), and wrapped lines would
    // get no room.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    measure();
}

void WrapText::setItems(const QList<Item> &items)
{
    m_items = items;
    measure();
    setAccessibleName(text());
    updateGeometry();
    update();
}

QString WrapText::text() const
{
    QStringList texts;
    texts.reserve(m_items.size());
    for (const Item &item : m_items)
        texts.append(item.text);
    return texts.join(u' ');
}

QFont WrapText::fontOf(bool bold) const
{
    QFont f = font();
    f.setBold(bold);
    return f;
}

void WrapText::measure()
{
    const QFontMetrics plain(fontOf(false));
    const QFontMetrics bold(fontOf(true));
    m_lineHeight = std::max(plain.height(), bold.height());
    m_widths.clear();
    m_widths.reserve(m_items.size());
    for (const Item &item : std::as_const(m_items))
        m_widths.append((item.bold ? bold : plain).horizontalAdvance(item.text));
}

template<typename Place>
int WrapText::layOut(int width, Place place) const
{
    if (m_items.isEmpty())
        return 0;
    int x = 0;
    int y = 0;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        // An item at the start of a line stays there even if it is too wide, so no empty line
        // comes before it.
        if (x > 0 && x + m_widths[i] > width) {
            x = 0;
            y += m_lineHeight + kLineGap;
        }
        place(i, x, y);
        x += m_widths[i] + m_gap;
    }
    return y + m_lineHeight;
}

int WrapText::heightForWidth(int width) const
{
    return layOut(width, [](qsizetype, int, int) {});
}

QSize WrapText::sizeHint() const
{
    int width = 0;
    for (const int w : m_widths)
        width += w + m_gap;
    // The loop adds a gap after the last item as well, which is taken off here; without items that
    // would go below zero.
    return {std::max(0, width - m_gap), m_lineHeight};
}

QSize WrapText::minimumSizeHint() const
{
    int widest = 0;
    for (const int w : m_widths)
        widest = std::max(widest, w);
    // The height comes from heightForWidth at the width the layout gives.
    return {std::min(widest, 200), m_lineHeight};
}

void WrapText::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    const QFont plain = fontOf(false);
    const QFont bold = fontOf(true);
    const QColor text = QColor::fromRgba(Palette::metaText);
    const QColor strong = QColor::fromRgba(Palette::metaValue);
    layOut(width(), [&](qsizetype i, int x, int y) {
        if (y + m_lineHeight < exposed.top() || y > exposed.bottom())
            return;
        const Item &item = m_items[i];
        painter.setFont(item.bold ? bold : plain);
        painter.setPen(item.bold ? strong : text);
        painter.drawText(QRect(x, y, m_widths[i] + 1, m_lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, item.text);
    });
}

void WrapText::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The cached widths belong to the old font, and a new font can change the line breaks and so
    // the height.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measure();
        updateGeometry();
    }
}
