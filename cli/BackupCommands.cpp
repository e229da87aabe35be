#include "cli/Cli.h"

#include "cli/StoreDatabase.h"
#include "core/UserError.h"
#include "core/backup/Backup.h"
#include "shell/UserFile.h"

#include <QFile>
#include <QFileInfo>

namespace Cli {

namespace {

// A backup file's bytes, read as the user's other files are (regular files only); one too large
// to be within the limit is refused unread.
QByteArray readBackupFile(const QString &path)
{
    checkBackupFileSize(QFileInfo(path).size());
    return readUserFile(path, kBackupFileByteLimit).bytes;
}

// Writes a file that does not exist yet; an existing file is never replaced, and a file left
// incomplete by a failed write is removed.
void writeNewFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(path))
            throw UserError(QStringLiteral("文件已存在，不会覆盖：%1").arg(path));
        throw UserError(QStringLiteral("无法写入文件 %1：%2").arg(path, file.errorString()));
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        file.remove();
        throw UserError(QStringLiteral("无法写入文件 %1：%2").arg(path, reason));
    }
}

int backupCommand(const Context &context, QStringList args)
{
    expectOperands(args, args.isEmpty() ? 0 : 1);
    StoreDatabase db(context.dbPath);
    const BackupDocument document = buildBackup(db);
    const QString path = args.isEmpty() ? backupFileName(document) : args.first();
    writeNewFile(path, backupFileText(document));
    nlohmann::ordered_json result = {{"file", utf8(path)}};
    result.update(restoreCountsToJson(document.counts()));
    printJson(result);
    return 0;
}

int restoreCommand(const Context &context, QStringList args)
{
    if (!args.contains(QStringLiteral("--confirm")))
        throw UsageError {QStringLiteral("restore needs --confirm PHRASE")};
    const QString typed = takeOption(args, QStringLiteral("confirm"));
    expectOperands(args, 1);
    // The phrase first, as the restore checks it first: nothing is read for a wrong one.
    checkRestoreConfirmation(typed);
    const BackupDocument document = parseBackupText(readBackupFile(args.first()));
    StoreDatabase db(context.dbPath);
    printJson(restoreCountsToJson(restoreBackup(db, document, typed)));
    return 0;
}

int validateBackupCommand(const Context &, QStringList args)
{
    expectOperands(args, 1);
    printJson(restoreCountsToJson(parseBackupText(readBackupFile(args.first())).counts()));
    return 0;
}

} // namespace

QList<Command> backupCommands()
{
    return {
        {QStringLiteral("backup"),
         QStringLiteral("backup [OUT.json]  write a full backup (never over an existing file)"),
         backupCommand},
        {QStringLiteral("restore"),
         QStringLiteral("restore FILE.json --confirm PHRASE  replace all data by a backup's"),
         restoreCommand},
        {QStringLiteral("validate-backup"),
         QStringLiteral("validate-backup FILE.json  check a backup file and count its lists"),
         validateBackupCommand},
    };
}

} // namespace Cli
