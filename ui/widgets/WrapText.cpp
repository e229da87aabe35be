/*
 * Shows a run of short texts that wraps between items, never inside one. measure() caches the line
 * height and the item widths, which the size hints, heightForWidth() and painting all read, so it
 * must run after a change of items or font. layOut() does the wrapping for both height and
 * painting, which keeps the two in step.
 */
#include "ui/widgets/WrapText.h"

#include "ui/style/Palette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>

namespace {

constexpr int kLineGap = 4;
constexpr int kTagPaddingX = 7;
constexpr int kTagPaddingY = 4;
constexpr qreal kTagRadius = 6;

bool isBold(WrapText::Look look)
{
    return look == WrapText::Look::Strong || look == WrapText::Look::Hit;
}

// A static text to screen readers, named by its items.
QAccessibleInterface *wrapTextAccessible(const QString &className, QObject *object)
{
    // A factory may be asked about other classes too; the null result leaves those to the rest.
    if (className == u"WrapText" && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    return nullptr;
}

void installAccessibility()
{
    // The static's initialiser runs once, so further widgets don't install the factory again.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(wrapTextAccessible);
        return true;
    }();
}

} // namespace

WrapText::WrapText(int gap, QWidget *parent)
    : QWidget(parent)
    , m_gap(gap)
{
    installAccessibility();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth(), and wrapped lines would get no
    // room.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Sets the line height for a widget that has no items yet.
    measure();
}

void WrapText::setItems(const QList<Item> &items)
{
    m_items = items;
    // Must precede updateGeometry(), which makes the layout ask for hints based on the new widths.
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

QFont WrapText::fontOf(Look look) const
{
    QFont f = font();
    f.setBold(isBold(look));
    return f;
}

// Keeps m_widths parallel to m_items, index by index. One tag raises the height of all lines, so
// they stay evenly spaced.
void WrapText::measure()
{
    const QFontMetrics plain(fontOf(Look::Text));
    const QFontMetrics bold(fontOf(Look::Strong));
    const bool tags = std::any_of(m_items.cbegin(), m_items.cend(),
                                  [](const Item &item) { return item.look == Look::Tag; });
    m_lineHeight = std::max(bold.height(), plain.height() + (tags ? 2 * kTagPaddingY : 0));
    m_widths.clear();
    m_widths.reserve(m_items.size());
    for (const Item &item : std::as_const(m_items)) {
        m_widths.append((isBold(item.look) ? bold : plain).horizontalAdvance(item.text) +
                        (item.look == Look::Tag ? 2 * kTagPaddingX : 0));
    }
}

// Calls place with the index and top left corner of each item and returns the total height, 0
// without items.
template<typename Place>
int WrapText::layOut(int width, Place place) const
{
    if (m_items.isEmpty())
        return 0;
    int x = 0;
    int y = 0;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        // With width 100, gap 8 and items of 40, 50 and 30, the second ends at 98 and fits; the
        // third would start at 106 and wraps. The test x > 0 lets an item wider than the widget
        // keep a line of its own instead of leaving an empty one above it.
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
    // The sum has one gap too many, after the last item; without items that would make the width
    // negative, hence the max.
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
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    layOut(width(), [&](qsizetype i, int x, int y) {
        // Lines outside the exposed area are skipped, but layOut() still walks them to find the
        // later positions.
        if (y + m_lineHeight < exposed.top() || y > exposed.bottom())
            return;
        const Item &item = m_items[i];
        QRect box(x, y, m_widths[i], m_lineHeight);
        QRgb colour = Palette::metaText;
        switch (item.look) {
        case Look::Text:
            break;
        case Look::Strong:
            colour = Palette::metaValue;
            break;
        case Look::Muted:
            colour = Palette::textMuted;
            break;
        case Look::Hit:
            colour = Palette::hitTagText;
            break;
        case Look::Tag:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(Palette::hitTagBackground));
            painter.drawRoundedRect(box, kTagRadius, kTagRadius);
            colour = Palette::hitTagText;
            // Narrowed after the background is drawn, so the text starts inside the padding that
            // measure() added.
            box.adjust(kTagPaddingX, 0, -kTagPaddingX, 0);
            break;
        }
        painter.setFont(fontOf(item.look));
        painter.setPen(QColor::fromRgba(colour));
        painter.drawText(box.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignVCenter, item.text);
    });
}

void WrapText::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The cached widths belong to the old font, and wrapping by them would misplace the items.
        measure();
        updateGeometry();
    }
}
