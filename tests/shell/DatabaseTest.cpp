/*
 * Exercises the SQLite connection class against real files: opening and migrating, binding and
 * reading values, error texts, locking between two connections, and reading row by row. Opening a
 * database already applies the program's migrations, so a test can use app_meta and
 * schema_migrations at once and creates further tables itself. Failures arrive as exceptions whose
 * messages are compared word for word. Tests name their own file in the temporary folder, except
 * the one that opens the default path.
 */
#include "shell/Database.h"
#include "core/UserError.h"
#include "shell/Migration.h"
#include "tests/support/QtTestPrinting.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The folder config/home does not exist yet, so opening without a path has to create it
        // together with its parents.
        qputenv("VARDELO_CONFIG_HOME", m_dir.filePath(QStringLiteral("config/home")).toUtf8());
    }

    QString file(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
};

QList<SqlRow> migrationRows(Database &db)
{
    return db.select(QStringLiteral("SELECT * FROM schema_migrations"));
}

} // namespace

TEST_F(DatabaseTest, FirstOpeningCreatesFolderFileWalAndTheMigration)
{
    Database db;
    const QString expected = file("config/home/com.local.vardelo/vardelo.db");
    EXPECT_EQ(db.path(), expected);
    EXPECT_TRUE(QFile::exists(expected));
    EXPECT_EQ(db.select(QStringLiteral("PRAGMA journal_mode")).first().values.first().toString(),
              QStringLiteral("wal"));

    const QList<SqlRow> rows = migrationRows(db);
    ASSERT_EQ(rows.size(), 1);
    const SqlRow &row = rows.first();
    // SELECT * gives the columns in the table's own order, so this fixes the layout of the
    // migration table as well as its names.
    EXPECT_EQ(row.columns, QStringList({"version", "description", "installed_on", "success",
                                        "checksum", "execution_time"}));
    EXPECT_EQ(row.value(u"version"), QVariant(qint64(1)));
    EXPECT_EQ(row.value(u"description"), QVariant(QStringLiteral("create initial tables")));
    EXPECT_EQ(row.value(u"success"), QVariant(true));
    // The checksum is SHA-384 over the exact text of the step. Changing even its spacing would
    // make databases that have already run it fail the comparison.
    EXPECT_EQ(row.value(u"checksum").toByteArray(),
              QCryptographicHash::hash("CREATE TABLE IF NOT EXISTS app_meta (key TEXT PRIMARY KEY, "
                                       "value TEXT NOT NULL);",
                                       QCryptographicHash::Sha384));
    EXPECT_EQ(row.value(u"installed_on").metaType().id(), QMetaType::QString);
    EXPECT_EQ(db.select(QStringLiteral("SELECT * FROM app_meta")).size(), 0);
}

TEST_F(DatabaseTest, MigrationsRunOnceAndRefuseAChangedStep)
{
    const QString path = file("twice.db");
    {
        // The scope closes this connection before the second one opens the file. The row it leaves
        // would be lost if the first step rebuilt the table.
        Database first(path);
        first.execute(QStringLiteral("INSERT INTO app_meta VALUES ('k', 'v')"));
    }
    Database second(path);
    applyMigrations(second, programMigrations()); // as a later start of the program would
    EXPECT_EQ(migrationRows(second).size(), 1);
    EXPECT_EQ(second.select(QStringLiteral("SELECT value FROM app_meta")).size(), 1);

    QList<Migration> changed = programMigrations();
    // One added space changes the checksum, though the statement still means the same.
    changed.first().sql += u' ';
    EXPECT_EQ(thrownMessage([&] { applyMigrations(second, changed); }),
              QStringLiteral("数据库迁移 1 已执行过，但内容与记录不符"));

    // Version 2 stands before version 1 in the list. Version 1 is recognised as done with its
    // original text and adds no row, so the table holds 1 + 1 = 2 rows.
    applyMigrations(second, {{2, QStringLiteral("second"), QStringLiteral("CREATE TABLE t2 (x)")},
                             programMigrations().first()});
    EXPECT_EQ(migrationRows(second).size(), 2);
}

