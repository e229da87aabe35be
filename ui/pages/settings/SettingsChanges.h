#pragma once

#include "ui/pages/common/PageContext.h"

// What the settings page's operations change, for the frame to read again: an import and a
// restore write the log the page shows too, a reset does not. The plans come with the draws after
// every change on this page (the synchronisation's are in SyncRuns).
inline constexpr Changes kLoggedChanges = Change::Draws | Change::Plans | Change::Logs;
inline constexpr Changes kResetChanges = Change::Draws | Change::Plans;
