#pragma once

#include "shell/UserFile.h"

#include <QString>

#include <optional>

class QWidget;

// Asks text with OK and Cancel; true only for OK (Cancel, Escape and closing the box are false).
bool askConfirmation(const QString &text, QWidget *parent = nullptr);

// The system's open-file dialog, filtered by nameFilter (e.g. "CSV 文件 (*.csv)"). Empty when the
// user cancels; throws UserError with the system's text when the chosen file cannot be read.
std::optional<UserFile> chooseFile(const QString &nameFilter, QWidget *parent = nullptr);
