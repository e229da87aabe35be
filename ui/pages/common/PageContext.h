#pragma once

#include "ui/pages/common/FrameLists.h"
#include "ui/pages/common/ShellServices.h"

#include <QFlags>

#include <functional>

class DatabaseWorker;
class SyncRuns;

// What a page's action changed in the store, and so what the frame reads again: the draws, the
// plans, the import log with the synchronisation audits.
enum class Change { Draws = 0x1, Plans = 0x2, Logs = 0x4 };
Q_DECLARE_FLAGS(Changes, Change)
Q_DECLARE_OPERATORS_FOR_FLAGS(Changes)

// Everything a page can reach, handed to it by the registry; a page takes what it needs. It lives
// as long as the frame, longer than any page.
//
// A page changes stored data only through the worker with a PageAction, or through the
// synchronisations, never on the interface thread. The action (or the synchronisation) names what
// it changes; once it has succeeded it calls reload() with that, also when its page has been left
// meanwhile, so the frame's lists are fresh all the same. The page's own event (dataChanged,
// saved, changed) only tells who listens.
struct PageContext
{
    FrameLists &lists;
    DatabaseWorker &worker;
    // The official synchronisations, which outlive the page that starts one.
    SyncRuns &sync;
    ShellServices shell;
    // The frame reads these lists again, all in one operation on the worker; the import log and
    // the audits only while the page shown shows them.
    std::function<void(Changes)> reload;
};
