// The backup file: its text, read within the size limit, and its name.
#include "core/backup/Backup.h"

#include "core/UserError.h"

#include <cstring>
#include <limits>

namespace {

[[noreturn]] void fail(const char *message)
{
    throw UserError(QString::fromUtf8(message));
}

[[noreturn]] void failTooLarge()
{
    fail("备份文件超过 100 MB 安全上限");
}

struct Utf8Scan
{
    qsizetype utf16Units = 0;
    bool valid = true;
};

// Length in UTF-16 code units of the text the bytes decode to, each ill-formed sequence counting
// as the one U+FFFD a decoder puts in its place (WHATWG's rule). Stops once past limit.
Utf8Scan scanUtf8(QByteArrayView bytes, qsizetype limit)
{
    Utf8Scan scan;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    while (at < size && scan.utf16Units <= limit) {
        // Runs of ASCII, eight bytes at a time.
        std::uint64_t eight;
        while (at + 8 <= size &&
               (std::memcpy(&eight, data + at, 8), !(eight & 0x8080808080808080u))) {
            at += 8;
            scan.utf16Units += 8;
        }
        if (at >= size)
            break;
        const unsigned char lead = data[at++];
        if (lead < 0x80) {
            ++scan.utf16Units;
            continue;
        }
        int needed = 0;
        unsigned char lower = 0x80;
        unsigned char upper = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            lower = lead == 0xE0 ? 0xA0 : 0x80;
            upper = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            lower = lead == 0xF0 ? 0x90 : 0x80;
            upper = lead == 0xF4 ? 0x8F : 0xBF;
        }
        int seen = 0;
        while (needed > 0 && seen < needed && at < size && data[at] >= lower && data[at] <= upper) {
            ++at;
            ++seen;
            lower = 0x80;
            upper = 0xBF;
        }
        if (needed == 0 || seen < needed) {
            // The byte that broke the sequence, if any, starts the next one.
            scan.valid = false;
            ++scan.utf16Units;
        } else {
            scan.utf16Units += needed == 3 ? 2 : 1;
        }
    }
    return scan;
}

// The validated document of JSON text, the text's byte-order mark already dropped.
BackupDocument parseDocument(QByteArray utf8)
{
    std::optional<BackupJson> json = BackupJson::parse(std::move(utf8));
    if (!json)
        fail("备份文件不是有效 JSON");
    return validateBackup(std::make_shared<const BackupJson>(std::move(*json)));
}

} // namespace

BackupDocument parseBackupText(QByteArray utf8)
{
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8.remove(0, 3); // the start moves on; nothing is copied
    const Utf8Scan scan = scanUtf8(utf8, kBackupTextLimit);
    if (scan.utf16Units > kBackupTextLimit)
        failTooLarge();
    if (!scan.valid)
        fail("备份文件不是有效的 UTF-8 文本");
    return parseDocument(std::move(utf8));
}

BackupDocument parseBackupText(const QString &text)
{
    if (text.size() > kBackupTextLimit)
        failTooLarge();
    // Decoded already: a byte-order mark left in the text is not JSON.
    return parseDocument(text.toUtf8());
}

void checkBackupFileSize(qint64 bytes)
{
    if (bytes > kBackupFileByteLimit)
        failTooLarge();
}

QByteArray backupFileText(const BackupDocument &document)
{
    QByteArray text;
    document.root().writeIndented(text);
    // UTF-8 never takes fewer bytes than UTF-16 units: only a longer text needs counting.
    if (text.size() <= kBackupTextLimit)
        return text;
    const qsizetype units = scanUtf8(text, std::numeric_limits<qsizetype>::max()).utf16Units;
    if (units > kBackupTextLimit) {
        throw UserError(
            QStringLiteral(
                "备份文件将有 %1 个字符，超过 100 MB 安全上限（%2 个字符），恢复时会被拒绝，"
                "因此没有写入")
                .arg(QString::number(units), QString::number(kBackupTextLimit)));
    }
    return text;
}

QString backupFileName(const BackupDocument &document)
{
    return QStringLiteral("青岚大乐透-backup-") + document.createdAt().left(10) +
           QStringLiteral(".json");
}
