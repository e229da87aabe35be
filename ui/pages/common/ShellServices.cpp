/*
 * Fills ShellServices with functions that call the real desktop. The dialog functions hold a
 * guarded pointer to the window, so they may outlive it and then pass a null parent, not a
 * dangling one; the clock is read at each call.
 */
#include "ui/pages/common/ShellServices.h"

#include "shell/Dialogs.h"
#include "shell/UrlOpener.h"

#include <QPointer>
#include <QWidget>

ShellServices systemShellServices(QWidget *window)
{
    const QPointer<QWidget> parent(window);
    ShellServices services;
    services.openUrl = [](const QString &url) {
        openUrl(url);
    };
    services.chooseOpenPath = [parent](const QString &filter) {
        return chooseFilePath(filter, parent);
    };
    services.chooseSavePath = [parent](const QString &name, const QString &filter) {
        return chooseSavePath(name, filter, parent);
    };
    services.askConfirmation = [parent](const QString &text) {
        return askConfirmation(text, parent);
    };
    services.now = [] {
        return QDateTime::currentDateTime();
    };
    return services;
}
