#pragma once

#include "ui/widgets/ColumnFit.h"

#include <QPointer>
#include <QTableView>

// A table of records, painted by the shared cell delegate, in one of three ways of sitting in the
// page's scroll area:
// - fitted: as tall as its rows, with no scroll bar of its own, so the page scrolls (tables of a
//   few rows);
// - scrolling: at most maxHeight tall, scrolling inside it below its header (long tables whose
//   layout gives them a height, such as "scrolling within 480 px");
// - scrolling within the window: as scrolling, at most the window's height less 260 px, following
//   the window as it is resized.
// Rows are all as tall as the first one, so that 10 000 rows cost nothing to lay out. Columns are
// as wide as their contents and the last one takes the rest; in a narrower table a header wider
// than its cells wraps onto a second line and the elastic column, if any, elides its texts (a
// tool tip shows them whole), and a table still too wide scrolls sideways within its height.
class RecordTable : public QTableView
{
    Q_OBJECT

public:
    // What a table scrolling within the window leaves of the window's height.
    static constexpr int kWindowReserve = 260;

    explicit RecordTable(QWidget *parent = nullptr);

    // Fitted (the default).
    void fitToRows();
    void scrollWithin(int maxHeight);
    void scrollWithinWindow();

    // The column that gives up its width first, eliding its texts in the middle.
    void setElasticColumn(int column);

    void setModel(QAbstractItemModel *model) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void relayout();
    void fitColumns();
    void fitColumnsIfChanged();
    void fitHeight();
    int contentHeight() const;
    int mostHeight() const;

    enum class Height { Fitted, Within, WithinWindow };
    Height m_height = Height::Fitted;
    int m_maxHeight = 0; // Within
    int m_elastic = -1;
    QList<int> m_contentWidths; // of the columns' cells, measured when the records change
    HeaderFit m_headerFit;
    int m_fittedWidth = -1; // of the viewport at the last fit
    QFont m_fittedFont; // of the header at the last fit
    QPointer<QWidget> m_window; // watched for its height (WithinWindow)
};

// What every table of records shares: no grid, selection or editing, per-pixel scrolling, no row
// header, the last column taking the rest of the width, rows lit up under the mouse, a click
// making its row current and the table focused (the arrow keys move on from there).
void setUpRecordView(QTableView *view);

// A view has a current cell only while it has the focus, so that a screen reader does not read a
// cell as focused once the focus has left the table; the keyboard comes back to the cell it left.
void keepCurrentWhileFocused(QAbstractItemView *view);
