#pragma once

#include <QTableView>

// A table of records, painted by the shared cell delegate, in one of two ways of sitting in the
// page's scroll area:
// - fitted: as tall as its rows, with no scroll bar of its own, so the page scrolls (paged
//   tables of a few dozen rows);
// - scrolling: at most maxHeight tall, scrolling inside it (long tables whose layout gives them a
//   height, such as "scrolling within 480 px").
// Rows are all as tall as the first one, so that 10 000 rows cost nothing to lay out. A wide
// table scrolls sideways inside its own width.
class RecordTable : public QTableView
{
    Q_OBJECT

public:
    explicit RecordTable(QWidget *parent = nullptr);

    // Fitted (the default).
    void fitToRows();
    void scrollWithin(int maxHeight);

    void setModel(QAbstractItemModel *model) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void relayout();
    int contentHeight() const;

    int m_maxHeight = 0; // 0: fitted
};

// What every table of records shares: no grid, selection or editing, per-pixel scrolling, no row
// header, the last column taking the rest of the width, rows lit up under the mouse.
void setUpRecordView(QTableView *view);
