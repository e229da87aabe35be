// Holds Wine's desktop through a test run (tools/windows/verbs.sh). Wine starts the desktop's
// process, explorer.exe, for the first program that uses it and ends it a second after the last
// one left; started for a test, it would keep that test's output open and CTest would wait for it
// to the time-out. Started first, by this program, it takes this one's output (none) and stays
// until the run ends: the runner ends this program with the Wine server.
// Usage: wine-desktop-holder.exe READY_FILE (made once the desktop is held)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    // A message-only window makes this process a user of the desktop.
    if (!CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
        return 1;
    CloseHandle(CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    Sleep(INFINITE);
    return 0;
}
