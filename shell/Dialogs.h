#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// Asks text with OK and Cancel; true only for OK (Cancel, Escape and closing the box are false).
bool askConfirmation(const QString &text, QWidget *parent = nullptr);

struct ChosenFile
{
    QString name; // file name without folder
    QByteArray bytes;
};

// The system's open-file dialog, filtered by nameFilter (e.g. "CSV 文件 (*.csv)"). Empty when the
// user cancels; throws UserError with the system's text when the chosen file cannot be read.
std::optional<ChosenFile> chooseFile(const QString &nameFilter, QWidget *parent = nullptr);

// The name and content of the file at path; throws UserError with the system's text.
ChosenFile readChosenFile(const QString &path);
