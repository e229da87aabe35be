#pragma once

#include <QWidget>

class QLabel;

// A plan card's title: the caption over the plan's name at the left, the card's buttons at the
// right. When the name does not fit beside the buttons on one line, it goes under them at the
// card's full width rather than wrapping in the room they leave.
class PlanCardTitle : public QWidget
{
    Q_OBJECT

public:
    PlanCardTitle(const QString &caption, const QString &heading, QWidget *buttons,
                  QWidget *parent = nullptr);

    QLabel *heading() const { return m_heading; }
    // Whether the name is under the buttons (at the title's width).
    bool headingBelow() const { return !fitsBeside(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Placement
    {
        QRect caption;
        QRect heading;
        QRect buttons;
        int height = 0;
    };
    bool fitsBeside(int width) const;
    Placement placed(int width) const;

    QLabel *m_caption;
    QLabel *m_heading;
    QWidget *m_buttons;
};
