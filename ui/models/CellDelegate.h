#pragma once

#include <QStyledItemDelegate>

// Paints the cells of every record table by their kind (CellRole::Kind): text, bold, muted, small
// front and back balls, and tags as pills. One delegate per view; no widget per cell.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
