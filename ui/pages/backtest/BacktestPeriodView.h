#pragma once

#include "core/analysis/Backtest.h"
#include "ui/widgets/ColumnFit.h"

#include <QTreeView>

class BacktestPeriodModel;

// The backtest's period table. A click on a period row opens its detail row under it, a click on
// the open row closes it; at most one is open. The open row is the selected one, so Space, Enter
// and the accessibility toggle of a row open and close it as a click does. The table is as tall
// as its rows, but at most the window's height minus 260 px, and scrolls within that.
class BacktestPeriodView : public QTreeView
{
    Q_OBJECT

public:
    explicit BacktestPeriodView(QWidget *parent = nullptr);

    BacktestPeriodModel *periodModel() const { return m_model; }

    // Shows the periods with the period of openIssue open, if there is one.
    void setPeriods(const QList<BacktestPeriod> &periods, const QString &openIssue);
    // The open period's issue; empty when none is open.
    QString openIssue() const;
    // Opens the period of the row (a period row or its detail row), or closes it when it is open.
    void togglePeriod(const QModelIndex &index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The user opened a period (its issue) or closed the open one (empty).
    void openIssueChanged(const QString &issue);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Opens the selected period (the one just added to the selection, if any) and closes the one
    // open before.
    void followSelection(const QItemSelection &added);
    // The columns within the table's width: a header wider than its cells wraps first.
    void fitColumns();
    int headerHeight() const;
    int contentHeight() const;

    BacktestPeriodModel *m_model;
    QPersistentModelIndex m_open;
    bool m_quiet = false; // while the page, not the user, changes what is open
    QObject *m_watchedWindow = nullptr;
    QList<int> m_contentWidths; // of the columns' cells, measured when the periods change
    HeaderFit m_headerFit;
};
