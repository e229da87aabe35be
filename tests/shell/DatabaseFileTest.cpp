// Database files that are damaged, or that this process may only read or cannot write beside.
#include "core/store/Store.h"
#include "shell/Database.h"
#include "tests/support/QtTestPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// What saving into a database that may only be read says, SQLite's text after it.
QString readOnlyMessage(const QString &folder)
{
    return QStringLiteral("数据文件夹 %1 中的数据库只能读取，改动无法保存（attempt to write a "
                          "readonly database）")
        .arg(QDir::toNativeSeparators(folder));
}

class DatabaseFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // Open to the unprivileged user the read-only tests switch to.
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777));
        QFile::setPermissions(m_folder, QFileDevice::Permissions(0x7777));
        m_path = m_folder + QStringLiteral("/vardelo.db");
        Database db(m_path);
        startStore(db);
        importDraws(db,
                    {{QStringLiteral("27001"),
                      QStringLiteral("2027-01-02"),
                      {1, 2, 3, 4, 5},
                      {1, 2},
                      QString()}},
                    QStringLiteral("a.csv"), false);
    }

    void TearDown() override
    {
        QFile::setPermissions(m_folder, QFileDevice::Permissions(0x7777));
        QFile::setPermissions(m_path, QFileDevice::Permissions(0x6666));
    }

    qint64 pageSize()
    {
        Database db(m_path);
        return db.select(QStringLiteral("PRAGMA page_size")).first().values.first().toLongLong();
    }

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_path;
};

// Lowers the effective user and group to nobody while it lives when the tests run as root, so that
// file modes apply; otherwise they apply anyway.
class WithoutPrivileges
{
public:
    WithoutPrivileges()
    {
#ifdef Q_OS_UNIX
        m_wasRoot = geteuid() == 0;
        if (m_wasRoot) {
            EXPECT_EQ(setegid(65534), 0);
            EXPECT_EQ(seteuid(65534), 0);
        }
#endif
    }
    ~WithoutPrivileges()
    {
#ifdef Q_OS_UNIX
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
#endif
    }

private:
    bool m_wasRoot = false;
};

