#include "shell/DataDirectory.h"

#include "core/UserError.h"
#include "shell/Identity.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

namespace {

QString perUserBaseFolder()
{
#if defined(Q_OS_WIN)
    // Qt's own locations point at the local, not the roaming, application-data folder.
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
#elif defined(Q_OS_MACOS)
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    return QDir::homePath() + QStringLiteral("/.config");
#endif
}

// An absolute VARDELO_CONFIG_HOME stands in for the per-user folder on every system: the tests
// keep their data there, never in the user's. A relative one is ignored, like XDG_CONFIG_HOME.
QString baseFolder()
{
    const QString override = qEnvironmentVariable("VARDELO_CONFIG_HOME");
    if (!override.isEmpty() && QDir::isAbsolutePath(override))
        return QDir::cleanPath(QDir::fromNativeSeparators(override));
    return perUserBaseFolder();
}

} // namespace

QString dataDirectoryPath()
{
    const QString base = baseFolder();
    if (base.isEmpty())
        throw UserError(QStringLiteral("无法确定用户数据文件夹"));
    return base + u'/' + Identity::identifier();
}

QString ensureDataDirectory()
{
    const QString path = dataDirectoryPath();
    if (QFileInfo(path).isDir())
        return path;
    // std::filesystem, unlike QDir::mkpath, tells why it failed.
    const QByteArray utf8 = path.toUtf8();
    std::error_code error;
    std::filesystem::create_directories(
        std::filesystem::path(reinterpret_cast<const char8_t *>(utf8.constData())), error);
    if (error) {
        throw UserError(
            QStringLiteral("无法创建数据文件夹 %1：%2")
                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.message())));
    }
    return path;
}
