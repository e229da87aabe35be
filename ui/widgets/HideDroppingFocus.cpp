/*
 * Clears focus before hiding, while there is still a focus to drop; focus elsewhere is untouched.
 */
#include "ui/widgets/HideDroppingFocus.h"

#include <QApplication>
#include <QWidget>

void hideDroppingFocus(QWidget *widget)
{
    if (QWidget *focus = QApplication::focusWidget();
        focus && (focus == widget || widget->isAncestorOf(focus))) {
        focus->clearFocus();
    }
    widget->hide();
}
