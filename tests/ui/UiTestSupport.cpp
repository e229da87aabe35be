/*
 * Gives the GUI tests their means to act on widgets and to read them back: it settles the event
 * loop, feeds in wheel, mouse and Tab input, paints widgets into images and collects texts, focus
 * stops and reading order. Input goes through Qt's own delivery, to the widget Qt finds at the
 * point or in focus, which need not be the one the caller named. After an action that only posts
 * work, deliverPostedEvents is enough; changes that take time need waitForAnimations or another
 * wait.
 */
#include "UiTestSupport.h"

#include "ui/style/Style.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <cstdlib>

void UiTest::SetUp()
{
    static const bool installed = [] {
        // The lambda runs when the static is first initialized, so the style is installed once per
        // process however many tests pass through here. The application object must exist by then.
        Style::install(*qApp);
        return true;
    }();
    ASSERT_TRUE(installed);
}

void deliverPostedEvents()
{
    // A few rounds: a layout posts one of its parent, a deletion may post a call.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions pending when no outer event loop is running, so
        // they are sent by name. The null receiver means those of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool waitForAnimations(const QObject *root, int ms)
{
    return waitUntil(
        [root] {
            // Looked up afresh at each poll, so an animation started meanwhile is waited for too.
            // With no animation under root the wait ends at once.
            const auto animations = root->findChildren<QAbstractAnimation *>();
            return std::none_of(animations.begin(), animations.end(), [](const auto *animation) {
                return animation->state() == QAbstractAnimation::Running;
            });
        },
        ms);
}

QStringList labelTexts(const QWidget *root)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        texts.append(label->text());
    }
    return texts;
}

QStringList visibleLabelTexts(const QWidget *root)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        // isHidden looks at the label's own flag: a label inside a hidden parent is still listed.
        if (!label->isHidden()) {
            texts.append(label->text());
        }
    }
    return texts;
}

QImage paintedImage(QWidget &widget)
{
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // Pixels the widget does not paint keep alpha 0, which callers can test for.
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool nearColour(const QColor &actual, const QColor &expected, int tolerance)
{
    // Alpha is not compared. With a tolerance of 12, red 200 matches 212 but not 213.
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QString testDataPath(const QString &name)
{
    return QStringLiteral(VARDELO_UI_TEST_DATA "/") + name;
}

void wheelOver(QWidget *widget, int delta)
{
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, widget->rect().center());
    // The topmost child at that point gets the event, which may be a child of widget or something
    // lying over it.
    QWidget *target = window->childAt(inWindow);
    if (!target)
        target = window;
    const QPointF at = target->mapFrom(window, inWindow);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

void moveMouseTo(QWidget *widget, const QPoint &pos)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), pos);
    // The timestamp is QTest's own counter, raised by one, so moves made here and input made by
    // QTest stay in one rising order.
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, Qt::NoModifier, ++QTest::lastMouseTimestamp);
    QApplication::processEvents();
}

TabCycle tabCycle(QWidget *start, int limit)
{
    TabCycle cycle;
    start->setFocus(Qt::TabFocusReason);
    // Without an active window nothing takes the focus; the result is then empty and not closed.
    if (!QApplication::focusWidget())
        return cycle;
    cycle.stops.append(QApplication::focusWidget());
    for (int press = 0; press < limit; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        if (!next)
            break;
        // Only a return to the first stop closes the cycle. A, B, C, A closes after three presses
        // with three stops; A, B, C, B, C goes on until limit and stays open.
        if (next == cycle.stops.first()) {
            cycle.closed = true;
            break;
        }
        cycle.stops.append(next);
    }
    return cycle;
}

QList<QWidget *> tabStopsUnder(const QWidget *root)
{
    QList<QWidget *> stops;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // A widget with a focus proxy hands its focus on, so the proxy is counted instead. The
        // mask also admits StrongFocus and WheelFocus, which contain the Tab bit.
        if (widget->isVisible() && widget->isEnabled() && !widget->focusProxy() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            stops.append(widget);
    }
    return stops;
}

namespace {

QString describe(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
             object ? object->objectName() : QString(), node->text(QAccessible::Name));
}

void collectReadingOrderFaults(QAccessibleInterface *node, QStringList &faults)
{
    QAccessibleInterface *previous = nullptr;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        // A skipped node does not become previous, and nothing below it is looked at.
        if (!child || child->state().invisible || child->rect().isEmpty())
            continue;
        // Above it in the same column: a column read beside another one is no fault.
        const QRect earlier = previous ? previous->rect() : QRect();
        const QRect later = child->rect();
        // With the earlier node at top 100 and x from 0 to 200, a later one ending at 80 with x
        // from 50 to 150 is a fault; starting at x 300 it is not.
        if (previous && later.bottom() < earlier.top() && later.left() <= earlier.right() &&
            earlier.left() <= later.right())
            faults.append(describe(previous) + QStringLiteral(" / ") + describe(child));
        previous = child;
        collectReadingOrderFaults(child, faults);
    }
}

} // namespace

QStringList readingOrderFaults(QWidget *root)
{
    QStringList faults;
    collectReadingOrderFaults(QAccessible::queryAccessibleInterface(root), faults);
    return faults;
}
