#include "shell/DataDirectory.h"
#include "tests/support/QtTestPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DataDirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_home = qgetenv("HOME");
        m_config = qgetenv("XDG_CONFIG_HOME");
    }

    void TearDown() override
    {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }

    QString inTemp(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
};

} // namespace

TEST_F(DataDirectoryTest, IsCreatedWithItsParentsUnderXdgConfigHome)
{
    qputenv("XDG_CONFIG_HOME", inTemp("a/b").toUtf8());
    EXPECT_EQ(dataDirectoryPath(), inTemp("a/b/com.local.vardelo"));
    EXPECT_FALSE(QFileInfo::exists(inTemp("a")));
    EXPECT_EQ(ensureDataDirectory(), inTemp("a/b/com.local.vardelo"));
    EXPECT_TRUE(QFileInfo(inTemp("a/b/com.local.vardelo")).isDir());
    EXPECT_EQ(ensureDataDirectory(), inTemp("a/b/com.local.vardelo"));
}

TEST_F(DataDirectoryTest, DefaultsToDotConfigInTheHomeFolder)
{
    qputenv("HOME", m_dir.path().toUtf8());
    for (const char *config : {"", "relative/path"}) {
        qputenv("XDG_CONFIG_HOME", config);
        EXPECT_EQ(dataDirectoryPath(), inTemp(".config/com.local.vardelo")) << config;
    }
}

TEST_F(DataDirectoryTest, AFolderThatCannotBeCreatedIsReportedWithTheSystemsText)
{
    QFile plain(inTemp("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    qputenv("XDG_CONFIG_HOME", inTemp("plain").toUtf8());
    EXPECT_EQ(thrownMessage([] { ensureDataDirectory(); }),
              QStringLiteral("无法创建数据文件夹 %1：Not a directory")
                  .arg(inTemp("plain/com.local.vardelo")));
}
