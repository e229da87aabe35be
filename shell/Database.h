#pragma once

#include "core/store/SqlConnection.h"

#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One SQLite connection to one database file. A file that does not exist yet is created and
// switched to write-ahead logging; an existing one must pass SQLite's quick check before anything
// is written into it, and one that may only be read is opened read-only, with the commits still in
// its write-ahead log; saving into it says in Chinese that it may only be read. The program's
// migrations are applied on the first opening of a file in this process. A second copy of the
// program using the same file waits for its lock (busy timeout) instead of failing at once; when
// the wait runs out, the failure says so in Chinese, SQLite's text after it. Use from one thread
// at a time.
class Database : public SqlConnection
{
public:
    // Empty path: vardelo.db in the data directory, which is created when missing.
    explicit Database(const QString &path = {});
    ~Database() override;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    static QString defaultPath();
    const QString &path() const { return m_path; }

    SqlExecResult execute(const QString &sql, const QVariantList &params = {}) override;
    QList<SqlRow> select(const QString &sql, const QVariantList &params = {}) override;
    void selectEach(const QString &sql, const QVariantList &params,
                    const std::function<void(const SqlRow &)> &row) override;
    bool inTransaction() override;

private:
    void open(const QByteArray &name, int flags);
    // For a file this process may only read: with the commits still in its log, or a refusal
    // that says they cannot be read.
    void openReadOnly();
    void switchToWal();
    // Throws UserError with the file's path and the check's findings when the file is damaged.
    void checkIntegrity();
    // SQLite's text of the last failure, the folder named where SQLite's text does not.
    QString errorMessage() const;
    // A prepared statement for sql, kept for reuse, with params bound.
    sqlite3_stmt *prepare(const QString &sql, const QVariantList &params);
    [[noreturn]] void fail(sqlite3_stmt *statement);
    void finalizeStatements();
    void close();

    QString m_path;
    sqlite3 *m_db = nullptr;
    bool m_readOnly = false;
    QHash<QString, sqlite3_stmt *> m_statements;
    // The statement used last, found without hashing its text: a transaction runs one statement
    // many times over.
    QString m_lastSql;
    sqlite3_stmt *m_lastStatement = nullptr;
};
