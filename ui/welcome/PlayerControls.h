#pragma once

#include <QFrame>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class PlayerButton;

// The player's own controls under the picture: play/pause, position, time and sound on/off.
// They are laid out at once and act once a player is attached.
class PlayerControls : public QFrame
{
    Q_OBJECT

public:
    explicit PlayerControls(QWidget *parent = nullptr);

    void attach(QMediaPlayer *player, QAudioOutput *audio);

private:
    void showPosition();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    PlayerButton *m_play;
    PlayerButton *m_sound;
    QSlider *m_position;
    QLabel *m_time;
};
