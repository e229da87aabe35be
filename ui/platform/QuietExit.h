#pragma once

// Call once the windows are gone, before the application object goes: delivers the stops that
// finished animations queue for Qt's per-thread animation timers, then waits for the threads
// (shell/ThreadsAtExit.h). With mingw those timers are destroyed only as the C++ runtime unloads,
// after ExitProcess has ended the other threads; one still running would register the main thread
// with Qt again there, on a lock that an ended thread may hold, and the process would never end.
void settleBeforeExit();
