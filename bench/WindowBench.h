#pragma once

// What the window benchmarks share: the program's window as the user first works in it.
#include "harness/EventLoopWait.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/AppWindow.h"
#include "ui/welcome/WelcomeDialog.h"

// Shows the frame as the program does, waits for its start-up load and closes the welcome dialog;
// false when the load did not end.
inline bool showLoaded(AppFrame &frame)
{
    configureMainWindow(frame);
    frame.show();
    if (!waitUntil([&] { return !frame.isLoading(); }, 60000))
        return false;
    if (WelcomeDialog *welcome = frame.welcomeDialog())
        welcome->closeDialog();
    return true;
}
