#pragma once

#include <QString>

// The user's Downloads folder.
QString downloadsFolder();

// The one way a suggested file name is made, for names made of data (a plan's name with the "/"
// and ":" of its date, an audit's issue from a server): the text made acceptable as one file name
// on Windows and Linux, then the extension (".csv"). Bidirectional controls and the other
// invisible format characters are dropped (U+202E would show "xexe.png" for a file that is
// "xgnp.exe"); every character a file name cannot hold ("/", "\\", ":", "*", "?", '"', "<", ">",
// "|", control characters, line and paragraph separators) becomes "_"; white space at both ends,
// dots at the start (a hidden file) and dots at the end are dropped. When nothing is left, the
// fallback stands for the text. A device name such as CON or LPT1 (with any extension) gets a
// leading "_", and a name too long for the file systems is cut before its extension. The fallback
// is taken as it is.
QString suggestedFileName(const QString &text, const QString &extension = {},
                          const QString &fallback = QStringLiteral("download"));

// The suggested name reduced to a plain file name: only its last path part, made acceptable as
// above; a name without an extension gets the media type's usual one. The guard of every file
// the program saves, whatever name it is handed.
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
