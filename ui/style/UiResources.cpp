/*
 * Builds resource paths and registers both resource sets once, on the first registerResources()
 * call.
 */
#include "ui/style/UiResources.h"

#include <QList>
#include <QtGlobal>

// At global scope, because Q_INIT_RESOURCE does not link from inside a namespace.
static bool registerOnce()
{
    Q_INIT_RESOURCE(ui);
    Q_INIT_RESOURCE(style);
    return true;
}

namespace UiResources {

QString iconPath(int size)
{
    return QStringLiteral(":/icons/vardelo-%1.png").arg(size);
}

const QList<int> &iconSizes()
{
    static const QList<int> sizes {16, 24, 32, 48, 64, 256};
    return sizes;
}

void registerResources()
{
    [[maybe_unused]] static const bool registered = registerOnce();
}

} // namespace UiResources
