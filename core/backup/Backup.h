#pragma once

#include "core/backup/BackupJson.h"
#include "core/store/SqlConnection.h"
#include "core/store/Store.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>

// Backup and restore of all five tables of the store as one JSON file ("VARDELO_BACKUP",
// version 1). Plain synchronous functions like the store's; in the program they run on the
// database worker.

// The result of a restore: the number of entries of each list of the document.
struct RestoreCounts
{
    qint64 draws = 0;
    qint64 plans = 0;
    qint64 strategies = 0;
    qint64 importLogs = 0;
    qint64 officialSyncAudits = 0;

    friend bool operator==(const RestoreCounts &, const RestoreCounts &) = default;
};

// The largest backup text accepted, in UTF-16 code units of the decoded text (not bytes).
inline constexpr qsizetype kBackupTextLimit = 104857600;
// No file of more bytes can hold a text within that limit (three bytes per code unit at most,
// and a byte-order mark).
inline constexpr qint64 kBackupFileByteLimit = 3 * qint64(kBackupTextLimit) + 3;
// Throws the size message for a file of more bytes than that, so it is refused before reading.
void checkBackupFileSize(qint64 bytes);

QString backupFormat(); // "VARDELO_BACKUP"
QString backupAppVersion(); // "0.1.1", the program's version
QString restorePhrase(); // "gdcefx", typed by the user to confirm a restore

// A backup document that passed validateBackup, held as parsed JSON: the lists keep every field
// as it was written, so that a restore writes what the file says (a null cost fails the
// database's NOT NULL rule and rolls the whole restore back). Cheap to copy and
// safe to hand to another thread: the JSON is shared and never changed.
class BackupDocument
{
public:
    BackupJson::Value root() const { return m_json->root(); }
    BackupJson::Value data() const { return root().member("data"); }

    // For the restore preview. createdAt is the text as written (empty when it is not a text);
    // the version is "1" (the only one accepted); storageMode is the text as written, other
    // values as JSON, empty when absent.
    QString createdAt() const;
    QString version() const;
    QString storageMode() const;
    RestoreCounts counts() const;

    // Bytes the parsed document holds (for the memory benchmark).
    std::size_t heldBytes() const { return m_json->heldBytes(); }

private:
    friend BackupDocument validateBackup(std::shared_ptr<const BackupJson> value);
    explicit BackupDocument(std::shared_ptr<const BackupJson> json)
        : m_json(std::move(json))
    {
    }

    std::shared_ptr<const BackupJson> m_json;
};

// Seeds the store from the snapshot, reads every row of the five tables and returns them as a
// validated document created now. Fails on a database failure, a snapshot that cannot be read,
// or stored data that does not pass validation.
BackupDocument buildBackup(SqlConnection &db, const StoreClock &clock = systemClock());

// Checks a parsed JSON value rule by rule and throws UserError with the first fault:
// "备份文件格式无效", "不支持的备份格式或版本", "备份数据区缺失", "备份中的数据集不完整",
// "备份中没有开奖记录", a draw's own message, "Invalid issue in backup: {issue} (draw at index
// {i}): …" for seven digits with no five-digit form (FullYearIssue.h), "Duplicate issue in
// backup: {issue}" (issues compared as the store keeps them; only one draw given twice with its
// issue in two forms passes), "Invalid plan at index {i}", a ticket's message (label
// "Plan {i+1}, ticket {j+1}"),
// "Invalid strategy at index {i}", "Invalid import log at index {i}",
// "Invalid official audit at index {i}", and "Invalid {plan|import log|official audit} id at
// index {i}: …" for an id that is neither absent, null nor a safe integer (at most 2^53 - 1 either
// way).
BackupDocument validateBackup(std::shared_ptr<const BackupJson> value);

// Reads a backup file's bytes as UTF-8 text (a leading byte-order mark dropped): more than
// kBackupTextLimit UTF-16 code units throws "备份文件超过 100 MB 安全上限" before anything is
// parsed; bytes that are not UTF-8 throw "备份文件不是有效的 UTF-8 文本"; text that is not JSON
// throws "备份文件不是有效 JSON"; then validateBackup.
// The bytes are let go once read: hand them over (std::move) so that a file of a hundred
// megabytes is not held together with its document.
BackupDocument parseBackupText(QByteArray utf8);
// The same for text already decoded (its length is its UTF-16 length); a byte-order mark left in
// it is not JSON.
BackupDocument parseBackupText(const QString &text);

// Throws "恢复确认文字不匹配" unless typed is exactly the phrase (no trimming).
void checkRestoreConfirmation(const QString &typed);

// Replaces the contents of all five tables by the document's lists in one transaction, after the
// phrase check and a second validation. Any failure rolls everything back and is passed on.
// Draws keep their date when it is already "YYYY-MM-DD"; the other forms the date rule accepts
// ("2026/1/5") are written normalised, since the store's order and the window comparisons rely on
// that form. Issues are written as the store keeps them (trimmed, the whole year as five digits),
// so that seeding and synchronisation find them; a draw given in two forms is written once. An
// empty source becomes "备份恢复"; ids absent or null are assigned by the database.
RestoreCounts restoreBackup(SqlConnection &db, const BackupDocument &document, const QString &typed,
                            const StoreClock &clock = systemClock());

// The backup file: the document indented by two spaces per level, UTF-8 without byte-order mark.
// A text longer than kBackupTextLimit code units, which the restore would refuse, throws
// "备份文件将有 {size} 个字符，超过 100 MB 安全上限（{limit}
// 个字符），恢复时会被拒绝，因此没有写入" instead, so that no such file is ever written.
QByteArray backupFileText(const BackupDocument &document);
// "青岚大乐透-backup-{date}.json", {date} being the first ten characters of createdAt (UTC).
QString backupFileName(const BackupDocument &document);

nlohmann::ordered_json restoreCountsToJson(const RestoreCounts &counts);
