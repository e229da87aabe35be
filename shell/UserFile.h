#pragma once

#include <QByteArray>
#include <QString>

// A file the user picked, to be decoded by the caller.
struct UserFile
{
    QString name; // file name without folder
    QByteArray bytes;
};

// Most bytes a user's draw CSV file may hold: far above any real draw history, and small enough
// that reading and parsing it stays quick.
inline constexpr qint64 kUserCsvFileLimit = 64 * 1024 * 1024;

// The name and content of the regular file at path. A file larger than maxBytes is refused before
// anything is read, and so is anything that is no regular file (a folder, a FIFO, a device), which
// could block or never end. Throws UserError with a message for the user.
UserFile readUserFile(const QString &path, qint64 maxBytes = kUserCsvFileLimit);
