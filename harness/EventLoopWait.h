#pragma once

#include <functional>

// Drives the event loop, deferred deletions included, for the tests, benchmarks and tools that run
// the window without exec().

// Runs the event loop until done() holds or ms have passed; returns done().
bool waitUntil(const std::function<bool()> &done, int ms = 10000);
// Runs the event loop for ms.
void settle(int ms = 50);
