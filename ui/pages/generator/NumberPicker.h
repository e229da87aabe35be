#pragma once

#include "core/plans/Picking.h"
#include "ui/paint/BallPaint.h"
#include "ui/widgets/WindowReflow.h"

#include <QList>
#include <QWidget>

#include <functional>

class PickBall;

// The numbers of one area as a grid of pick balls: equal square cells, gap 8 px, a column count
// that follows the window's width (at or below a reflow's width its count applies). Screen readers
// read it as a group named after its area ("前区号码", "后区号码").
class NumberPicker : public QWidget
{
    Q_OBJECT

public:
    NumberPicker(BallArea area, int maxNumber, int columns, QWidget *parent = nullptr);

    void addReflow(int maxWindowWidth, int columns);
    int columnCount() const { return m_current; }

    PickBall *ball(int number) const;
    // Shows every number's state.
    void showStates(const std::function<PickState(int number)> &stateOf);
    void unmarkAll();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void clicked(int number);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int cellSide(int width) const;
    // Takes the column count the window's width calls for and places the balls.
    void followWindow();

    WindowReflow m_reflow;
    int m_current;
    QList<PickBall *> m_balls;
};
