#include "shell/UserFile.h"

#include "core/UserError.h"

#include <QFile>
#include <QFileInfo>

UserFile readUserFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("无法读取文件 %1：%2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw UserError(QStringLiteral("无法读取文件 %1：%2").arg(path, file.errorString()));
    return {QFileInfo(path).fileName(), bytes};
}
