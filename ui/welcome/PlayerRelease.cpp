#include "ui/welcome/PlayerRelease.h"

#include "ui/platform/QuietExit.h"

#include <QMediaPlayer>
#include <QUrl>

namespace {

void closeAndDelete(QMediaPlayer *player)
{
    player->setSource(QUrl());
    player->deleteLater();
}

} // namespace

void releasePlayer(QMediaPlayer *player)
{
    player->setParent(nullptr);
    endBeforeExit(player);
    // The picture and the sound go with the owner.
    player->setVideoSink(nullptr);
    player->setAudioOutput(nullptr);
    if (player->mediaStatus() != QMediaPlayer::LoadingMedia) {
        closeAndDelete(player);
        return;
    }
    // The status is signalled only when it changes: the next one ends the load.
    QObject::connect(
        player, &QMediaPlayer::mediaStatusChanged, player, [player] { closeAndDelete(player); },
        Qt::SingleShotConnection);
}
