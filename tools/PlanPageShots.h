#pragma once

#include "tools/DataPageShots.h"

class AppFrame;
class DatabaseWorker;

// The generator in each of its modes with numbers picked, and the plans page over the plans
// saved from them: the cards, a chosen draw with its winning tickets and a review of all draws.
// Each state as the window shows it and as the whole page, named after prefix. The plans are
// saved into frame's database the first time.
bool savePlanPageStates(AppFrame &frame, const SaveShot &save, const QString &prefix);

// The dashboard's check of the plans against the draws since they were made, over two plans
// saved (into worker's database, the first time) before the newest draws, and the plans page's
// 粘贴号码 dialog with single, compound and unreadable lines. Named after prefix.
bool savePlanCheckStates(AppFrame &frame, DatabaseWorker &worker, const SaveShot &save,
                         const QString &prefix);
