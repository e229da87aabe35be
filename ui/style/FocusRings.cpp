#include "ui/style/FocusRings.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Qt shows rings in a window while it has the attribute: it sets it on focus changes by the
// keyboard; here a key sets it too and a mouse press clears it.
// A key that moves or acts, not a modifier held for a click.
bool isKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<const QKeyEvent *>(event)->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false;
    default:
        return true;
    }
}

class FocusRingsFollowTheInput : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress;
        if ((press || isKey(event)) && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (window->testAttribute(Qt::WA_KeyboardFocusChange) == press) {
                window->setAttribute(Qt::WA_KeyboardFocusChange, !press);
                if (QWidget *focus = window->focusWidget())
                    focus->update();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void showFocusRingsForKeyboardOnly(QApplication &app)
{
    static FocusRingsFollowTheInput *filter = nullptr;
    if (!filter) {
        filter = new FocusRingsFollowTheInput(&app);
        app.installEventFilter(filter);
    }
}
