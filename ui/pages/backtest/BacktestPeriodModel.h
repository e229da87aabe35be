#pragma once

#include "core/analysis/Backtest.h"

#include <QAbstractItemModel>
#include <QList>

// The periods of a backtest result as a two-level table: one row per period (newest first) with
// seven columns, and under each one detail row holding the period's draw and strategy tickets,
// which the view spans over all columns and shows only while the period is open.
class BacktestPeriodModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column {
        Issue,
        Date,
        Training,
        StrategyWinners,
        BaselineWinners,
        StrategyBest,
        BaselineBest,
        ColumnCount
    };
    // The small second line of a cell ("100期" under the training window).
    static constexpr int SmallLineRole = Qt::UserRole + 32;

    using QAbstractItemModel::QAbstractItemModel;

    void setPeriods(QList<BacktestPeriod> periods);
    const QList<BacktestPeriod> &periods() const { return m_periods; }

    // The period row of the issue (column 0), or an invalid index.
    QModelIndex periodIndex(const QString &issue) const;
    // The period of a period row or of its detail row.
    const BacktestPeriod &period(const QModelIndex &index) const;
    static bool isDetail(const QModelIndex &index);

    // "当期开奖 03 13 17 29 32 + 04 05", then "策略 1 …" for every ticket: what the detail row
    // shows, as text.
    static QString detailText(const BacktestPeriod &period);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static QString cellText(const BacktestPeriod &period, int column);

    QList<BacktestPeriod> m_periods;
};
