/*
 * Walks a window's widget tree and links the Tab stops it finds by their position on the screen.
 * One parent's visible children are sorted into rows, the walk descends into each child in that
 * order, and neighbours in the resulting list are then chained. The list reflects geometry and
 * visibility at the time of the call, so it has to be built again after either changes.
 */
#include "ui/frame/ReadingOrder.h"

#include <QWidget>

#include <algorithm>

namespace {

bool isTabStop(const QWidget *widget)
{
    // StrongFocus and WheelFocus contain the Tab bit and pass too; ClickFocus alone does not.
    return widget->isEnabled() && !widget->focusProxy() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Two boxes share a row when they overlap by more than half the lower one's height: a label
// beside its field, a column beside a tall one; not two boxes stacked a pixel into each other.
bool sharesRow(const QRect &row, const QRect &box)
{
    // A row from 0 to 39 and a box from 10 to 29 give 29 - 10 = 19, more than half of 20, so they
    // share the row. Boxes apart give a negative number.
    const int overlap = std::min(row.bottom(), box.bottom()) - std::max(row.top(), box.top());
    return overlap > std::min(row.height(), box.height()) / 2;
}

QList<QWidget *> childrenInReadingOrder(const QWidget *parent)
{
    QList<QWidget *> shown;
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && child->isVisible())
            shown.append(child);
    }
    // Sorting by top edge first lets the loop below find a row as a run of neighbours.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QList<QWidget *> ordered;
    for (qsizetype start = 0; start < shown.size();) {
        QRect row = shown[start]->geometry();
        qsizetype end = start + 1;
        while (end < shown.size() && sharesRow(row, shown[end]->geometry())) {
            // The row grows with each box it takes in, so the next box is compared with the whole
            // row so far.
            row |= shown[end]->geometry();
            ++end;
        }
        std::stable_sort(shown.begin() + start, shown.begin() + end,
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        ordered.append(shown.mid(start, end - start));
        start = end;
    }
    return ordered;
}

void collect(const QWidget *parent, QList<QWidget *> &stops)
{
    for (QWidget *child : childrenInReadingOrder(parent)) {
        // A widget that is no stop itself is still searched for stops inside it.
        if (isTabStop(child))
            stops.append(child);
        collect(child, stops);
    }
}

} // namespace

QList<QWidget *> tabStopsInReadingOrder(QWidget *window)
{
    QList<QWidget *> stops;
    collect(window, stops);
    return stops;
}

void orderTabStopsByReading(QWidget *window)
{
    const QList<QWidget *> stops = tabStopsInReadingOrder(window);
    // Each call puts the second widget right after the first, so the pairs are linked from front
    // to back.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}
