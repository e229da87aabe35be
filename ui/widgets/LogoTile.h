#pragma once

#include <QWidget>

class QMovie;

// The animated logo on its brand-coloured tile with rounded corners, filling the tile.
class LogoTile : public QWidget
{
    Q_OBJECT

public:
    LogoTile(int side, int cornerRadius, const QString &alternativeText, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    bool isPlaying() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void followPixelRatio();

    int m_side;
    int m_radius;
    QMovie *m_movie;
};
