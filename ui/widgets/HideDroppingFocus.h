#pragma once

class QWidget;

// Hides widget; a focus inside it is dropped rather than passed on as if by Tab, which the
// sidebar would show as the keyboard's choice of its first entry.
void hideDroppingFocus(QWidget *widget);
