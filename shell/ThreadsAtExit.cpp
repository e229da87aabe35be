#include "shell/ThreadsAtExit.h"

#include <QThread>
#include <QThreadPool>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <tlhelp32.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Where the system started a thread (the Win32 start address ntdll keeps).
void *startAddress(HANDLE thread)
{
    using Query = LONG(WINAPI *)(HANDLE, int, void *, ULONG, ULONG *);
    static const auto query = reinterpret_cast<Query>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
    constexpr int kThreadQuerySetWin32StartAddress = 9;
    void *start = nullptr;
    if (!query ||
        query(thread, kThreadQuerySetWin32StartAddress, &start, sizeof start, nullptr) != 0)
        return nullptr;
    return start;
}

// Qt counts a thread as finished, and waits no longer for it, while the system still runs its
// last steps: the C++ runtime's per-thread destructors, under a lock of the pthreads library.
// Ended there by ExitProcess, it would leave that lock taken, and the runtime, unloading, would
// wait for it forever. Every thread Qt started is waited for until the system has ended it.
void waitForQtThreadsToEnd()
{
    void *qtThreadStart = nullptr;
    QThread *probe = QThread::create([&] { qtThreadStart = startAddress(GetCurrentThread()); });
    probe->start();
    probe->wait();
    delete probe;
    if (!qtThreadStart)
        return;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    THREADENTRY32 entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != GetCurrentProcessId() ||
            entry.th32ThreadID == GetCurrentThreadId())
            continue;
        const HANDLE thread =
            OpenThread(SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
        if (!thread)
            continue;
        // A thread of Qt's that still has work of its own is not waited for long.
        if (startAddress(thread) == qtThreadStart)
            WaitForSingleObject(thread, 2000);
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
}
#endif

} // namespace

void waitForThreadsAtExit()
{
    QThreadPool::globalInstance()->waitForDone();
#ifdef Q_OS_WIN
    waitForQtThreadsToEnd();
#endif
}
