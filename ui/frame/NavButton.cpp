/*
 * Draws a sidebar entry by hand and reports it to screen readers. Hover, keyboard focus and being
 * current all feed one highlight value between 0 and 1: the event handlers and setCurrent choose a
 * target, animateTo fades towards it, and each step repaints. The badge and the current mark are
 * plain state, changed from outside, and each real change is also announced to accessibility
 * clients, which read the new values back through the interface class here.
 */
#include "ui/frame/NavButton.h"

#include "ui/style/Palette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {

constexpr int kPaddingV = 13;
constexpr int kPaddingH = 15;
constexpr int kGap = 13;
constexpr int kIconColumn = 21;
constexpr int kIconPx = 18;
constexpr qreal kRadius = 11;
constexpr int kBarWidth = 3;
constexpr int kBarInset = 11;
constexpr int kBadgeHeight = 22;
constexpr int kBadgeMinWidth = 22;
constexpr int kBadgePx = 11;
constexpr int kFadeMs = 180;

// Mixes each channel linearly, alpha included: t = 0 gives from, 1 gives to, and 0.25 moves a
// channel from 0.2 to 0.3 when its end is 0.6.
QColor blend(QRgb from, QRgb to, qreal t)
{
    const QColor a = QColor::fromRgba(from);
    const QColor b = QColor::fromRgba(to);
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Takes the checked state from isCurrent(), because the button itself is not checkable and the
// base class would report no such state.
class NavButtonAccessible : public QAccessibleWidget
{
public:
    explicit NavButtonAccessible(NavButton *button)
        : QAccessibleWidget(button, QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            return button()->badgeText();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isCurrent();
        return s;
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

    // Either action opens the page, as a click does; the frame then makes it the checked one.
    void doAction(const QString &name) override
    {
        if ((name == pressAction() || name == toggleAction()) && button()->isEnabled()) {
            button()->click();
        }
    }

private:
    // The cast holds because the factory below makes this interface for NavButton objects only.
    NavButton *button() const { return static_cast<NavButton *>(object()); }
};

// Qt offers a factory the class name from the object's meta-object, so the literal has to match
// the class's name exactly. Null leaves other objects to the remaining factories.
QAccessibleInterface *navButtonAccessible(const QString &className, QObject *object)
{
    if (className == u"NavButton" && object && object->isWidgetType()) {
        return new NavButtonAccessible(static_cast<NavButton *>(object));
    }
    return nullptr;
}

void installAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(navButtonAccessible);
        return true;
    }();
}

} // namespace

NavButton::NavButton(const QString &id, const QString &icon, const QString &label, QWidget *parent)
    : QAbstractButton(parent)
    , m_id(id)
    , m_icon(icon)
    , m_fade(new QVariantAnimation(this))
{
    installAccessibility(); // before anything asks for this button's interface
    setObjectName(QStringLiteral("nav-") + id);
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_fade->setDuration(kFadeMs);
    // The only place where the highlight changes; painting just reads it.
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_highlight = value.toReal();
        update();
    });
}

QString NavButton::badgeText() const
{
    return m_badgeCount > 0 ? QString::number(m_badgeCount) : QString();
}

