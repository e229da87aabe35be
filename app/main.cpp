#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "shell/HttpSyncService.h"
#include "shell/Identity.h"
#include "shell/SingleInstance.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/AppWindow.h"
#include "ui/platform/BringToFront.h"
#include "ui/platform/QuietExit.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>

namespace {

void chooseMediaBackend()
{
#ifdef Q_OS_WIN
    // Media Foundation plays the welcome video with the decoders Windows ships; Qt 6.5 and later
    // would otherwise pick its FFmpeg backend. A choice the user made is left alone.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("windows"));
#endif
}

// A start that may not run says why, in the terminal it may have come from and in a message box;
// one that has handed over to the running window ends without a word.
int endStart(const QString &refusal)
{
    if (refusal.isEmpty())
        return 0;
    std::fprintf(stderr, "%s\n", refusal.toUtf8().constData());
    std::fflush(stderr);
    QMessageBox::warning(nullptr, Identity::productName(), refusal);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    try {
        chooseMediaBackend();
        QApplication app(argc, argv);
        // Before anything heavy: a second start only hands over to the first and ends.
        SingleInstance instance(instanceDataFolder());
        if (!instance.claim())
            return endStart(instance.refusal());
        configureApplication(app);
        // Wayland's application id, which ties the window to its menu entry and icon.
        QGuiApplication::setDesktopFileName(Identity::identifier());
        int status = 0;
        {
            // Declared before the frame so that it outlives it: its destructor lets issued
            // operations finish. The store is started once, when the worker opens the file.
            DatabaseWorker worker({}, startStore);
            HttpSyncService sync(worker);
            AppFrame frame(worker, sync);
            configureMainWindow(frame);
            QObject::connect(&instance, &SingleInstance::activationRequested, &frame,
                             [&frame] { bringToFront(frame); });
            frame.show();
            status = app.exec();
        }
        settleBeforeExit();
        return status;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error while running VARDELO: %s\n", e.what());
        return 1;
    }
}
