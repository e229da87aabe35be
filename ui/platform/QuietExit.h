#pragma once

// Call once the windows are gone, before the application object goes: lets the work still on the
// global thread pool end, and delivers the stops that finished animations queue for Qt's
// per-thread animation timers. Nothing of ours then runs when the process ends. With mingw those
// timers are destroyed only as the C++ runtime unloads, after ExitProcess has ended the other
// threads; one still running would re-register the main thread with Qt there, on a lock that an
// ended thread may hold, and the process would never end.
void settleBeforeExit();
