#pragma once

#include <QWidget>

class QVariantAnimation;

// The start-up spinner: a grey ring whose top quarter is red, turning once every 0.8 s.
class LoadingRing : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingRing(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    bool isTurning() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation *m_turn;
    qreal m_angle = 0;
};
