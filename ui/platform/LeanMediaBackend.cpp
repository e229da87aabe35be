#include "ui/platform/LeanMediaBackend.h"

#include <QByteArray>
#include <QtGlobal>

void keepMediaBackendLean()
{
#if defined(Q_OS_LINUX)
    // GStreamer's device monitor probes Vulkan, which loads every installed GPU driver (and LLVM
    // with the software one): some 50 MB resident for a program that only paints with the raster
    // engine. An empty driver list stops that; a list the user set is left alone.
    if (qEnvironmentVariableIsEmpty("VK_ICD_FILENAMES") &&
        qEnvironmentVariableIsEmpty("VK_DRIVER_FILES")) {
        qputenv("VK_ICD_FILENAMES", QByteArrayLiteral("/dev/null"));
    }
#endif
}
