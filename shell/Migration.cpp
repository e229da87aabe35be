/*
 * Brings a database's schema up to date and records what was run. applyMigrations() creates the
 * record table, sorts the steps and lets pending() compare them with the record by version and
 * checksum. applyOne() then runs each missing step and records it, inside a transaction shared by
 * all of them.
 */
#include "shell/Migration.h"

#include "core/UserError.h"
#include "core/store/Transaction.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHash>

#include <algorithm>

namespace {

// The primary key refuses a second record of one version; installed_on fills itself.
const QString kCreateBookkeeping = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, description TEXT "
    "NOT NULL, installed_on TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, success BOOLEAN NOT "
    "NULL, "
    "checksum BLOB NOT NULL, execution_time INTEGER NOT NULL)");

QByteArray checksumOf(const Migration &migration)
{
    // Covers the exact text, so even a changed space in a recorded step counts as other SQL.
    return QCryptographicHash::hash(migration.sql.toUtf8(), QCryptographicHash::Sha384);
}

void applyOne(SqlConnection &db, const Migration &migration)
{
    QElapsedTimer timer;
    timer.start();
    db.execute(migration.sql);
    // Read before the insert, so the time covers the migration's own SQL only.
    const qint64 nanoseconds = timer.nsecsElapsed();
    db.execute(
        QStringLiteral("INSERT INTO schema_migrations (version, description, success, "
                       "checksum, execution_time) VALUES (?, ?, ?, ?, ?)"),
        {migration.version, migration.description, true, checksumOf(migration), nanoseconds});
}

// The migrations not recorded yet, in the order given; one recorded with other SQL throws.
QList<Migration> pending(SqlConnection &db, const QList<Migration> &migrations)
{
    QHash<qint64, QByteArray> applied;
    for (const SqlRow &row :
         db.select(QStringLiteral("SELECT version, checksum FROM schema_migrations"))) {
        applied.insert(row.value(u"version").toLongLong(), row.value(u"checksum").toByteArray());
    }
    QList<Migration> result;
    for (const Migration &migration : migrations) {
        const auto recorded = applied.constFind(migration.version);
        // With version 1 recorded and 1 and 2 in the list, only 2 is pending. Recorded versions
        // missing from the list are ignored.
        if (recorded == applied.constEnd()) {
            result.append(migration);
        } else if (*recorded != checksumOf(migration)) {
            throw UserError(
                QStringLiteral("数据库迁移 %1 已执行过，但内容与记录不符").arg(migration.version));
        }
    }
    return result;
}

} // namespace

QList<Migration> programMigrations()
{
    // Leave the SQL of a released step as it is, or databases that recorded it will refuse to
    // open; a schema change needs a new version.
    return {
        {1, QStringLiteral("create initial tables"),
         QStringLiteral(
             "CREATE TABLE IF NOT EXISTS app_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);")}};
}

void applyMigrations(SqlConnection &db, QList<Migration> migrations)
{
    // Comes first because pending() selects from this table, even in a new file.
    db.execute(kCreateBookkeeping);
    std::sort(migrations.begin(), migrations.end(),
              [](const Migration &a, const Migration &b) { return a.version < b.version; });
    // Most openings find every step recorded and need no write lock. Otherwise the record is read
    // again under the lock: another program may be opening the same new file at this moment.
    if (pending(db, migrations).isEmpty())
        return;
    runInTransaction(db, [&] {
        // Asks pending() anew instead of reusing the first answer, which may be out of date by
        // now.
        for (const Migration &migration : pending(db, migrations))
            applyOne(db, migration);
    });
}
