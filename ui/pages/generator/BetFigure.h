#pragma once

class QLabel;
class QString;
class QWidget;

// One figure of a bet summary: the text before it, the bold number and the text after it (none
// when empty), as one row of labels on a shared baseline.
QWidget *betFigure(const QString &before, QLabel *number, const QString &after);
