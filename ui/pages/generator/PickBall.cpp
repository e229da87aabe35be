/*
 * Paints one number of a picker as a round button and describes it to screen readers. The state
 * given to setState decides everything that shows: the colours through lookOf, the font, the
 * badge, the accessible description and the checked flag. A new state repaints the ball, and
 * assistive software is told when the ball turns marked or unmarked. The accessible interface
 * keeps no copy of the state but asks the ball each time; its factory is registered by the first
 * ball constructed.
 */
#include "ui/pages/generator/PickBall.h"

#include "core/rules/Draw.h"
#include "ui/style/Palette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPreferredSide = 44;
constexpr int kSmallestSide = 30;
constexpr int kTextPx = 12;
constexpr qreal kRingWidth = 3;
constexpr int kDanMarkPx = 9;

// Colours of one painting. paintEvent tests border and ring as booleans, so a colour meant to be
// seen there must not be 0.
struct Look
{
    QRgb text;
    QRgb fill;
    QRgb border; // 0: none
    QRgb ring; // 0: none
};

// Required and Selected share one look, and the area changes the colours only for them, Dan and
// Drag. Hovering matters for an unmarked ball alone, whose border then changes.
Look lookOf(PickState state, BallArea area, bool hovered)
{
    const bool front = area == BallArea::Front;
    switch (state) {
    case PickState::Unmarked:
        return {Palette::textQuiet, Palette::white,
                hovered ? Palette::borderHover : Palette::pickBorder, 0};
    case PickState::Required:
    case PickState::Selected:
        return {Palette::white, front ? Palette::pickFrontSelected : Palette::backNumber, 0, 0};
    case PickState::Excluded:
        return {Palette::pickExcludedText, Palette::pickExcludedFill, Palette::pickBorder, 0};
    case PickState::Dan:
        return {Palette::white, front ? Palette::frontDan : Palette::backDan, 0,
                front ? Palette::frontDanRing : Palette::backDanRing};
    case PickState::Drag:
        return {Palette::white, front ? Palette::frontDrag : Palette::backDrag, 0, 0};
    }
    // The switch has no default, so a compiler can warn about a state without a case; such a state
    // would get a Look of zeros, which paints nothing visible.
    return {};
}

// A marked number reads as checked (and pressed, as a toggle button does), its mark as the
// description.
class PickBallAccessible : public QAccessibleWidget
{
public:
    explicit PickBallAccessible(PickBall *ball)
        : QAccessibleWidget(ball, QAccessible::Button)
    {
    }

    // An accessible name set on the widget wins; the ball's number is used only when the base
    // class finds no name.
    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? ball()->text() : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool marked = ball()->state() != PickState::Unmarked;
        s.checkable = true;
        s.checked = marked;
        // An unmarked ball still reads as pressed while it is held down, as any button does.
        s.pressed = marked || ball()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The press is listed under the same condition that doAction checks, so a disabled ball
        // does not offer it.
        if (ball()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    // A click a moment later, the way a pressed button gives one.
    void doAction(const QString &name) override
    {
        if (name == pressAction() && ball()->isEnabled())
            ball()->animateClick();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The cast holds because pickBallAccessible makes this interface only for objects whose class
    // is PickBall.
    PickBall *ball() const { return static_cast<PickBall *>(object()); }
};

QAccessibleInterface *pickBallAccessible(const QString &className, QObject *object)
{
    // Qt asks with the object's class name and then those of its base classes, so a subclass of
    // PickBall would match too. A null answer lets Qt go on to other factories.
    if (className == u"PickBall" && object && object->isWidgetType())
        return new PickBallAccessible(static_cast<PickBall *>(object));
    return nullptr;
}

void installAccessibility()
{
    // The function-local static runs the lambda once, however many balls are constructed.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(pickBallAccessible);
        return true;
    }();
}

} // namespace

