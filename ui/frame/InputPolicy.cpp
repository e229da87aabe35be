/*
 * Watches the events of the whole application through one filter object, so pages need not
 * register their controls. Polish events are used to adjust a widget's settings, while wheel and
 * key events are examined before the widget itself receives them. A branch that returns true ends
 * delivery to that widget; one that breaks lets the widget handle the event as usual.
 */
#include "ui/frame/InputPolicy.h"

#include "ui/frame/ReadingOrder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

bool takesWheelOnlyWithFocus(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) ||
           qobject_cast<const QAbstractSpinBox *>(object);
}

// autoDefault is on by default for a push button inside a QDialog, which is how a dialog's buttons
// are told apart. Other button classes have no such property and count as pressable.
bool pressesOnEnter(const QObject *object)
{
    const auto *button = qobject_cast<const QAbstractButton *>(object);
    if (!button || qobject_cast<const QCheckBox *>(object) ||
        qobject_cast<const QRadioButton *>(object))
        return false;
    const auto *push = qobject_cast<const QPushButton *>(object);
    return !(push && push->autoDefault());
}

bool isTab(const QKeyEvent *key)
{
    // Shift is allowed because Shift+Tab arrives as Key_Backtab.
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool isEnter(const QKeyEvent *key)
{
    // The keypad's Enter carries KeypadModifier, so that bit is masked off before asking for no
    // modifiers. Auto-repeat is refused so that holding the key does not click again and again.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat();
}

class InputPolicy : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            settle(static_cast<QWidget *>(watched));
            break;
        case QEvent::Wheel:
            if (takesWheelOnlyWithFocus(watched) && !static_cast<QWidget *>(watched)->hasFocus()) {
                // Ignored, the wheel goes on to the parents, up to the page's scroll area.
                event->ignore();
                // True keeps the event from the field itself, so its value does not change.
                return true;
            }
            break;
        case QEvent::KeyPress:
            // Once a press, where it starts: the chain as the window now shows its controls.
            if (isTab(static_cast<QKeyEvent *>(event)) && watched->isWidgetType() &&
                (watched == QApplication::focusWidget() ||
                 (!QApplication::focusWidget() && static_cast<QWidget *>(watched)->isWindow())))
                orderTabStopsByReading(static_cast<QWidget *>(watched)->window());
            if (pressesOnEnter(watched) && isEnter(static_cast<QKeyEvent *>(event))) {
                auto *button = static_cast<QAbstractButton *>(watched);
                if (button->isEnabled())
                    button->click();
                // Consumed for a disabled button too, so the key does not travel on to a parent.
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Once, before the widget is first shown.
    static void settle(QWidget *widget)
    {
        // StrongFocus keeps Tab and click but stops the wheel from giving focus, which would
        // defeat the hasFocus() test in eventFilter. A control with another policy keeps it.
        if (takesWheelOnlyWithFocus(widget) && widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            view->setTabKeyNavigation(false);
    }
};

} // namespace

void installInputPolicy()
{
    // The initialiser of a local static runs once, which makes later calls harmless. The
    // application object must exist before the first call, since it becomes the filter's parent.
    [[maybe_unused]] static const bool installed = [] {
        qApp->installEventFilter(new InputPolicy(qApp));
        return true;
    }();
}
