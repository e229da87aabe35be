/*
 * Builds the control bar at once but leaves it inert until attach() connects it to a player and
 * its audio output. From then on clicks and drags only give commands; glyphs, slider and time
 * follow the signals of player and output, so they stay right when other code starts, stops or
 * unmutes the video.
 */
#include "ui/welcome/PlayerControls.h"

#include "ui/style/Style.h"
#include "ui/welcome/PlayerButton.h"
#include "ui/widgets/PageParts.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>

namespace {

// Whole seconds, rounded down, with no hours: 65432 ms gives 1:05, one hour 60:00.
QString clock(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

} // namespace

PlayerControls::PlayerControls(QWidget *parent)
    : QFrame(parent)
    , m_play(new PlayerButton(PlayerButton::Glyph::Play))
    , m_sound(new PlayerButton(PlayerButton::Glyph::SoundOff))
    , m_position(new QSlider(Qt::Horizontal))
    , m_time(makeLabel(clock(0) + QStringLiteral(" / ") + clock(0), QStringLiteral("player-time")))
{
    setObjectName(QStringLiteral("player-controls"));
    Style::setRole(this, QStringLiteral("player-controls"));
    m_play->setObjectName(QStringLiteral("player-play"));
    m_sound->setObjectName(QStringLiteral("player-sound"));
    m_position->setObjectName(QStringLiteral("player-position"));
    m_position->setAccessibleName(QStringLiteral("播放进度"));
    // An empty range keeps the handle at 0 until the duration is known.
    m_position->setRange(0, 0);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 12, 6);
    row->setSpacing(10);
    row->addWidget(m_play);
    row->addWidget(m_time);
    row->addWidget(m_position, 1);
    row->addWidget(m_sound);
}

// Call it once, with both objects non-null: a second call would double the connections, and one
// click would run its command twice.
void PlayerControls::attach(QMediaPlayer *player, QAudioOutput *audio)
{
    m_player = player;
    m_audio = audio;
    connect(m_play, &PlayerButton::clicked, this, [this] {
        if (m_player->playbackState() == QMediaPlayer::PlayingState) {
            m_player->pause();
        } else {
            m_player->play();
        }
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                m_play->setGlyph(state == QMediaPlayer::PlayingState ? PlayerButton::Glyph::Pause
                                                                     : PlayerButton::Glyph::Play);
            });
    connect(m_sound, &PlayerButton::clicked, this,
            [this] { m_audio->setMuted(!m_audio->isMuted()); });
    auto showSound = [this] {
        m_sound->setGlyph(m_audio->isMuted() ? PlayerButton::Glyph::SoundOff
                                             : PlayerButton::Glyph::SoundOn);
    };
    connect(m_audio, &QAudioOutput::mutedChanged, this, showSound);
    // mutedChanged tells only of changes, so the state at hand is shown here.
    showSound();
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        // The range comes first, since setValue() clamps to it. An int of milliseconds lasts for
        // about 24 days.
        m_position->setRange(0, int(duration));
        showPosition();
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, &PlayerControls::showPosition);
    // sliderMoved comes from dragging, not from setValue(), so showPosition() causes no seek.
    connect(m_position, &QSlider::sliderMoved, m_player,
            [this](int ms) { m_player->setPosition(ms); });
}

void PlayerControls::showPosition()
{
    // While the handle is held, playback must not pull it away; the time label goes on.
    if (!m_position->isSliderDown()) {
        m_position->setValue(int(m_player->position()));
    }
    m_time->setText(clock(m_player->position()) + QStringLiteral(" / ") +
                    clock(m_player->duration()));
}
