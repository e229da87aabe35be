/*
 * Presents the painted grid to assistive technology as a table whose cells are created on demand.
 * GridAccessible answers for the whole table and numbers its children row by row, header first;
 * CellAccessible holds just a grid pointer and a cell position and asks the grid for the rest.
 * Cells are registered with Qt and remembered by child index, so they must be dropped when the
 * chart or its order changes: the grid's reset event leads to modelChange(), which does that.
 * Highlighting goes back through the grid's toggleHighlight().
 */
#include "ui/pages/analysis/trend/TrendGridAccessible.h"

#include "ui/pages/analysis/trend/TrendGrid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// One cell, read live from the grid: the texts follow the order and the options.
class CellAccessible
    : public QAccessibleInterface
    , public QAccessibleTableCellInterface
    , public QAccessibleActionInterface
{
public:
    CellAccessible(TrendGrid *grid, const TrendCell &cell)
        : m_grid(grid)
        , m_cell(cell)
    {
    }

    // A screen reader may ask about a cell after the grid is gone or its chart has shrunk, so the
    // position is checked against the current counts on each call. Column -1, the issue column, is
    // valid.
    bool isValid() const override
    {
        if (!m_grid || m_cell.column < -1 || m_cell.column >= m_grid->numberCount())
            return false;
        switch (m_cell.part) {
        case TrendCell::Part::Header:
            return true;
        case TrendCell::Part::Body:
            return m_cell.row >= 0 && m_cell.row < m_grid->rowCount();
        case TrendCell::Part::Footer:
            return m_cell.row >= 0 && m_cell.row < TrendGridLayout::footerLabels().size();
        case TrendCell::Part::None:
            break;
        }
        return false;
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return table() ? table()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return table(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return m_grid->cellText(m_cell);
        if (t == QAccessible::Description)
            return m_grid->cellDescription(m_cell);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_grid->cellRect(m_cell);
        // cellRect() answers in viewport coordinates, so the viewport, not the grid itself, maps
        // the corner to the screen.
        return QRect(m_grid->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override
    {
        if (m_cell.part == TrendCell::Part::Header)
            return QAccessible::ColumnHeader;
        return m_cell.column < 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QRect visible = m_grid->viewport()->rect();
        // A cell scrolled out of the viewport is still a child of the table, so it is reported as
        // invisible, not as invalid.
        state.invisible = !visible.intersects(m_grid->cellRect(m_cell));
        state.offscreen = state.invisible;
        state.selectable = isHeaderOfNumber();
        state.selected = isSelected();
        return state;
    }

    // The casts matter: each interface is a separate base with its own address, and the result
    // travels as void *, so a plain this would point the caller at the wrong base. Header cells
    // offer no table cell interface, and only those of numbers offer the action.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && m_cell.part != TrendCell::Part::Header)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface && isHeaderOfNumber())
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // Table cell: rows count from the first chart row, columns from the issue column.
    bool isSelected() const override
    {
        // True for the header, body and footer cells of the highlighted column: index 6 matches
        // number 7. The column test keeps the issue column, where -1 + 1 is 0, from matching the 0
        // of no highlight.
        return isValid() && m_cell.column >= 0 && m_grid->highlightedNumber() == m_cell.column + 1;
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_cell.column + 1; }
    int rowIndex() const override
    {
        // Footer rows follow the chart's rows: with 30 of those, footer row 2 is table row 32. A
        // header cell gives -1.
        return m_cell.part == TrendCell::Part::Footer && m_grid ? m_grid->rowCount() + m_cell.row
                                                                : m_cell.row;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid) : nullptr;
    }

    // Action: a number's header cell highlights its column.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // interface_cast() hands the action to number headers only, so column + 1 is a number of
        // the area here.
        if (name == pressAction() && isValid())
            m_grid->toggleHighlight(m_cell.column + 1);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    bool isHeaderOfNumber() const
    {
        return m_cell.part == TrendCell::Part::Header && m_cell.column >= 0;
    }

    // Turns null when the grid is destroyed, which isValid() and table() test before they use it.
    QPointer<TrendGrid> m_grid;
    TrendCell m_cell;
};

class GridAccessible
    : public QAccessibleWidget
    , public QAccessibleTableInterface
{
public:
    explicit GridAccessible(TrendGrid *grid)
        : QAccessibleWidget(grid, QAccessible::Table)
    {
    }

    // The cells live in Qt's registry and would not go away with this object by themselves.
    ~GridAccessible() override { clearCells(); }

    TrendGrid *grid() const { return static_cast<TrendGrid *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Children: the header cells, then the rows' cells row by row.
    int childCount() const override { return (rowCount() + 1) * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const int columns = columnCount();
        if (index < columns)
            return cellFor(index, {TrendCell::Part::Header, -1, index - 1});
        // The header takes the first run of indexes. In a table of 36 columns, child 76 is row 76
        // / 36 - 1 = 1 and column 76 % 36 = 4.
        return cellAt(index / columns - 1, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only cells already created have an id in m_cells; another interface gives -1. uniqueId()
        // takes a non-const pointer, hence the cast.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            if (it.value() == id)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        // The grid's column -1 is table column 0, hence the + 1 below. A point beside or below the
        // cells has part None and gives no child.
        const TrendCell cell = grid()->cellAt(local);
        if (cell.part == TrendCell::Part::Header)
            return child(cell.column + 1);
        if (cell.part == TrendCell::Part::Body)
            return cellAt(cell.row, cell.column + 1);
        if (cell.part == TrendCell::Part::Footer)
            return cellAt(grid()->rowCount() + cell.row, cell.column + 1);
        return nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        const int rows = grid()->rowCount();
        const TrendCell cell = row < rows
                                   ? TrendCell {TrendCell::Part::Body, row, column - 1}
                                   : TrendCell {TrendCell::Part::Footer, row - rows, column - 1};
        // The inverse of the split in child(): row 1, column 4 of 36 columns gives 36 * 2 + 4 =
        // 76. If the two disagreed, m_cells would return the wrong cell for an index.
        return cellFor(columnCount() * (row + 1) + column, cell);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return grid()->cellText({TrendCell::Part::Header, -1, column - 1});
    }
    QString rowDescription(int row) const override
    {
        const QAccessibleInterface *header = cellAt(row, 0);
        return header ? header->text(QAccessible::Name) : QString();
    }
    int selectedColumnCount() const override { return grid()->highlightedNumber() > 0 ? 1 : 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->numberCount() + 1; }
    int rowCount() const override
    {
        return grid()->rowCount() + int(TrendGridLayout::footerLabels().size());
    }
    QList<int> selectedColumns() const override
    {
        const int number = grid()->highlightedNumber();
        // Column 0 is the issue column, so a number equals its table column and needs no shift.
        return number > 0 ? QList<int> {number} : QList<int> {};
    }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int column) const override
    {
        // Without the first test the issue column would count as selected whenever
        // highlightedNumber() is 0.
        return column > 0 && grid()->highlightedNumber() == column;
    }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int column) override
    {
        if (column < 1 || column >= columnCount())
            return false;
        // toggleHighlight() would clear a column that is already highlighted, so it is called only
        // for a change; asking again still succeeds.
        if (!isColumnSelected(column))
            grid()->toggleHighlight(column);
        return true;
    }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int column) override
    {
        if (!isColumnSelected(column))
            return false;
        grid()->toggleHighlight(column);
        return true;
    }
    // Qt calls this when the grid announces its reset. Kept cells would be wrong, since an index
    // can change its meaning: when 30 chart rows become 31, the index of the first footer row
    // falls on a chart row.
    void modelChange(QAccessibleTableModelChangeEvent *) override { clearCells(); }

private:
    // Gives the same interface for an index until clearCells(). Registering hands ownership to Qt,
    // so the map keeps the id, not the pointer.
    QAccessibleInterface *cellFor(int index, const TrendCell &cell) const
    {
        const auto found = m_cells.constFind(index);
        if (found != m_cells.cend())
            return QAccessible::accessibleInterface(*found);
        auto *created = new CellAccessible(grid(), cell);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(created));
        return created;
    }

    void clearCells()
    {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    mutable QHash<int, QAccessible::Id> m_cells;
};

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const
{
    QAccessibleInterface *grid = table();
    QAccessibleInterface *header = grid ? grid->child(m_cell.column + 1) : nullptr;
    return header ? QList<QAccessibleInterface *> {header} : QList<QAccessibleInterface *> {};
}

QList<QAccessibleInterface *> CellAccessible::rowHeaderCells() const
{
    QAccessibleInterface *grid = table();
    QAccessibleTableInterface *cells = grid ? grid->tableInterface() : nullptr;
    // Cells of the issue column are row headers themselves and get none. For a header cell
    // rowIndex() is -1, which cellAt() refuses.
    QAccessibleInterface *header =
        cells && m_cell.column >= 0 ? cells->cellAt(rowIndex(), 0) : nullptr;
    return header ? QList<QAccessibleInterface *> {header} : QList<QAccessibleInterface *> {};
}

} // namespace

QAccessibleInterface *trendGridAccessible(const QString &className, QObject *object)
{
    // Null leaves the object to Qt's other factories. The class name and the widget test come
    // first because the static_cast checks nothing at run time.
    if (className == QLatin1String("TrendGrid") && object && object->isWidgetType())
        return new GridAccessible(static_cast<TrendGrid *>(object));
    return nullptr;
}
