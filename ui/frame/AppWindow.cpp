#include "ui/frame/AppWindow.h"

#include "shell/Identity.h"
#include "ui/platform/FreedMemory.h"
#include "ui/platform/LeanMediaBackend.h"
#include "ui/platform/QtTranslations.h"
#include "ui/style/Style.h"
#include "ui/style/UiResources.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#ifdef Q_OS_WIN
#include <QImage>
#include <QPixmap>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

QIcon programIcon()
{
#ifdef Q_OS_WIN
    // The icon group 32512 of the executable, at the system's icon size (32 px when none is given)
    // and at its small size, so that the taskbar and the title bar each show an image made for
    // their size rather than one Qt scales.
    const int large = GetSystemMetrics(SM_CXICON);
    QIcon group;
    for (int side : {large > 0 ? large : 32, GetSystemMetrics(SM_CXSMICON)}) {
        if (side <= 0) {
            continue;
        }
        if (HICON handle =
                static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(32512),
                                              IMAGE_ICON, side, side, LR_DEFAULTCOLOR))) {
            group.addPixmap(QPixmap::fromImage(QImage::fromHICON(handle)));
            DestroyIcon(handle);
        }
    }
    if (!group.isNull()) {
        return group;
    }
#endif
    UiResources::registerResources();
    QIcon icon;
    for (int side : UiResources::iconSizes()) {
        icon.addFile(UiResources::iconPath(side), QSize(side, side));
    }
    return icon;
}

} // namespace

void configureApplication(QApplication &app)
{
    limitThreadHeaps();
    QApplication::setApplicationName(Identity::identifier());
    QApplication::setApplicationDisplayName(Identity::productName());
    QApplication::setApplicationVersion(Identity::version());
    keepMediaBackendLean();
    installQtTranslations(app);
    QApplication::setWindowIcon(programIcon());
    Style::install(app);
}

void configureMainWindow(QWidget &window)
{
    window.setWindowTitle(Identity::productName());
    window.resize(Identity::windowWidth, Identity::windowHeight);
    window.setMinimumSize(Identity::windowMinWidth, Identity::windowMinHeight);
}
