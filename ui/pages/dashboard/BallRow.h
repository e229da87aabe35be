#pragma once

#include <QList>
#include <QWidget>

// The numbers of one draw or ticket: front balls, a "+" separator, back balls.
class BallRow : public QWidget
{
    Q_OBJECT

public:
    BallRow(const QList<int> &front, const QList<int> &back, bool small = false,
            QWidget *parent = nullptr);
};
