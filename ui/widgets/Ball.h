#pragma once

#include "ui/paint/BallPaint.h"

#include <QWidget>

// One lottery number as a round badge (see BallPaint); the full size is a little larger than
// the circle, for its shadow.
class Ball : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int number READ number CONSTANT)
    Q_PROPERTY(QString area READ areaName CONSTANT)
    Q_PROPERTY(bool small READ isSmall CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    explicit Ball(int number, BallArea area = BallArea::Front, bool small = false,
                  QWidget *parent = nullptr);

    int number() const { return m_number; }
    BallArea area() const { return m_area; }
    QString areaName() const;
    bool isSmall() const { return m_small; }
    QString text() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_number;
    BallArea m_area;
    bool m_small;
};