TEST_F(DatabaseTest, ExecuteReportsChangesAndTheNewRowId)
{
    Database db(file("exec.db"));
    db.execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT)"));
    const SqlExecResult first = db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {"a"});
    EXPECT_EQ(first.rowsAffected, 1);
    EXPECT_EQ(first.lastInsertId, 1);
    EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {"b"}).lastInsertId, 2);
    // Without a WHERE clause the update touches both rows, including any whose value would stay
    // the same.
    EXPECT_EQ(db.execute(QStringLiteral("UPDATE t SET v = 'c'")).rowsAffected, 2);

    // Transactions are plain statements on the connection. The two inserts between BEGIN and
    // ROLLBACK vanish, leaving the two rows from before.
    db.execute(QStringLiteral("BEGIN"));
    db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {"x"});
    db.execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {"y"});
    db.execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(db.select(QStringLiteral("SELECT * FROM t")).size(), 2);
    EXPECT_TRUE(db.select(QStringLiteral("SELECT * FROM t WHERE v = ?"), {"x"}).isEmpty());
}

TEST_F(DatabaseTest, ValuesBindAndComeBackByKind)
{
    Database db(file("kinds.db"));
    // One column for each declared type, and z with none, since SQLite converts stored values by
    // the type a column declares.
    db.execute(QStringLiteral("CREATE TABLE k (i INTEGER, n NUMERIC, r REAL, t TEXT, b BOOLEAN, "
                              "d DATE, blob BLOB, z)"));
    // NUMERIC turns 3.0 into the integer 3, while REAL keeps 2.5. A null QString is stored as
    // empty text, not as NULL, which typeof(t) confirms below; NULL is written with an invalid
    // QVariant.
    db.execute(QStringLiteral("INSERT INTO k VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {7, 3.0, 2.5, QString(), true, QStringLiteral("2026-12-05"),
                QByteArray("\x01\x02", 2), QVariant()});
    // The three computed columns have no declared type, so their values must come back by the kind
    // SQLite reports for them.
    const SqlRow row =
        db.select(QStringLiteral(
                      "SELECT *, typeof(n) AS nt, typeof(t) AS tt, 1 + 1 AS computed FROM k"))
            .first();
    EXPECT_EQ(row.columns,
              QStringList({"i", "n", "r", "t", "b", "d", "blob", "z", "nt", "tt", "computed"}));
    EXPECT_EQ(row.values,
              QVariantList({qint64(7), qint64(3), 2.5, QString(), true,
                            QStringLiteral("2026-12-05"), QByteArray("\x01\x02", 2), QVariant(),
                            QStringLiteral("integer"), QStringLiteral("text"), qint64(2)}));
}

TEST_F(DatabaseTest, RejectedStatementsFailWithTheDatabasesText)
{
    Database db(file("errors.db"));
    EXPECT_EQ(thrownMessage([&] { db.select(QStringLiteral("SELEC 1")); }),
              QStringLiteral("near \"SELEC\": syntax error"));
    EXPECT_EQ(thrownMessage([&] { db.select(QStringLiteral("SELECT * FROM missing")); }),
              QStringLiteral("no such table: missing"));
    db.execute(QStringLiteral("CREATE TABLE u (x TEXT PRIMARY KEY)"));
    db.execute(QStringLiteral("INSERT INTO u VALUES ('a')"));
    EXPECT_EQ(thrownMessage([&] { db.execute(QStringLiteral("INSERT INTO u VALUES ('a')")); }),
              QStringLiteral("UNIQUE constraint failed: u.x"));
    // The failed statement is reusable.
    EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO u VALUES (?)"), {"b"}).rowsAffected, 1);
    // The count of values is compared with the count of placeholders, so a missing value is an
    // error. SQLite itself would treat an unbound placeholder as NULL and insert that.
    EXPECT_EQ(
        thrownMessage([&] { db.execute(QStringLiteral("INSERT INTO u VALUES (?)"), {}); }),
        QStringLiteral("SQL statement expects 1 parameters, got 0: INSERT INTO u VALUES (?)"));
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseIsReportedAndLeftUntouched)
{
    const QString path = file("notes.db");
    // 35 bytes repeated 200 times make 7000, well past the 100-byte header of a database file, so
    // it is the content that is refused and not a short file.
    const QByteArray content = QByteArray("these are my notes, not a database\n").repeated(200);
    {
        QFile notes(path);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write(content);
    }
    EXPECT_EQ(thrownMessage([&] { Database db(path); }), QStringLiteral("file is not a database"));
    QFile notes(path);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), content);
    // A log file here would show that the switch to WAL mode had begun before the file was
    // recognised as foreign.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
}

