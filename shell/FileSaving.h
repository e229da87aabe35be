#pragma once

#include <QString>

// The user's Downloads folder.
QString downloadsFolder();

// Saves text, encoded as UTF-8, as a new file in folder (empty: the Downloads folder, created
// when missing) and returns the path written. The suggested name is reduced to a plain file name
// (no folders, no characters that file systems refuse); a name without an extension gets the
// media type's usual one. An existing file is never replaced: "name (1).csv", "name (2).csv" and
// so on are tried instead. Throws UserError with the system's text.
QString saveTextFile(const QString &suggestedName, const QString &mediaType, const QString &text,
                     const QString &folder = {});
