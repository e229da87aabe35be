#pragma once

// Call last in main, when nothing of the program's is meant to run any more: lets the work still
// on the global thread pool end, and on Windows every thread Qt started end for the system too.
// Threads still running when the process ends are ended wherever they are, and with mingw the
// C++ runtime, unloading after them, can then wait forever on a lock one of them held.
void waitForThreadsAtExit();
