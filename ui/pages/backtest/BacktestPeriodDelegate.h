#pragma once

#include "ui/models/CellDelegate.h"

#include <functional>

// Paints the backtest's period table: the cells as every record table does, the training window
// with its small line under it, and an open detail row: "当期开奖" and every "策略 k" with their
// numbers as small front and back badges, wrapping to the row's width.
class BacktestPeriodDelegate : public CellDelegate
{
    Q_OBJECT

public:
    // detailWidth gives the width a detail row spans.
    BacktestPeriodDelegate(std::function<int()> detailWidth, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Every period row is as tall as its two-line cell: measured once per font, so that the
    // heights of all rows do not cost the style's full measure of their 1400 cells.
    int periodRowHeight(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    static int twoLineHeight(const QFont &font);
    static int twoLineWidth(const QStyleOptionViewItem &cell, const QModelIndex &index);

    void paintTwoLines(QPainter &painter, const QStyleOptionViewItem &option,
                       const QModelIndex &index) const;
    void paintDetail(QPainter &painter, const QStyleOptionViewItem &option,
                     const QModelIndex &index) const;

    std::function<int()> m_detailWidth;
    mutable QString m_rowHeightFont;
    mutable int m_rowHeight = 0;
};
