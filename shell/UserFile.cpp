#include "shell/UserFile.h"

#include "core/UserError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kChunkBytes = kMiB;

UserError cannotRead(const QString &path, const QString &reason)
{
    return UserError(QStringLiteral("无法读取文件 %1：%2").arg(path, reason));
}

UserError notRegular(const QString &path)
{
    return UserError(QStringLiteral("无法读取 %1：它不是普通文件").arg(path));
}

UserError tooLarge(const QString &path, qint64 maxBytes)
{
    const QString limit = maxBytes % kMiB == 0 ? QStringLiteral("%1 MiB 的").arg(maxBytes / kMiB)
                                               : QStringLiteral("%1 字节的").arg(maxBytes);
    return UserError(QStringLiteral("文件 %1 超过 %2上限，未读取").arg(path, limit));
}

// Opens the file for reading once it is known to be a regular file of at most maxBytes.
void openChecked(QFile &file, const QString &path, qint64 maxBytes)
{
#ifdef Q_OS_UNIX
    // Opened without waiting, so that a FIFO cannot hold the open; then checked on the open file
    // itself, so that nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw cannotRead(path, qt_error_string(errno));
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw notRegular(path);
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        throw tooLarge(path, maxBytes);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw cannotRead(path, file.errorString());
    }
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw notRegular(path);
    if (info.size() > maxBytes)
        throw tooLarge(path, maxBytes);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotRead(path, file.errorString());
#endif
}

} // namespace

UserFile readUserFile(const QString &path, qint64 maxBytes)
{
    QFile file;
    openChecked(file, path, maxBytes);
    // Straight into one buffer of the announced size, then up to the limit: a file that grows
    // while it is read still ends there.
    const qint64 announced = file.size();
    QByteArray bytes;
    bytes.reserve(announced + 1);
    while (true) {
        const qint64 at = bytes.size();
        const qint64 want = at < announced
                                ? std::min(kChunkBytes, announced - at)
                                : std::min(at == announced ? 1 : kChunkBytes, maxBytes + 1 - at);
        bytes.resize(at + want);
        const qint64 got = file.read(bytes.data() + at, want);
        if (got < 0)
            throw cannotRead(path, file.errorString());
        bytes.resize(at + got);
        if (got == 0)
            break;
        if (bytes.size() > maxBytes)
            throw tooLarge(path, maxBytes);
    }
    return {QFileInfo(path).fileName(), bytes};
}
