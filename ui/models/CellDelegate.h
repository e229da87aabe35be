#pragma once

#include <QFont>
#include <QHash>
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

private:
    // Sizes of text cells by kind and text, in m_measuredFont: measuring through the style lays
    // the text out in full, and a table's texts come back with every page and search.
    mutable QHash<QPair<int, QString>, QSize> m_textSizes;
    mutable QFont m_measuredFont;
};
