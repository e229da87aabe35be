#include "shell/FileSaving.h"

#include "core/UserError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int kMaxNameTries = 10000;

QString candidate(const QDir &folder, const QString &name, int attempt)
{
    if (attempt == 0)
        return folder.filePath(name);
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    // One arg() call: a name holding "%1" or "%2" must not be substituted again.
    const QString numbered =
        QStringLiteral("%1 (%2)").arg(base.isEmpty() ? name : base, QString::number(attempt));
    return folder.filePath(suffix.isEmpty() || base.isEmpty() ? numbered
                                                              : numbered + u'.' + suffix);
}

[[noreturn]] void failSaving(const QString &path, const QString &reason)
{
    throw UserError(
        QStringLiteral("无法保存文件 %1：%2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

// Only the last path part, with the characters Windows refuses (and control characters) replaced.
QString safeFileName(const QString &suggested, const QString &mediaType)
{
    QString name = suggested;
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1);
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringView(u"<>:\"|?*").contains(c))
            c = u'_';
    }
    name = name.trimmed();
    while (name.endsWith(u'.'))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("download");
    if (QFileInfo(name).suffix().isEmpty()) {
        const QMimeType type =
            QMimeDatabase().mimeTypeForName(mediaType.section(u';', 0, 0).trimmed());
        if (type.isValid() && !type.preferredSuffix().isEmpty())
            name += u'.' + type.preferredSuffix();
    }
    return name;
}

void writeChosenFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        failSaving(path, file.errorString());
}

QString downloadsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QString saveTextFile(const QString &suggestedName, const QString &mediaType, const QString &text,
                     const QString &folder)
{
    const QString target = folder.isEmpty() ? downloadsFolder() : folder;
    if (!QDir().mkpath(target))
        failSaving(target, QStringLiteral("无法创建文件夹"));
    const QString name = safeFileName(suggestedName, mediaType);
    const QByteArray bytes = text.toUtf8();
    for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
        const QString path = candidate(QDir(target), name, attempt);
        QFile file(path);
        // NewOnly fails when the file exists, so nothing is ever overwritten, even in a race.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path))
                continue;
            failSaving(path, file.errorString());
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString reason = file.errorString();
            file.remove();
            failSaving(path, reason);
        }
        return path;
    }
    failSaving(QDir(target).filePath(name), QStringLiteral("同名文件过多"));
}
