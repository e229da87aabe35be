#pragma once

#include <QString>

// The user's Downloads folder.
QString downloadsFolder();

// Any text made acceptable as one file name on Windows and Linux: every character a file name
// cannot hold ("/", "\\", ":", "*", "?", '"', "<", ">", "|", control characters) becomes "_",
// white space at both ends and dots at the end are dropped, a device name such as CON or LPT1
// (with any extension) gets a leading "_", a name too long for the file systems is cut before
// its extension, and an empty name becomes "download". For names made of data, such as a plan's
// name with the "/" and ":" of its date.
QString fileNameFromText(const QString &text);

// The suggested name reduced to a plain file name: only its last path part, made acceptable as
// above; a name without an extension gets the media type's usual one.
QString safeFileName(const QString &suggestedName, const QString &mediaType);

// Writes bytes to path, a place the user chose in the save dialog (which asked before replacing a
// file). The old file, if any, stays whole until the new one is complete. Throws UserError with
// the system's text.
void writeChosenFile(const QString &path, const QByteArray &bytes);

// Saves text, encoded as UTF-8, as a new file in folder (empty: the Downloads folder, created
// when missing) and returns the path written. The suggested name is reduced to a plain file name
// (no folders, no characters that file systems refuse); a name without an extension gets the
// media type's usual one. An existing file is never replaced: "name (1).csv", "name (2).csv" and
// so on are tried instead. Throws UserError with the system's text.
QString saveTextFile(const QString &suggestedName, const QString &mediaType, const QString &text,
                     const QString &folder = {});
