/*
 * Paints a plan's parts as one wrapping row without a child widget for each. measure() stores the
 * row height and the part widths, and layOut() turns them into positions for both heightForWidth()
 * and paintEvent(), so the height reserved always matches what is painted. m_widths runs index for
 * index with m_parts, so measure() must run again whenever the font changes.
 */
#include "ui/pages/dashboard/PlanCheckLine.h"

#include "ui/style/Palette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>

namespace {

constexpr int kPadding = 10; // above and below the parts
constexpr int kGap = 10;
constexpr int kRowGap = 6;
constexpr int kTagPaddingX = 7;
constexpr int kTagPaddingY = 4;
constexpr qreal kTagRadius = 6;

// Painted text is invisible to a screen reader, so the line's text is given as its accessible
// name; other kinds of text keep Qt's answer.
class PlanCheckLineAccessible : public QAccessibleWidget
{
public:
    explicit PlanCheckLineAccessible(QWidget *line)
        : QAccessibleWidget(line, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const PlanCheckLine *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *planCheckLineAccessible(const QString &className, QObject *object)
{
    // Qt asks an installed factory about other classes too; null leaves those to the other
    // factories.
    if (className == u"PlanCheckLine" && object && object->isWidgetType())
        return new PlanCheckLineAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void installAccessibility()
{
    // The static local runs the installation once per process, however many lines are built.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(planCheckLineAccessible);
        return true;
    }();
}

} // namespace

PlanCheckLine::PlanCheckLine(const QList<Part> &parts, QWidget *parent)
    : QWidget(parent)
    , m_parts(parts)
{
    installAccessibility();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    measure();
}

QString PlanCheckLine::text() const
{
    QStringList texts;
    texts.reserve(m_parts.size());
    for (const Part &part : m_parts)
        texts.append(part.text);
    return texts.join(u' ');
}

QFont PlanCheckLine::fontOf(Kind kind) const
{
    QFont f = font();
    f.setBold(kind == Kind::Name || kind == Kind::Best);
    return f;
}

void PlanCheckLine::measure()
{
    const QFontMetrics plain(fontOf(Kind::Text));
    const QFontMetrics bold(fontOf(Kind::Name));
    // One height serves all rows: the bold text or a tag with its padding, whichever is taller.
    // With a bold height of 17 and a plain one of 16, it is max(17, 16 + 8) = 24.
    m_rowHeight = std::max(bold.height(), plain.height() + 2 * kTagPaddingY);
    m_widths.clear();
    m_widths.reserve(m_parts.size());
    for (const Part &part : std::as_const(m_parts)) {
        const QFontMetrics &metrics = fontOf(part.kind).bold() ? bold : plain;
        // A tag's width includes its padding on both sides: text 50 wide takes 64.
        m_widths.append(metrics.horizontalAdvance(part.text) +
                        (part.kind == Kind::Tag ? 2 * kTagPaddingX : 0));
    }
}

// Wraps before a part that would pass the right edge, but not at x = 0, so a part wider than the
// line gets a row to itself with no empty row before it. Width 100, parts 40, 40 and 30, row
// height 24: the first two start at 0 and 50; the third would start at 100, so it goes to x = 0, y
// = 10 + 24 + 6 = 40, and the height returned is 40 + 24 + 10 = 74.
template<typename Place>
int PlanCheckLine::layOut(int width, Place place) const
{
    int x = 0;
    int y = kPadding;
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        if (x > 0 && x + m_widths[i] > width) {
            x = 0;
            y += m_rowHeight + kRowGap;
        }
        place(i, x, y);
        x += m_widths[i] + kGap;
    }
    return y + m_rowHeight + kPadding;
}

int PlanCheckLine::heightForWidth(int width) const
{
    return layOut(width, [](qsizetype, int, int) {});
}

QSize PlanCheckLine::sizeHint() const
{
    int width = 0;
    for (const int w : m_widths)
        width += w + kGap;
    // The loop also adds a gap after the last part, which is taken off here; with no parts that
    // would give -10, hence the max.
    return {std::max(0, width - kGap), m_rowHeight + 2 * kPadding};
}

QSize PlanCheckLine::minimumSizeHint() const
{
    // A line can shrink to its widest part, capped at 200 so that one long part does not force the
    // page wider.
    int widest = 0;
    for (const int w : m_widths)
        widest = std::max(widest, w);
    // The height comes from heightForWidth at the width the layout gives.
    return {std::min(widest, 200), m_rowHeight + 2 * kPadding};
}

void PlanCheckLine::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, width(), 1), QColor::fromRgba(Palette::rule));
    const QRect exposed = event->rect();
    layOut(width(), [&](qsizetype i, int x, int y) {
        // Skips rows wholly outside the area to repaint; the positions still advance in layOut().
        if (y + m_rowHeight < exposed.top() || y > exposed.bottom())
            return;
        const Part &part = m_parts[i];
        QRect box(x, y, m_widths[i], m_rowHeight);
        QRgb colour = Palette::metaText;
        switch (part.kind) {
        case Kind::Name:
            colour = Palette::metaValue;
            break;
        case Kind::Text:
            break;
        case Kind::Muted:
            colour = Palette::textMuted;
            break;
        case Kind::Best:
            colour = Palette::hitTagText;
            break;
        case Kind::Tag:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(Palette::hitTagBackground));
            painter.drawRoundedRect(box, kTagRadius, kTagRadius);
            colour = Palette::hitTagText;
            // The background has filled the whole box; the text now moves inside by the padding
            // that measure() added.
            box.adjust(kTagPaddingX, 0, -kTagPaddingX, 0);
            break;
        }
        painter.setFont(fontOf(part.kind));
        painter.setPen(QColor::fromRgba(colour));
        // The spare pixel keeps a glyph that reaches slightly past its measured width from being
        // clipped.
        painter.drawText(box.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignVCenter, part.text);
    });
}

void PlanCheckLine::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Either event can change the font, which makes the stored widths stale; updateGeometry() then
    // has the layout ask for the height again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measure();
        updateGeometry();
    }
}
