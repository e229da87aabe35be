/*
 * Checks readUserFile against real files in a temporary folder: what it returns for a readable
 * file, and the exact message it throws for a missing path, something other than a regular file,
 * or a file above the size limit. Each test gets its own fixture and so its own folder, which
 * QTemporaryDir removes afterwards.
 */
#include "shell/UserFile.h"

#include "tests/support/QtTestPrinting.h"
#include "tests/support/SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

class UserFileTest : public ::testing::Test
{
protected:
    QString write(const char *name, const QByteArray &bytes) const
    {
        QFile file(m_dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The name is copied out first; then file's destructor closes it, which flushes the bytes
        // before the caller reads them.
        return file.fileName();
    }

    QTemporaryDir m_dir;
};

TEST_F(UserFileTest, ReadsARegularFileAndItsName)
{
    const QString path = write("开奖.csv", "issue,date\n");
    const UserFile file = readUserFile(path);
    EXPECT_EQ(file.name, QStringLiteral("开奖.csv"));
    EXPECT_EQ(file.bytes, QByteArray("issue,date\n"));

#ifdef Q_OS_UNIX
    // A symbolic link; on Windows QFile::link makes a shortcut file, which is no link.
    const QString link = m_dir.filePath(QStringLiteral("link.csv"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(readUserFile(link).bytes, QByteArray("issue,date\n"));
#endif
    EXPECT_TRUE(readUserFile(write("empty.csv", {})).bytes.isEmpty());
}

TEST_F(UserFileTest, AMissingFileGivesTheSystemsReason)
{
    const QString path = m_dir.filePath(QStringLiteral("missing.csv"));
    // The two-argument arg() fills both places in one pass, so a percent sign in the path is not
    // taken for a placeholder.
    EXPECT_EQ(thrownMessage([&] { readUserFile(path); }),
              QStringLiteral("无法读取文件 %1：%2").arg(path, noSuchFileReason()));
}

#ifdef Q_OS_UNIX
// A FIFO without a writer would block the open, a device would never end.
TEST_F(UserFileTest, OnlyRegularFilesAreRead)
{
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    // mkfifo is a plain system call, so the path must be in the encoding QFile uses for file
    // names.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
        EXPECT_EQ(thrownMessage([&] { readUserFile(path); }),
                  QStringLiteral("无法读取 %1：它不是普通文件").arg(path));
    }
}
#endif

TEST_F(UserFileTest, AFolderIsNotRead)
{
    EXPECT_EQ(thrownMessage([&] { readUserFile(m_dir.path()); }),
              QStringLiteral("无法读取 %1：它不是普通文件").arg(m_dir.path()));
}

TEST_F(UserFileTest, AFileAboveTheLimitIsRefusedBeforeItIsRead)
{
    // The limit is inclusive: with a limit of 10, ten bytes are read and eleven are refused.
    const QString exact = write("ten.csv", "0123456789");
    EXPECT_EQ(readUserFile(exact, 10).bytes.size(), 10);
    const QString over = write("eleven.csv", "0123456789A");
    EXPECT_EQ(thrownMessage([&] { readUserFile(over, 10); }),
              QStringLiteral("文件 %1 超过 10 字节的上限，未读取").arg(over));

    // The limit of a draw CSV file, on a file that holds no data (so nothing is written or read).
    QFile big(m_dir.filePath(QStringLiteral("big.csv")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // resize() sets the length without writing data; one byte over is the smallest size refused.
    // The call below passes no limit, so this tests the default, which the message gives in MiB,
    // not bytes.
    ASSERT_TRUE(big.resize(kUserCsvFileLimit + 1));
    big.close();
    EXPECT_EQ(thrownMessage([&] { readUserFile(big.fileName()); }),
              QStringLiteral("文件 %1 超过 64 MiB 的上限，未读取").arg(big.fileName()));
}

} // namespace
