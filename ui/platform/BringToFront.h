#pragma once

class QWidget;

// Shows window, raised and un-minimised, as the active window with the keyboard focus: what a
// second start of the program asks of the first.
void bringToFront(QWidget &window);
