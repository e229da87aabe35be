#pragma once

class QApplication;

// Focus rings for the keyboard only, as the platforms draw them: a window shows the ring of its
// focused control once a key was pressed in it or the focus moved by Tab or a shortcut, and no
// longer once the mouse is pressed in it (Qt would otherwise keep showing rings from the first
// Tab on, and a window shown afresh counts as tabbed into). Item views draw the ring of their
// current item whatever the input; the cell delegate and the period table ask the window.
void showFocusRingsForKeyboardOnly(QApplication &app);
