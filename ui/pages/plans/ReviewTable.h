#pragma once

#include "core/plans/PlanReview.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <memory>

// The draws of a review with hits, newest first: issue with the rule's label, date, winning
// tickets and one tag per winning ticket.
class ReviewHitModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Issue, Date, Hits, Detail, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setReview(std::shared_ptr<const PlanReview> review);
    const PlanReview *review() const { return m_review.get(); }
    const ReviewHit &hit(int row) const { return m_review->hits[row]; }
    const Draw &drawOf(int row) const { return m_review->draws[hit(row).drawIndex]; }
    // "#1 一等奖 (5+2)" for each winning ticket of the row, in ticket order.
    QStringList tags(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const PlanReview> m_review;
};

// The hit table of the review: it scrolls within 480 px, its header staying in view; a row is as
// tall as its tags need, wrapped in the detail column (a plan of thousands of tickets wins
// hundreds of times in one draw).
class ReviewTable : public QTableView
{
    Q_OBJECT

public:
    explicit ReviewTable(QWidget *parent = nullptr);

    // ticketCount: the reviewed plan's tickets, which sets the width of the tags.
    void setReview(std::shared_ptr<const PlanReview> review, qsizetype ticketCount);
    ReviewHitModel *hitModel() const { return m_model; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitRows();
    int contentHeight() const;

    ReviewHitModel *m_model;
    class Cells;
    Cells *m_cells;
    int m_fittedWidth = -1;
};
