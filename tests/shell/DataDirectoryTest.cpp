/*
 * Checks how the data folder's path is worked out from environment variables and how the folder is
 * then made. Asking for the path leaves the disk alone, while ensuring it creates the folder with
 * its parents or throws a message. Both read the process's environment at the time of the call, so
 * a test sets its variables first and may change them between two calls.
 */
#include "shell/DataDirectory.h"
#include "tests/support/QtTestPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each test sets the variables it means; the test run's own data folder comes back afterwards.
class DataDirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *name : kVariables)
            m_saved.append(qgetenv(name));
        qunsetenv("VARDELO_CONFIG_HOME");
    }

    void TearDown() override
    {
        // Runs over what was saved, so a SetUp that stopped at its assertion puts nothing back.
        for (qsizetype i = 0; i < m_saved.size(); ++i)
            qputenv(kVariables[i], m_saved.at(i));
    }

    QString inTemp(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // TearDown pairs these with m_saved by index, so the order must stay the same for both.
    static constexpr const char *kVariables[] = {"HOME", "XDG_CONFIG_HOME", "VARDELO_CONFIG_HOME"};
    QTemporaryDir m_dir;
    QList<QByteArray> m_saved;
};

} // namespace

TEST_F(DataDirectoryTest, IsCreatedWithItsParentsUnderTheOverride)
{
    qputenv("VARDELO_CONFIG_HOME", QDir::toNativeSeparators(inTemp("a/b")).toUtf8());
    EXPECT_EQ(dataDirectoryPath(), inTemp("a/b/com.local.vardelo"));
    EXPECT_FALSE(QFileInfo::exists(inTemp("a")));
    EXPECT_EQ(ensureDataDirectory(), inTemp("a/b/com.local.vardelo"));
    EXPECT_TRUE(QFileInfo(inTemp("a/b/com.local.vardelo")).isDir());
    EXPECT_EQ(ensureDataDirectory(), inTemp("a/b/com.local.vardelo"));
}

TEST_F(DataDirectoryTest, ARelativeOverrideIsIgnored)
{
    // SetUp has unset the override, so this is the path the platform itself gives.
    const QString systems = dataDirectoryPath();
    qputenv("VARDELO_CONFIG_HOME", "relative/path");
    EXPECT_EQ(dataDirectoryPath(), systems);
}

TEST_F(DataDirectoryTest, AFolderThatCannotBeCreatedIsReportedWithTheSystemsText)
{
    QFile plain(inTemp("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    qputenv("VARDELO_CONFIG_HOME", inTemp("plain").toUtf8());
    // What the system says when a folder is to be made inside a plain file.
    std::error_code error;
    // Provokes the same failure directly, because the system's wording differs between platforms
    // and languages.
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(inTemp("plain/x")).toStdString()), error);
    ASSERT_TRUE(error);
    EXPECT_EQ(thrownMessage([] { ensureDataDirectory(); }),
              QStringLiteral("无法创建数据文件夹 %1：%2")
                  .arg(QDir::toNativeSeparators(inTemp("plain/com.local.vardelo")),
                       QString::fromLocal8Bit(error.message())));
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
TEST_F(DataDirectoryTest, FollowsXdgConfigHome)
{
    qputenv("XDG_CONFIG_HOME", inTemp("a/b").toUtf8());
    EXPECT_EQ(dataDirectoryPath(), inTemp("a/b/com.local.vardelo"));
    // With both variables set, the program's own one wins: the path moves from a/b to c.
    qputenv("VARDELO_CONFIG_HOME", inTemp("c").toUtf8());
    EXPECT_EQ(dataDirectoryPath(), inTemp("c/com.local.vardelo"));
}

TEST_F(DataDirectoryTest, DefaultsToDotConfigInTheHomeFolder)
{
    qputenv("HOME", m_dir.path().toUtf8());
    // An empty and a relative value both count as unset and lead to .config under HOME.
    for (const char *config : {"", "relative/path"}) {
        qputenv("XDG_CONFIG_HOME", config);
        EXPECT_EQ(dataDirectoryPath(), inTemp(".config/com.local.vardelo")) << config;
    }
}
#endif
