#pragma once

#include <QAbstractButton>

// A small light glyph button of the video player: play, pause, sound on, sound off.
class PlayerButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Glyph { Play, Pause, SoundOn, SoundOff };

    explicit PlayerButton(Glyph glyph, QWidget *parent = nullptr);

    void setGlyph(Glyph glyph);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
};
