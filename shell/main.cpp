#include "shell/Identity.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    try {
        QApplication app(argc, argv);
        QApplication::setApplicationName(Identity::identifier());
        QApplication::setApplicationDisplayName(Identity::productName());
        QApplication::setApplicationVersion(Identity::version());

        QWidget window;
        window.setWindowTitle(Identity::productName());
        window.resize(Identity::windowWidth, Identity::windowHeight);
        window.setMinimumSize(Identity::windowMinWidth, Identity::windowMinHeight);
        window.show();
        return app.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error while running VARDELO: %s\n", e.what());
        return 1;
    }
}