PickBall::PickBall(int number, BallArea area, QWidget *parent)
    : QAbstractButton(parent)
    , m_number(number)
    , m_area(area)
{
    installAccessibility(); // before anything asks for this ball's interface
    setText(twoDigit(number));
    setObjectName(QStringLiteral("pick-%1-%2")
                      .arg(area == BallArea::Front ? u"front" : u"back", twoDigit(number)));
    // Makes Qt repaint the ball when the pointer enters or leaves; without it the hover look in
    // paintEvent could appear late or stay behind.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the ball but a mouse click does not give it focus, so clicking does not leave
    // the dotted focus outline on it.
    setFocusPolicy(Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PickBall::setState(PickState state)
{
    if (state == m_state)
        return;
    // Read before m_state is overwritten. A move between two marks, such as Required to Excluded,
    // leaves the ball checked, so it changes the description and sends no state event.
    const bool wasMarked = m_state != PickState::Unmarked;
    m_state = state;
    setAccessibleDescription(stateText(state));
    if (wasMarked != (state != PickState::Unmarked)) {
        // These flags name what changed, not the new values. A screen reader fetches those through
        // state(), so m_state has to be set before the event goes out.
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

QString PickBall::markName() const
{
    const QString area =
        m_area == BallArea::Front ? QStringLiteral("front-") : QStringLiteral("back-");
    switch (m_state) {
    case PickState::Unmarked:
        return {};
    case PickState::Required:
    case PickState::Selected:
        return area + QStringLiteral("selected");
    case PickState::Excluded:
        return QStringLiteral("excluded");
    case PickState::Dan:
        return area + QStringLiteral("dan");
    case PickState::Drag:
        return area + QStringLiteral("drag");
    }
    return {};
}

QString PickBall::stateText(PickState state)
{
    switch (state) {
    case PickState::Unmarked:
        return {};
    case PickState::Required:
        return QStringLiteral("必选");
    case PickState::Excluded:
        return QStringLiteral("排除");
    case PickState::Selected:
        return QStringLiteral("已选");
    case PickState::Dan:
        return QStringLiteral("胆码");
    case PickState::Drag:
        return QStringLiteral("拖码");
    }
    return {};
}

QSize PickBall::sizeHint() const
{
    return {kPreferredSide, kPreferredSide};
}

QSize PickBall::minimumSizeHint() const
{
    return {kSmallestSide, kSmallestSide};
}

void PickBall::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = underMouse() && isEnabled();
    const Look look = lookOf(m_state, m_area, hovered);
    // The circle follows the shorter side: a 44 by 44 ball gets a 42 px circle at (1, 1), and the
    // hover lift moves it to y = 0, still inside the widget.
    const qreal side = std::min(width(), height()) - 2; // room for the hover lift
    QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
    if (hovered && m_state == PickState::Unmarked)
        circle.translate(0, -1);

    painter.setPen(Qt::NoPen);
    if (look.ring) {
        // The whole circle is filled in the ring colour and the ball's fill is laid over it 3 px
        // further in, which leaves the ring as a band.
        painter.setBrush(QColor::fromRgba(look.ring));
        painter.drawEllipse(circle);
        painter.setBrush(QColor::fromRgba(look.fill));
        painter.drawEllipse(circle.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth));
    } else {
        painter.setBrush(QColor::fromRgba(look.fill));
        if (look.border)
            painter.setPen(QPen(QColor::fromRgba(look.border), 1));
        // A 1 px pen is centred on the outline, so half a pixel inwards keeps the border within
        // the circle.
        painter.drawEllipse(look.border ? circle.adjusted(0.5, 0.5, -0.5, -0.5) : circle);
    }

    QFont font = this->font();
    font.setPixelSize(kTextPx);
    font.setStrikeOut(m_state == PickState::Excluded);
    if (m_state != PickState::Unmarked && m_state != PickState::Excluded)
        font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(look.text));
    painter.drawText(circle, Qt::AlignCenter, text());

    if (m_state == PickState::Dan) {
        // The "胆" mark sits on the ring at the upper right, white on the ball's colour.
        const qreal mark = std::max(14.0, side * 0.34);
        // A 44 px ball has side 42 and a badge of 14.28 px; a 30 px ball has side 28, where 0.34
        // would give 9.52, so the 14 px floor applies.
        const QRectF badge(circle.right() - mark, circle.top(), mark, mark);
        painter.setPen(QPen(QColor::fromRgba(look.ring), 1.5));
        painter.setBrush(QColor::fromRgba(look.fill));
        painter.drawEllipse(badge);
        // Starts again from the widget's font, so the bold set for the number does not carry over
        // to the badge.
        QFont small = this->font();
        small.setPixelSize(kDanMarkPx);
        painter.setFont(small);
        painter.setPen(QColor::fromRgba(Palette::white));
        painter.drawText(badge, Qt::AlignCenter, QStringLiteral("胆"));
    }

    if (hasFocus()) {
        // Without this the ellipse would be filled with the last brush and cover the number.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor::fromRgba(Palette::blue), 1.5, Qt::DotLine));
        painter.drawEllipse(circle.adjusted(-1, -1, 1, 1));
    }
}
