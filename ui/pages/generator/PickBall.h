#pragma once

#include "core/plans/Picking.h"
#include "ui/paint/BallPaint.h"

#include <QAbstractButton>

// One number of a picker: a round button as wide as its cell, painted in the colours of its
// state. Screen readers read its number as the name, a marked number as checked and its mark as
// the description ("必选", "排除", "已选", "胆码", "拖码"); its press action is a click.
class PickBall : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString mark READ markName)

public:
    PickBall(int number, BallArea area, QWidget *parent = nullptr);

    int number() const { return m_number; }
    BallArea area() const { return m_area; }
    PickState state() const { return m_state; }
    void setState(PickState state);

    // "front-selected", "excluded", "back-dan", … or "" when unmarked.
    QString markName() const;
    static QString stateText(PickState state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_number;
    BallArea m_area;
    PickState m_state = PickState::Unmarked;
};
