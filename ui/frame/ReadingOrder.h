#pragma once

#include <QList>

class QWidget;

// The Tab stops of a window in the order a reader takes them: each widget's shown children row
// by row from the top, a row from left to right, and every child's own stops before the next
// child's (a column beside another is read whole first). Widgets shown later (a preview, the
// rows of a list) so take their place on the screen rather than the end of the chain.
QList<QWidget *> tabStopsInReadingOrder(QWidget *window);

// Makes the window's Tab chain follow that order.
void orderTabStopsByReading(QWidget *window);
