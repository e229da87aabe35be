#pragma once

#include "ui/pages/common/FrameLists.h"
#include "ui/pages/common/ShellServices.h"

#include <functional>

class DatabaseWorker;
class SyncService;

// What a page's event asks the frame to reload.
enum class Reload { Draws, Plans, DrawsAndPlans };

// Everything a page can reach, handed to it by the registry; a page takes what it needs. It lives
// as long as the frame, longer than any page.
//
// A page changes stored data only through the worker (or the sync service) with a PageAction,
// never on the interface thread, and then raises its event (dataChanged, saved, changed), which
// the registry turns into reload(). An operation still running when its page is left completes;
// PageAction then calls reload() itself, so the frame's lists are fresh all the same.
struct PageContext
{
    FrameLists &lists;
    DatabaseWorker &worker;
    SyncService &sync;
    ShellServices shell;
    std::function<void(Reload)> reload;
};
