#pragma once

#include <QByteArray>
#include <QString>

// A file the user picked, to be decoded by the caller.
struct UserFile
{
    QString name; // file name without folder
    QByteArray bytes;
};

// The name and content of the file at path; throws UserError with the system's text.
UserFile readUserFile(const QString &path);
