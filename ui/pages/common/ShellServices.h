#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What the pages ask of the desktop: dialogs, the browser and the clock. The program uses the
// system's; tests put in their own answers.
struct ShellServices
{
    // Opens a web address in the system browser; throws UserError when it cannot.
    std::function<void(const QString &url)> openUrl;
    // The open-file dialog with a name filter ("CSV 文件 (*.csv *.CSV)"): the chosen path, or
    // nothing when cancelled.
    std::function<std::optional<QString>(const QString &nameFilter)> chooseOpenPath;
    // The save dialog, starting in the Downloads folder with the suggested name; it asks before
    // replacing a file. The chosen path, or nothing when cancelled.
    std::function<std::optional<QString>(const QString &suggestedName, const QString &nameFilter)>
        chooseSavePath;
    // A box with OK and Cancel; true only for OK.
    std::function<bool(const QString &text)> askConfirmation;
    // The current time.
    std::function<QDateTime()> now;
};

// The system's dialogs (parented to window), browser and clock.
ShellServices systemShellServices(QWidget *window);