struct Damage
{
    const char *name;
    // Changes the file's bytes, knowing its page size.
    void (*apply)(QByteArray &bytes, qint64 pageSize);
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

class DamagedDatabaseTest
    : public DatabaseFileTest
    , public ::testing::WithParamInterface<Damage>
{
};

// SQLite opens such a file and would write into it; the check stops every operation first.
TEST_P(DamagedDatabaseTest, IsReportedWithItsPathAndLeftAsItIs)
{
    QByteArray bytes = contentOf(m_path);
    GetParam().apply(bytes, pageSize());
    {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    const QString message = thrownMessage([&] {
        Database db(m_path);
        importDraws(db, {}, QStringLiteral("b.csv"), false);
        resetToSnapshot(db);
    });
    const QString expectedStart = QStringLiteral("数据库文件未通过完整性检查，未做任何改动：%1\n")
                                      .arg(QDir::toNativeSeparators(m_path));
    EXPECT_TRUE(message.startsWith(expectedStart)) << message.toStdString();
    EXPECT_GT(message.size(), expectedStart.size()) << "the check's own text is missing";
    EXPECT_EQ(contentOf(m_path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedDatabaseTest,
                         ::testing::Values(Damage {"TruncatedLastPage",
                                                   [](QByteArray &bytes, qint64 pageSize) {
                                                       bytes.chop(pageSize);
                                                   }},
                                           Damage {"ScrambledPage",
                                                   [](QByteArray &bytes, qint64 pageSize) {
                                                       // The last page holds an index or table
                                                       // b-tree page of the draws.
                                                       for (qint64 i = bytes.size() - pageSize;
                                                            i < bytes.size(); i += 7)
                                                           bytes[i] = char(0xA5 ^ i);
                                                   }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DatabaseFileTest, AnUndamagedFilePassesTheCheck)
{
    Database db(m_path);
    EXPECT_EQ(loadDraws(db).first().issue, QStringLiteral("27001"));
}

// Reading a file it may not write leaves no log or shared-memory file beside it, which would
// keep the old rights once the file is writable again.
TEST_F(DatabaseFileTest, AReadOnlyFileIsReadAndNothingIsLeftBeside)
{
    ASSERT_TRUE(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ReadOther));
    const QByteArray before = contentOf(m_path);
    {
        const WithoutPrivileges user;
        Database db(m_path);
        EXPECT_EQ(loadDraws(db).first().issue, QStringLiteral("27001"));
        EXPECT_EQ(listImportLogs(db).size(), 1);
        EXPECT_EQ(thrownMessage([&] { addPlan(db, {}); }), readOnlyMessage(m_folder));
    }
    EXPECT_EQ(filesIn(m_folder), QStringList {QStringLiteral("vardelo.db")});
    EXPECT_EQ(contentOf(m_path), before);

    // Writable again, it opens as before.
    ASSERT_TRUE(QFile::setPermissions(m_path, QFileDevice::Permissions(0x6666)));
    const WithoutPrivileges user;
    Database db(m_path);
    EXPECT_NO_THROW(addPlan(db, {}));
}

#ifdef Q_OS_UNIX // a folder's read-only attribute on Windows does not stop new files
// The data folder as a read-only mount or a copy whose rights were kept shows it: files and
// folder may only be read.
class ReadOnlyFolderTest : public DatabaseFileTest
{
protected:
    void TearDown() override
    {
        QFile::setPermissions(m_copy, QFileDevice::Permissions(0x7777));
        for (const QString &name : filesIn(m_copy))
            QFile::setPermissions(m_copy + u'/' + name, QFileDevice::Permissions(0x6666));
        DatabaseFileTest::TearDown();
    }

    // Copies the data folder's files as they are at this moment (as a crash leaves them), those
    // named, then makes the copy read-only.
    void copyReadOnly(const QStringList &suffixes)
    {
        m_copy = m_dir.filePath(QStringLiteral("copy"));
        ASSERT_TRUE(QDir().mkpath(m_copy));
        for (const QString &suffix : suffixes) {
            const QString to = m_copy + QStringLiteral("/vardelo.db") + suffix;
            ASSERT_TRUE(QFile::copy(m_path + suffix, to)) << suffix.toStdString();
            ASSERT_TRUE(QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ReadOther));
        }
        ASSERT_TRUE(QFile::setPermissions(m_copy, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
    }

    QString copyPath() const { return m_copy + QStringLiteral("/vardelo.db"); }

    QString m_copy;
};

// A plan committed only to the write-ahead log is part of the data: it is read from there.
TEST_F(ReadOnlyFolderTest, CommitsStillInTheLogAreRead)
{
    Plan plan;
    plan.name = QStringLiteral("只在日志里的方案");
    plan.type = QStringLiteral("手动");
    plan.tickets = {{{1, 5, 12, 23, 30}, {3, 9}}};
    plan.betCount = 1;
    plan.cost = 2;
    plan.createdAt = QStringLiteral("2027-01-03T01:00:00.000Z");
    Database writer(m_path);
    addPlan(writer, plan);
    ASSERT_GT(QFileInfo(m_path + QStringLiteral("-wal")).size(), 0);
    copyReadOnly({QString(), QStringLiteral("-wal"), QStringLiteral("-shm")});
    const QStringList copied = filesIn(m_copy);

    const WithoutPrivileges user;
    Database db(copyPath());
    const QList<Plan> plans = listPlans(db);
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans[0].name, plan.name);
    EXPECT_EQ(loadDraws(db).first().issue, QStringLiteral("27001"));
    EXPECT_EQ(thrownMessage([&] { addPlan(db, plan); }), readOnlyMessage(m_copy));
    EXPECT_EQ(filesIn(m_copy), copied);
}

// Without its shared-memory file the log cannot be read from a folder that may not be written:
// the data would be behind, and the opening says so rather than showing them.
TEST_F(ReadOnlyFolderTest, ALogThatCannotBeReadIsNamed)
{
    Database writer(m_path);
    addPlan(writer, {});
    copyReadOnly({QString(), QStringLiteral("-wal")});

    const WithoutPrivileges user;
    const QString message = thrownMessage([&] {
        Database db(copyPath());
        listPlans(db);
    });
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(m_copy))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("vardelo.db-shm"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("落后"))) << message.toStdString();
}

// A folder closed cleanly holds no log: the file alone is all of the data.
TEST_F(ReadOnlyFolderTest, AFileWithoutALogIsReadAsItIs)
{
    copyReadOnly({QString()});
    const WithoutPrivileges user;
    Database db(copyPath());
    EXPECT_EQ(loadDraws(db).first().issue, QStringLiteral("27001"));
    EXPECT_EQ(thrownMessage([&] { addPlan(db, {}); }), readOnlyMessage(m_copy));
    EXPECT_EQ(filesIn(m_copy), QStringList {QStringLiteral("vardelo.db")});
}

TEST_F(DatabaseFileTest, AFolderThatCannotBeWrittenIsNamed)
{
    ASSERT_TRUE(QFile::setPermissions(m_path, QFileDevice::Permissions(0x6666)));
    ASSERT_TRUE(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));
    const WithoutPrivileges user;
    EXPECT_EQ(thrownMessage([&] {
                  Database db(m_path);
                  loadDraws(db);
              }),
              QStringLiteral("数据库所在的文件夹 %1 不可写入，无法使用其中的数据库（attempt to "
                             "write a readonly database）")
                  .arg(QDir::toNativeSeparators(m_folder)));
}

#endif

} // namespace
