#pragma once

#include <QString>

#ifdef Q_OS_WIN
#include <winerror.h>
#else
#include <cerrno>
#endif

// The system's own words for a file that is not there, as the program passes them on.
inline QString noSuchFileReason()
{
#ifdef Q_OS_WIN
    return qt_error_string(ERROR_FILE_NOT_FOUND);
#else
    return qt_error_string(ENOENT);
#endif
}
