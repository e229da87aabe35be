/*
 * Places a caption, a plan name and a row of buttons by hand, without a layout. placed() works out
 * the rectangles and the total height for a given width; the size hints, heightForWidth and
 * resizeEvent all go through it, so the height asked for and the geometry set agree. Whether the
 * name stands beside or under the buttons is decided anew from the width each time and not stored.
 */
#include "ui/pages/plans/PlanCardTitle.h"

#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int kCaptionBelow = 5;
constexpr int kBesideButtons = 12;

} // namespace

PlanCardTitle::PlanCardTitle(const QString &caption, const QString &heading, QWidget *buttons,
                             QWidget *parent)
    : QWidget(parent)
    , m_caption(makeLabel(caption, QStringLiteral("caption")))
    , m_heading(makeLabel(heading, QStringLiteral("heading")))
    , m_buttons(buttons)
{
    setObjectName(QStringLiteral("panel-title"));
    // There is no layout to adopt the parts, so they are made children here; this also hands the
    // buttons to the title, which deletes them with itself.
    for (QWidget *part :
         {static_cast<QWidget *>(m_caption), static_cast<QWidget *>(m_heading), m_buttons})
        part->setParent(this);
    // A name too long for the card's whole width still wraps.
    m_heading->setWordWrap(true);
    // Fixed keeps a layout from stretching the title beyond its height, which the height-for-width
    // flag makes depend on the width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool PlanCardTitle::fitsBeside(int width) const
{
    // Polishing applies the style's font first; measured before that, the name could have another
    // width than the one drawn.
    ensurePolished();
    m_heading->ensurePolished();
    const int name = m_heading->fontMetrics().horizontalAdvance(m_heading->text());
    // With a width of 500 and buttons of 200, a name of up to 288 pixels fits, the other 12 being
    // the gap.
    return name <= width - m_buttons->sizeHint().width() - kBesideButtons;
}

PlanCardTitle::Placement PlanCardTitle::placed(int width) const
{
    const QSize buttons = m_buttons->sizeHint();
    // Held at 0 for a title narrower than its buttons, which would otherwise give the caption a
    // negative width.
    const int left = std::max(0, width - buttons.width() - kBesideButtons);
    const int caption = m_caption->sizeHint().height();
    Placement p;
    p.buttons = QRect(QPoint(width - buttons.width(), 0), buttons);
    p.caption = QRect(0, 0, left, caption);
    if (fitsBeside(width)) {
        const int top = caption + kCaptionBelow;
        p.heading = QRect(0, top, left, m_heading->heightForWidth(left));
        // QRect::bottom() is the last row inside, hence the + 1: a caption of 16 puts the name at
        // 21, and 24 pixels of name end at row 44, so the height is 45 unless the buttons are
        // taller.
        p.height = std::max(p.heading.bottom() + 1, buttons.height());
    } else {
        const int top = std::max(caption, buttons.height()) + kCaptionBelow;
        p.heading = QRect(0, top, width, m_heading->heightForWidth(width));
        p.height = p.heading.bottom() + 1;
    }
    // The gap below the title is part of its own height, in both placements.
    p.height += Style::kPanelTitleGap;
    return p;
}

int PlanCardTitle::heightForWidth(int width) const
{
    return placed(width).height;
}

QSize PlanCardTitle::sizeHint() const
{
    ensurePolished();
    // The exact width at which fitsBeside() still holds, so the preferred size has the name on one
    // line beside the buttons.
    const int width = m_heading->fontMetrics().horizontalAdvance(m_heading->text()) +
                      kBesideButtons + m_buttons->sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize PlanCardTitle::minimumSizeHint() const
{
    // Only the buttons cannot give way. At this width the name goes under them and wraps, and the
    // height allows for that.
    const int width = m_buttons->sizeHint().width();
    return {width, heightForWidth(width)};
}

void PlanCardTitle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const Placement p = placed(width());
    m_caption->setGeometry(p.caption);
    m_heading->setGeometry(p.heading);
    m_buttons->setGeometry(p.buttons);
    // Read in the order shown: under the buttons, the name comes after them.
    if (headingBelow())
        m_heading->raise();
    else
        m_buttons->raise();
}
