#pragma once

#include "tools/DataPageShots.h"

class AppFrame;

// The generator in each of its modes with numbers picked, and the plans page over the plans
// saved from them: the cards, a chosen draw with its winning tickets and a review of all draws.
// Each state as the window shows it and as the whole page, named after prefix. The plans are
// saved into frame's database the first time.
bool savePlanPageStates(AppFrame &frame, const SaveShot &save, const QString &prefix);
