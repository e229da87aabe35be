/*
 * Keeps the number of the hovered row in a dynamic property of the view, so the event filter that
 * follows the mouse and the delegate that paints share nothing but the view. The filter writes the
 * property as the mouse moves over or leaves the viewport; markHoveredRow reads it back for the
 * cell being painted. A view without the property is untracked, and its options stay as they come.
 */
#include "ui/models/RowHover.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionViewItem>

namespace {

constexpr char kHoveredRow[] = "hoveredRow";

// The row under the mouse in a tracked view; -1: none.
int hoveredRow(const QAbstractItemView *view)
{
    const QVariant row = view->property(kHoveredRow);
    return row.isValid() ? row.toInt() : -1;
}

class RowHoverTracker : public QObject
{
public:
    explicit RowHoverTracker(QAbstractItemView *view)
        : QObject(view)
        , m_view(view)
    {
        // Without this, moves arrive only while a mouse button is held.
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
        // Any valid value, -1 included, also marks the view as tracked, which stops a second
        // tracker.
        view->setProperty(kHoveredRow, -1);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view->viewport()) {
            switch (event->type()) {
            case QEvent::MouseMove:
                follow(m_view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
                break;
            case QEvent::Leave:
            case QEvent::Hide:
                follow(QModelIndex());
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(const QModelIndex &index)
    {
        // A row as the view shows it: a detail row under a tree's row is a row of its own.
        const int row = index.isValid() && !index.parent().isValid() ? index.row() : -1;
        const int before = hoveredRow(m_view);
        // Moves from cell to cell within a row repaint nothing.
        if (row == before)
            return;
        m_view->setProperty(kHoveredRow, row);
        repaintRow(before);
        repaintRow(row);
    }

    void repaintRow(int row)
    {
        // The row left may be gone: after a reset from 50 rows to 10, row 40 has nothing to
        // repaint.
        if (row < 0 || !m_view->model() || row >= m_view->model()->rowCount())
            return;
        const QRect cell = m_view->visualRect(m_view->model()->index(row, 0));
        m_view->viewport()->update(0, cell.top(), m_view->viewport()->width(), cell.height());
    }

    QPointer<QAbstractItemView> m_view;
};

} // namespace

void trackHoveredRow(QAbstractItemView *view)
{
    if (view->property(kHoveredRow).isValid())
        return;
    // The view is the tracker's parent and deletes it.
    new RowHoverTracker(view);
}

void markHoveredRow(QStyleOptionViewItem *option, const QModelIndex &index)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option->widget);
    if (!view || !view->property(kHoveredRow).isValid())
        return;
    const bool hovered = !index.parent().isValid() && index.row() == hoveredRow(view);
    // Cleared as well as set, since the option may arrive with the flag on.
    option->state.setFlag(QStyle::State_MouseOver, hovered);
}
