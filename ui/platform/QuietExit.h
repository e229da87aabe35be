#pragma once

#include <chrono>

class QObject;

// Call once the windows are gone, before the application object goes: delivers the stops that
// finished animations queue for Qt's per-thread animation timers, then waits for the threads
// (shell/ThreadsAtExit.h). With mingw those timers are destroyed only as the C++ runtime unloads,
// after ExitProcess has ended the other threads; one still running would register the main thread
// with Qt again there, on a lock that an ended thread may hold, and the process would never end.
// Objects kept (endBeforeExit) that are still there are waited for up to endingWait, then
// deleted.
void settleBeforeExit(std::chrono::milliseconds endingWait = std::chrono::seconds(2));

// An object that ends itself once some work of another thread is done (a media player still
// loading): settleBeforeExit waits a while for it to go, then deletes it, so that no such work
// still runs while the process ends (GStreamer's threads aborted the exit from inside libgomp).
void endBeforeExit(QObject *object);
