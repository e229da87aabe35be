#include "ui/platform/BringToFront.h"

#include <QWidget>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

void bringToFront(QWidget &window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
#ifdef Q_OS_WIN
    // Windows hands the foreground, and with it the keyboard, only to a thread that shares the
    // input of the one that has it; otherwise activating only flashes the taskbar button.
    const DWORD foreground = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    const DWORD own = GetCurrentThreadId();
    const bool attached =
        foreground != 0 && foreground != own && AttachThreadInput(foreground, own, TRUE);
    SetForegroundWindow(reinterpret_cast<HWND>(window.winId()));
    if (attached)
        AttachThreadInput(foreground, own, FALSE);
#endif
    window.activateWindow();
}
