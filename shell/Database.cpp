#include "shell/Database.h"

#include "core/UserError.h"
#include "shell/DataDirectory.h"
#include "shell/Migration.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QUrl>

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>

namespace {

constexpr int kBusyTimeoutMs = 10000;
constexpr int kWalRetryMs = 5;
// Callers send a fixed set of statement texts; the bound only guards against runaway growth.
constexpr qsizetype kStatementCacheLimit = 128;

// The migration list is applied at most once per database file and process.
bool takeMigrations(const QString &path)
{
    static QMutex mutex;
    static QSet<QString> taken;
    const QMutexLocker lock(&mutex);
    const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (taken.contains(key))
        return false;
    taken.insert(key);
    return true;
}

QString errorText(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool isAllWhiteSpace(const char *text)
{
    for (; *text; ++text) {
        if (!std::isspace(static_cast<unsigned char>(*text)))
            return false;
    }
    return true;
}

void bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        sqlite3_bind_null(statement, index);
        return;
    case QMetaType::QString: {
        // A null QString is still text: an empty one, never NULL.
        const QByteArray text = static_cast<const QString *>(value.constData())->toUtf8();
        sqlite3_bind_text(statement, index, text.isNull() ? "" : text.constData(), int(text.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(statement, index, bytes.isNull() ? "" : bytes.constData(),
                          int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        const bool integral =
            std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 9.0e18;
        if (integral)
            sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(number));
        else
            sqlite3_bind_double(statement, index, number);
        return;
    }
    case QMetaType::Int: // the common case, read without QVariant's conversion
        sqlite3_bind_int64(statement, index, *static_cast<const int *>(value.constData()));
        return;
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        return;
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            sqlite3_bind_double(statement, index, value.toDouble());
        else
            sqlite3_bind_int64(statement, index, value.toLongLong());
        return;
    default:
        throw UserError(QStringLiteral("unsupported SQL parameter type: ") +
                        QString::fromLatin1(value.metaType().name()));
    }
}

// How a column's values are handed out, from its declared type.
enum class ColumnKind { ByStorage, Boolean, Text };

ColumnKind columnKind(sqlite3_stmt *statement, int column)
{
    const QByteArray declared = QByteArray(sqlite3_column_decltype(statement, column)).toUpper();
    if (declared == "BOOLEAN")
        return ColumnKind::Boolean;
    if (declared == "DATE" || declared == "TIME" || declared == "DATETIME")
        return ColumnKind::Text;
    return ColumnKind::ByStorage;
}

QVariant columnValue(sqlite3_stmt *statement, int column, ColumnKind kind)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        if (kind == ColumnKind::Boolean)
            return sqlite3_column_int64(statement, column) != 0;
        if (kind == ColumnKind::Text)
            break;
        return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        if (kind == ColumnKind::Text)
            break;
        return sqlite3_column_double(statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default:
        break;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

} // namespace

Database::Database(const QString &path)
    : m_path(path.isEmpty() ? defaultPath() : path)
{
    const bool isNew = !QFileInfo::exists(m_path);
    open(m_path.toUtf8(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!isNew && sqlite3_db_readonly(m_db, "main") == 1) {
        close();
        openReadOnly();
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    try {
        // WAL is kept in the file, so only a new file is switched.
        if (isNew)
            switchToWal();
        else
            checkIntegrity();
        if (takeMigrations(m_path))
            applyMigrations(*this, programMigrations());
    } catch (...) {
        close();
        throw;
    }
}

void Database::open(const QByteArray &name, int flags)
{
    const int opened = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
    if (opened != SQLITE_OK) {
        const QString message = m_db ? errorText(m_db) : QString::fromUtf8(sqlite3_errstr(opened));
        close();
        throw UserError(message);
    }
}

void Database::openReadOnly()
{
    m_readOnly = true;
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()).toEncoded();
    const QString log = m_path + QStringLiteral("-wal");
    const QString index = m_path + QStringLiteral("-shm");
    // Commits still in the write-ahead log (left by a crash, or copied from a running program)
    // are part of the data. SQLite reads them from a connection that may only read through the
    // shared-memory file beside them, which it cannot make in a folder that may only be read.
    if (QFileInfo(log).size() > 0) {
        if (!QFileInfo::exists(index)) {
            throw UserError(
                QStringLiteral("数据库文件 %1 只能读取，它还有改动留在 %2 中，缺少 %3 读不出来，"
                               "显示的数据会落后，所以没有打开。请把数据文件夹复制到可以写入的"
                               "位置再打开，或把 %3 一起复制过来。")
                    .arg(QDir::toNativeSeparators(m_path), QFileInfo(log).fileName(),
                         QFileInfo(index).fileName()));
        }
        open(uri + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        return;
    }
    // Otherwise reading leaves nothing beside the file: the log and shared-memory files that
    // reading would create keep the rights of the file at that time, and would keep the database
    // unwritable once the file is writable again.
    open(uri + "?mode=ro&immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void Database::switchToWal()
{
    // The switch needs the file to itself, and SQLite does not wait for it by itself: a second
    // program opening the same new file at this moment reads it briefly.
    const QDeadlineTimer deadline(kBusyTimeoutMs);
    for (;;) {
        try {
            select(QStringLiteral("PRAGMA journal_mode=WAL"));
            return;
        } catch (const UserError &) {
            if ((sqlite3_errcode(m_db) & 0xFF) != SQLITE_BUSY || deadline.hasExpired())
                throw;
        }
        QThread::msleep(kWalRetryMs);
    }
}

void Database::checkIntegrity()
{
    QStringList problems;
    try {
        for (const SqlRow &row : select(QStringLiteral("PRAGMA quick_check(10)")))
            problems.append(row.values.value(0).toString());
    } catch (const UserError &error) {
        // Damage that stops the check itself is its result too; any other failure (not a
        // database at all, a folder that cannot be written) is reported as it is.
        if ((sqlite3_errcode(m_db) & 0xFF) != SQLITE_CORRUPT)
            throw;
        problems = QStringList {error.message()};
    }
    if (problems != QStringList {QStringLiteral("ok")}) {
        throw UserError(QStringLiteral("数据库文件未通过完整性检查，未做任何改动：%1\n%2")
                            .arg(QDir::toNativeSeparators(m_path), problems.join(u'\n')));
    }
}

QString Database::errorMessage() const
{
    const QString text = errorText(m_db);
    // SQLite's own text, "attempt to write a readonly database", says nothing of the folder.
    if (sqlite3_extended_errcode(m_db) == SQLITE_READONLY_DIRECTORY) {
        return QStringLiteral("数据库所在的文件夹 %1 不可写入，无法使用其中的数据库（%2）")
            .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()), text);
    }
    const int primary = sqlite3_errcode(m_db) & 0xFF;
    if (m_readOnly && primary == SQLITE_READONLY) {
        return QStringLiteral("数据文件夹 %1 中的数据库只能读取，改动无法保存（%2）")
            .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()), text);
    }
    // Another program holds the database longer than the busy timeout waits, or changed it under
    // a read of this one: the user can only wait and try again.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return QStringLiteral("另一个程序正在使用数据库，请稍后重试（%1）").arg(text);
    return text;
}

Database::~Database()
{
    close();
}

QString Database::defaultPath()
{
    return ensureDataDirectory() + QStringLiteral("/vardelo.db");
}

void Database::finalizeStatements()
{
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    m_lastSql.clear();
    m_lastStatement = nullptr;
}

void Database::close()
{
    finalizeStatements();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

sqlite3_stmt *Database::prepare(const QString &sql, const QVariantList &params)
{
    const bool sameAsLast =
        sql.constData() == m_lastSql.constData() && sql.size() == m_lastSql.size();
    sqlite3_stmt *statement = sameAsLast ? m_lastStatement : m_statements.value(sql);
    if (!statement) {
        if (m_statements.size() >= kStatementCacheLimit)
            finalizeStatements();
        const QByteArray text = sql.toUtf8();
        const char *tail = nullptr;
        if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, &tail) != SQLITE_OK) {
            throw UserError(errorMessage());
        }
        if (!statement || !isAllWhiteSpace(tail)) {
            sqlite3_finalize(statement);
            throw UserError(QStringLiteral("exactly one SQL statement expected: ") + sql);
        }
        m_statements.insert(sql, statement);
    }
    m_lastSql = sql;
    m_lastStatement = statement;
    const int expected = sqlite3_bind_parameter_count(statement);
    if (expected != params.size()) {
        throw UserError(QStringLiteral("SQL statement expects %1 parameters, got %2: %3")
                            .arg(expected)
                            .arg(params.size())
                            .arg(sql));
    }
    for (int i = 0; i < expected; ++i)
        bindValue(statement, i + 1, params.at(i));
    return statement;
}

void Database::fail(sqlite3_stmt *statement)
{
    const QString message = errorMessage();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    throw UserError(message);
}

SqlExecResult Database::execute(const QString &sql, const QVariantList &params)
{
    sqlite3_stmt *statement = prepare(sql, params);
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (step != SQLITE_DONE)
        fail(statement);
    const SqlExecResult result {sqlite3_changes64(m_db), sqlite3_last_insert_rowid(m_db)};
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

QList<SqlRow> Database::select(const QString &sql, const QVariantList &params)
{
    QList<SqlRow> rows;
    selectEach(sql, params, [&rows](const SqlRow &row) { rows.append(row); });
    return rows;
}

void Database::selectEach(const QString &sql, const QVariantList &params,
                          const std::function<void(const SqlRow &)> &row)
{
    sqlite3_stmt *statement = prepare(sql, params);
    // The statement is kept for reuse: reset it however the reading ends.
    const auto reset = qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    SqlRow current;
    QList<ColumnKind> kinds;
    const int columnCount = sqlite3_column_count(statement);
    for (int i = 0; i < columnCount; ++i) {
        current.columns.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
        kinds.append(columnKind(statement, i));
    }
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        current.values.clear();
        current.values.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i)
            current.values.append(columnValue(statement, i, kinds.at(i)));
        row(current);
    }
    if (step != SQLITE_DONE)
        throw UserError(errorMessage());
}

bool Database::inTransaction()
{
    return m_db && !sqlite3_get_autocommit(m_db);
}
