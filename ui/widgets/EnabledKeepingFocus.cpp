#include "ui/widgets/EnabledKeepingFocus.h"

#include <QWidget>

namespace {

// Set on a control that dropped the focus as it was disabled.
constexpr char kReturnsFocus[] = "returnsFocus";

} // namespace

void setEnabledKeepingFocus(QWidget *widget, bool enabled)
{
    if (!widget)
        return;
    if (!enabled) {
        if (widget->isEnabled() && widget->hasFocus()) {
            widget->setProperty(kReturnsFocus, true);
            widget->clearFocus();
        }
        widget->setEnabled(false);
        return;
    }
    widget->setEnabled(true);
    if (!widget->property(kReturnsFocus).toBool())
        return;
    widget->setProperty(kReturnsFocus, QVariant());
    // Nothing has the window's focus: the user has not moved it since.
    if (!widget->window()->focusWidget() && widget->isVisible() && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
}
