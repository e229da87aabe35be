#pragma once

#include <QWidget>

class QPainter;

enum class BallArea { Front, Back };

// One lottery number as a round badge: red for the front area, blue for the back area.
// The full size carries a soft shadow, so the widget is a little larger than the circle.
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
    QString text() const { return textFor(m_number); }

    // "07" for 7; a number of more than two digits is shown whole.
    static QString textFor(int number);
    static int diameter(bool small);
    // Room around the circle of the full size for its shadow.
    static QMargins shadowMargins(bool small);
    // Paints the circle with its gradient, shadows and number into circle.
    static void paint(QPainter &painter, const QRectF &circle, int number, BallArea area,
                      bool small);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_number;
    BallArea m_area;
    bool m_small;
};
