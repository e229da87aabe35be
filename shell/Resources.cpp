/*
 * Registers the embedded data, then returns one whole resource, adding the leading ":" Qt needs
 * where the path lacks it.
 */
#include "shell/Resources.h"

#include "core/UserError.h"
#include "core/csv/DataResources.h"

#include <QFile>

QByteArray readResource(const QString &path)
{
    registerDataResources();
    QFile file(path.startsWith(u':') ? path : u':' + path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("无法读取内置资源 %1：%2").arg(path, file.errorString()));
    return file.readAll();
}
