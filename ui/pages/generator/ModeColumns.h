#pragma once

class QBoxLayout;
class QWidget;

// A mode's two panels, 1.15 : 0.85, laid on the mode: side by side each keeps its least width
// (a narrow window scrolls sideways); in a window Style::kReflowWide wide or less, the left one
// is above the right one.
QBoxLayout *makeModeColumns(QWidget *mode, QWidget *left, QWidget *right);

// Lays the columns out for the width of the mode's window: the mode calls it as it is resized
// and as it is shown.
void followModeWindow(QBoxLayout *columns, const QWidget *mode);
