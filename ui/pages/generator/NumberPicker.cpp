/*
 * Lays out numbered balls as a grid of square cells and reports clicks by number. The column count
 * depends on the width of the window, the cell size on the width of the picker. followWindow()
 * brings both up to date on each resize and show, and cellSide() supplies the same side length to
 * the placement and to heightForWidth(), so the height a layout reserves fits the grid. The picker
 * holds no selection: callers push states in through showStates().
 */
#include "ui/pages/generator/NumberPicker.h"

#include "ui/pages/generator/PickBall.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int kGap = 8;
constexpr int kPreferredCell = 44;
constexpr int kSmallestCell = 30;

// A group named after its area, so that front 05 and back 05 are told apart.
QAccessibleInterface *pickerAccessible(const QString &className, QObject *object)
{
    // The text has to equal the class name Qt reports for the object. Returning null for others
    // leaves them to the remaining factories.
    if (className == u"NumberPicker" && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}

void installAccessibility()
{
    // The static initialiser runs once, so many pickers still register a single factory.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(pickerAccessible);
        return true;
    }();
}

} // namespace

NumberPicker::NumberPicker(BallArea area, int maxNumber, int columns, QWidget *parent)
    : QWidget(parent)
    , m_reflow(columns)
    , m_current(columns)
{
    installAccessibility(); // before anything asks for this picker's interface
    const bool front = area == BallArea::Front;
    setObjectName(front ? QStringLiteral("front-picker") : QStringLiteral("back-picker"));
    setAccessibleName(front ? QStringLiteral("前区号码") : QStringLiteral("后区号码"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Balls are appended from 1 upwards, so number n sits at index n - 1, which ball() relies on.
    for (int number = 1; number <= maxNumber; ++number) {
        auto *ball = new PickBall(number, area, this);
        connect(ball, &PickBall::clicked, this, [this, number] { Q_EMIT clicked(number); });
        m_balls.append(ball);
    }
}

void NumberPicker::addReflow(int maxWindowWidth, int columns)
{
    m_reflow.add(maxWindowWidth, columns);
}

PickBall *NumberPicker::ball(int number) const
{
    return number >= 1 && number <= m_balls.size() ? m_balls[number - 1] : nullptr;
}

void NumberPicker::showStates(const std::function<PickState(int)> &stateOf)
{
    for (PickBall *ball : std::as_const(m_balls))
        ball->setState(stateOf(ball->number()));
}

void NumberPicker::unmarkAll()
{
    showStates([](int) { return PickState::Unmarked; });
}

int NumberPicker::cellSide(int width) const
{
    // A width of 500 with 12 columns leaves 500 - 88 = 412 for cells, so each is 34 and the last 4
    // px stay empty. The column count must not be zero.
    return std::max(1, (width - (m_current - 1) * kGap) / m_current);
}

int NumberPicker::heightForWidth(int width) const
{
    // Rounds up to whole rows: 35 balls in 12 columns give 46 / 12 = 3 rows, and with cells of 34
    // a height of 3 * 34 + 2 * 8 = 118.
    const int rows = int((m_balls.size() + m_current - 1) / m_current);
    return rows * cellSide(width) + (rows - 1) * kGap;
}

QSize NumberPicker::sizeHint() const
{
    const int width = m_current * kPreferredCell + (m_current - 1) * kGap;
    return {width, heightForWidth(width)};
}

QSize NumberPicker::minimumSizeHint() const
{
    const int width = m_current * kSmallestCell + (m_current - 1) * kGap;
    return {width, heightForWidth(width)};
}

void NumberPicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followWindow();
}

// The picker may have been placed in another window since its last resize, so the column count is
// checked again.
void NumberPicker::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    followWindow();
}

void NumberPicker::followWindow()
{
    const int columns = m_reflow.columnsFor(window()->width());
    // The layout is notified only on a real change, as this also runs inside resizeEvent() and
    // would otherwise ask for a new layout every time.
    if (columns != m_current) {
        m_current = columns;
        updateGeometry(); // another height for the same width
    }
    const int side = cellSide(width());
    for (qsizetype i = 0; i < m_balls.size(); ++i) {
        // With 12 columns index 14 is row 1, column 2; cells of 34 put it at x = 2 * 42 = 84, y =
        // 42.
        const int row = int(i / m_current);
        const int column = int(i % m_current);
        m_balls[i]->setGeometry(column * (side + kGap), row * (side + kGap), side, side);
    }
}