TEST_F(DatabaseTest, AFolderThatCannotHoldTheFileIsReported)
{
    QFile plain(file("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The parent of this path is a plain file, so SQLite can neither find nor create the database
    // there.
    EXPECT_EQ(thrownMessage([&] { Database db(file("plain/vardelo.db")); }),
              QStringLiteral("unable to open database file"));
}

// A second copy of the program waits for the other one's write instead of failing.
TEST_F(DatabaseTest, ASecondConnectionWaitsForALock)
{
    const QString path = file("shared.db");
    Database first(path);
    first.execute(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    Database second(path);

    // IMMEDIATE takes the write lock at once. A plain BEGIN would put it off until the first
    // write.
    first.execute(QStringLiteral("BEGIN IMMEDIATE"));
    first.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    // The commit has to come from another thread because this one is about to block in the second
    // connection's insert. Until the join, the first connection is used by that thread alone.
    std::thread committer([&] {
        QThread::msleep(300);
        first.execute(QStringLiteral("COMMIT"));
    });
    QElapsedTimer timer;
    timer.start();
    EXPECT_NO_THROW(second.execute(QStringLiteral("INSERT INTO t VALUES (2)")));
    // The lock is held for about 300 ms from the thread's start, and the timer starts slightly
    // later. The limit of 250 leaves room for that gap.
    EXPECT_GE(timer.elapsed(), 250);
    // Join before anything else touches the first connection or the captured variables go out of
    // scope.
    committer.join();
    EXPECT_EQ(second.select(QStringLiteral("SELECT * FROM t")).size(), 2);
}

// Another program's write reaches the user as the reason and what to do, SQLite's text after it.
// Here it comes at once: a read of this connection was overtaken by the other one's commit.
TEST_F(DatabaseTest, ABusyDatabaseIsReportedAsAnotherProgramUsingIt)
{
    const QString path = file("busy.db");
    Database first(path);
    first.execute(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    Database second(path);

    // A plain BEGIN takes no lock yet; the select that follows fixes the snapshot this transaction
    // reads.
    first.execute(QStringLiteral("BEGIN"));
    first.select(QStringLiteral("SELECT * FROM t"));
    // In WAL mode a reader does not block a writer, so this commits at once and leaves the first
    // connection's snapshot out of date.
    second.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    // A transaction that reads an old snapshot cannot become a writer, and waiting would not help,
    // so SQLite refuses it without a delay.
    EXPECT_EQ(thrownMessage([&] { first.execute(QStringLiteral("INSERT INTO t VALUES (2)")); }),
              QStringLiteral("另一个程序正在使用数据库，请稍后重试（database is locked）"));
    // The failed insert leaves the transaction open, so it is ended here. The one row counted next
    // is the second connection's.
    first.execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(second.select(QStringLiteral("SELECT * FROM t")).size(), 1);
}

TEST_F(DatabaseTest, SelectEachHandsOverTheRowsOneByOneAndCanBeLeftEarly)
{
    Database db(file("each.db"));
    db.execute(QStringLiteral("CREATE TABLE t (n INTEGER, s TEXT)"));
    for (int n = 1; n <= 5; ++n)
        db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {n, QString::number(n * 11)});
    const QString query = QStringLiteral("SELECT n, s FROM t WHERE n >= ? ORDER BY n");

    QList<QVariantList> seen;
    // The bound 2 leaves out the row with n = 1, so four rows arrive in the order of n. The text
    // in s is n times 11, such as 22 for 2.
    db.selectEach(query, {2}, [&](const SqlRow &row) {
        EXPECT_EQ(row.columns, QStringList({"n", "s"}));
        seen.append(row.values);
    });
    EXPECT_EQ(seen, (QList<QVariantList> {{2, "22"}, {3, "33"}, {4, "44"}, {5, "55"}}));

    // A reader that stops with an error in the middle leaves the statement ready for the next use.
    int visited = 0;
    EXPECT_EQ(thrownMessage([&] {
                  // The exception passes through selectEach to the caller unchanged, and the third
                  // row is not visited.
                  db.selectEach(query, {1}, [&](const SqlRow &) {
                      if (++visited == 2)
                          throw UserError(QStringLiteral("stop"));
                  });
              }),
              QStringLiteral("stop"));
    EXPECT_EQ(visited, 2);
    EXPECT_FALSE(db.inTransaction());
    // The same query text with a new value starts from the beginning: n >= 4 gives rows 4 and 5.
    EXPECT_EQ(db.select(query, {4}).size(), 2);
    db.execute(QStringLiteral("DROP TABLE t")); // no statement is left running on the table
}
