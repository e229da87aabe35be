#pragma once

class QAbstractItemView;
class QModelIndex;
class QStyleOptionViewItem;

// Hover lights the whole row under the mouse, not only its cell (item views mark the hovered
// cell alone): the view follows the row under the mouse and repaints the rows it leaves and
// enters; its delegate marks every cell of that row as hovered.
void trackHoveredRow(QAbstractItemView *view);
// Marks option hovered when its cell is in the hovered row of its view (option.widget), and
// not hovered otherwise.
void markHoveredRow(QStyleOptionViewItem *option, const QModelIndex &index);