void NavButton::setBadgeCount(int count)
{
    // An unchanged count causes neither a repaint nor an announcement. A count of zero or less
    // leaves the badge text empty.
    if (count != m_badgeCount) {
        m_badgeCount = count;
        update();
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QSize NavButton::sizeHint() const
{
    // Room for the badge is kept even when none is shown, so the entry does not change height when
    // one appears. With a font up to 22 px high this gives 2 * 13 + 22 = 48.
    return {200, 2 * kPaddingV + std::max(fontMetrics().height(), kBadgeHeight)};
}

QSize NavButton::minimumSizeHint() const
{
    return sizeHint();
}

// Paints from back to front: highlight, bar, icon, badge, label. The badge comes before the label
// because it decides how much width the label has left.
void NavButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    if (m_highlight > 0) {
        QColor fill = QColor::fromRgb(Palette::navActive);
        fill.setAlphaF(m_highlight);
        QPainterPath path;
        path.addRoundedRect(box, kRadius, kRadius);
        painter.fillPath(path, fill);
    }
    if (m_current) {
        // In an entry 48 px high the bar runs from 11 to 37.
        const QRectF bar(0, kBarInset, kBarWidth, box.height() - 2 * kBarInset);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(Palette::navBar));
        painter.drawRoundedRect(bar, kBarWidth / 2.0, kBarWidth / 2.0);
    }

    // This pen serves both the icon and the label; the badge's save and restore bring it back in
    // between.
    painter.setPen(blend(Palette::navText, Palette::white, m_highlight));
    QFont iconFont = font();
    iconFont.setPixelSize(kIconPx);
    painter.setFont(iconFont);
    const QRectF iconBox(kPaddingH, 0, kIconColumn, box.height());
    painter.drawText(iconBox, Qt::AlignCenter, m_icon);

    // The right limit of the label. At a width of 200 it is 185; a badge of minimum width starts
    // at 163 and moves the limit to 150, so the label, starting at 15 + 21 + 13 = 49, has 101 px.
    qreal right = box.width() - kPaddingH;
    const QString badge = badgeText();
    if (!badge.isEmpty()) {
        QFont badgeFont = font();
        badgeFont.setPixelSize(kBadgePx);
        // Short numbers share the minimum width, which equals the height and makes a circle;
        // longer ones get 6 px on either side.
        const int width =
            std::max(kBadgeMinWidth, QFontMetrics(badgeFont).horizontalAdvance(badge) + 12);
        const QRectF pill(right - width, (box.height() - kBadgeHeight) / 2, width, kBadgeHeight);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(Palette::badge));
        painter.drawRoundedRect(pill, kBadgeHeight / 2.0, kBadgeHeight / 2.0);
        painter.setPen(QColor::fromRgb(Palette::white));
        painter.setFont(badgeFont);
        painter.drawText(pill, Qt::AlignCenter, badge);
        painter.restore();
        right = pill.left() - kGap;
    }

    painter.setFont(font());
    const qreal left = iconBox.right() + kGap;
    const QRectF labelBox(left, 0, right - left, box.height());
    painter.drawText(labelBox, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, int(labelBox.width())));
}

void NavButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    animateTo(true);
}

void NavButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    // The pointer is gone, but the entry stays lit while another reason holds.
    animateTo(m_current || m_keyboardFocus);
}

void NavButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    // Only focus the keyboard brought here is shown; the window's first focus is not a choice.
    m_keyboardFocus = event->reason() == Qt::TabFocusReason ||
                      event->reason() == Qt::BacktabFocusReason ||
                      event->reason() == Qt::ShortcutFocusReason;
    if (m_keyboardFocus) {
        animateTo(true);
    }
}

void NavButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    // Cleared before the fade, so that only being current or under the pointer can keep the
    // highlight.
    m_keyboardFocus = false;
    animateTo(m_current || underMouse());
}

void NavButton::setCurrent(bool current)
{
    if (current == m_current) {
        return;
    }
    // Set before the event below, since a client may answer it by reading state(), which asks
    // isCurrent().
    m_current = current;
    animateTo(m_current || underMouse() || m_keyboardFocus);
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is true also when the entry stops being
    // current.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void NavButton::animateTo(bool highlighted)
{
    const qreal target = highlighted ? 1.0 : 0.0;
    // qFuzzyCompare is of no use against 0, hence the shift by 1. A running fade is never skipped:
    // it may be passing this value on its way to the opposite target.
    if (qFuzzyCompare(m_highlight + 1, target + 1) &&
        m_fade->state() != QAbstractAnimation::Running) {
        return;
    }
    m_fade->stop();
    // Starts from what is shown now, so a reversal does not jump: leaving at 0.4 fades from 0.4 to
    // 0, again over the full duration.
    m_fade->setStartValue(m_highlight);
    m_fade->setEndValue(target);
    m_fade->start();
}
