#include "shell/DatabaseWorker.h"
#include "shell/HttpSyncService.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/AppWindow.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    try {
        QApplication app(argc, argv);
        configureApplication(app);
        // Declared before the frame so that it outlives it: its destructor lets issued operations
        // finish.
        DatabaseWorker worker;
        HttpSyncService sync(worker);
        AppFrame frame(worker, sync);
        configureMainWindow(frame);
        frame.show();
        return app.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error while running VARDELO: %s\n", e.what());
        return 1;
    }
}
