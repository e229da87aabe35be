#pragma once

class QMediaPlayer;

// Lets a player go whose owner is going. Media Foundation makes a video's source on a thread of
// its own, reading the player's device from there, and a load cancelled half-way goes on reading
// it (under Wine it crashed on the deleted device): a player that is still loading is kept, with
// its device, until the load has ended; then it lets go of its source and is destroyed.
void releasePlayer(QMediaPlayer *player);
