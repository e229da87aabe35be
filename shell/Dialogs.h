#pragma once

#include <QString>

#include <optional>

class QWidget;

// Asks text with OK and Cancel; true only for OK (Cancel, Escape and closing the box are false).
bool askConfirmation(const QString &text, QWidget *parent = nullptr);

// The system's open-file dialog, filtered by nameFilter (e.g. "CSV 文件 (*.csv)"): the chosen
// file's path, empty when the user cancels. Reading it is up to the caller (readUserFile), off
// the interface thread when it may be large.
std::optional<QString> chooseFilePath(const QString &nameFilter, QWidget *parent = nullptr);

// The system's save dialog, starting in the Downloads folder with the suggested name made safe;
// it asks before replacing an existing file. Empty when the user cancels.
std::optional<QString> chooseSavePath(const QString &suggestedName, const QString &nameFilter,
                                      QWidget *parent = nullptr);
