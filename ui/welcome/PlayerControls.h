#pragma once

#include <QFrame>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class PlayerButton;

// The player's own controls under the picture: play/pause, position, time and sound on/off.
class PlayerControls : public QFrame
{
    Q_OBJECT

public:
    PlayerControls(QMediaPlayer *player, QAudioOutput *audio, QWidget *parent = nullptr);

private:
    void showPosition();

    QMediaPlayer *m_player;
    QAudioOutput *m_audio;
    PlayerButton *m_play;
    PlayerButton *m_sound;
    QSlider *m_position;
    QLabel *m_time;
};
