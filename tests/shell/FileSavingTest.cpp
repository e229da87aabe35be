/*
 * Tests saving text to a folder and the rules that turn any suggested text into a usable file
 * name. saveTextFile picks a name, adds an extension if it has none, avoids names already taken,
 * and returns the path written. suggestedFileName does the cleaning alone, without touching the
 * disk, optionally with an extension to append and a fallback for empty names. The tests compare
 * returned paths and names exactly, and read saved files back as bytes.
 */
#include "shell/FileSaving.h"
#include "tests/support/QtTestPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // The marker tells a file that cannot be opened from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class FileSavingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString inTemp(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FileSavingTest, WritesUtf8AndNeverReplacesAnExistingFile)
{
    // Starts with U+FEFF, which UTF-8 writes as the bytes EF BB BF. Spreadsheet programs use this
    // mark to recognise the encoding, so saving must not strip it.
    const QString text = QStringLiteral("\uFEFFissue,date\n26139,2026-12-05");
    const QString name = QStringLiteral("大乐透开奖导入模板.csv");
    const QString first =
        saveTextFile(name, QStringLiteral("text/csv;charset=utf-8"), text, m_dir.path());
    EXPECT_EQ(first, inTemp(name));
    EXPECT_EQ(contentOf(first), text.toUtf8());
    EXPECT_TRUE(contentOf(first).startsWith("\xef\xbb\xbf"));

    // The name is taken, so a number goes before the extension: (1) for this file, and (2) for the
    // next because (1) exists by then.
    const QString second =
        saveTextFile(name, QStringLiteral("text/csv"), QStringLiteral("b"), m_dir.path());
    const QString third =
        saveTextFile(name, QStringLiteral("text/csv"), QStringLiteral("c"), m_dir.path());
    EXPECT_EQ(second, inTemp(QStringLiteral("大乐透开奖导入模板 (1).csv")));
    EXPECT_EQ(third, inTemp(QStringLiteral("大乐透开奖导入模板 (2).csv")));
    EXPECT_EQ(contentOf(first), text.toUtf8());
    EXPECT_EQ(contentOf(second), "b");
}

// A plan's name is the user's text: percent signs and digits in it are kept as they are.
TEST_F(FileSavingTest, NumbersANameThatHoldsPercentSigns)
{
    // A numbered name built by filling placeholders one after another would take the %1 and %2 in
    // this text for its own and garble the name.
    const QString name = QStringLiteral("满减%1到%2.csv");
    EXPECT_EQ(saveTextFile(name, QStringLiteral("text/csv"), QStringLiteral("a"), m_dir.path()),
              inTemp(name));
    EXPECT_EQ(saveTextFile(name, QStringLiteral("text/csv"), QStringLiteral("b"), m_dir.path()),
              inTemp(QStringLiteral("满减%1到%2 (1).csv")));
}

// Suggested name, media type and expected name, held as UTF-8. The media type matters when the
// name brings no extension.
struct NameCase
{
    const char *suggested;
    const char *mediaType;
    const char *saved;
};

class FileSavingNameTest
    : public FileSavingTest
    , public ::testing::WithParamInterface<NameCase>
{
};

// A suggested name (which may hold a plan's name) can never leave the folder.
TEST_P(FileSavingNameTest, KeepsAPlainFileNameInsideTheFolder)
{
    const NameCase &c = GetParam();
    const QString path =
        saveTextFile(QString::fromUtf8(c.suggested), QString::fromUtf8(c.mediaType),
                     QStringLiteral("x"), m_dir.path());
    EXPECT_EQ(path, inTemp(QString::fromUtf8(c.saved)));
    EXPECT_EQ(contentOf(path), "x");
}

// Of a path, with either kind of slash, the last part is kept. "backup" gets .json from its media
// type, and ".." has nothing usable left, so it becomes "download" with .csv.
INSTANTIATE_TEST_SUITE_P(Names, FileSavingNameTest,
                         ::testing::Values(NameCase {"../../escape.csv", "text/csv", "escape.csv"},
                                           NameCase {"a\\b\\plan.csv", "text/csv", "plan.csv"},
                                           NameCase {"方案:1?.csv", "text/csv", "方案_1_.csv"},
                                           NameCase {"backup", "application/json", "backup.json"},
                                           NameCase {"raw", "text/plain", "raw.txt"},
                                           NameCase {"..", "text/csv", "download.csv"}));

// Plan names hold the "/" and ":" of their date and time; nothing of them may become a folder.
TEST(SuggestedFileName, ReplacesWhatFileSystemsRefuse)
{
    struct Case
    {
        const char *name;
        const char *safe;
    };
    // Here a slash becomes an underscore and does not cut the name, unlike in saveTextFile. Spaces
    // and dots at the ends go, and an empty rest becomes "download". Windows reserves device names
    // whatever their case or extension, so the part before the first dot decides: "LPT1.tar.gz"
    // gets an underscore in front, while "COM10" and "Aux-plan" merely begin like a device and
    // stay.
    const Case cases[] = {
        {"随机方案 2026/3/7 09:05:00.csv", "随机方案 2026_3_7 09_05_00.csv"},
        {"a\\b<c>d|e?f*g\"h", "a_b_c_d_e_f_g_h"},
        {"tab\there\x7f", "tab_here_"},
        {"  plan. . ", "plan"},
        {"...", "download"},
        {"", "download"},
        {"CON.csv", "_CON.csv"},
        {"con", "_con"},
        {"Nul .txt", "_Nul .txt"},
        {"LPT1.tar.gz", "_LPT1.tar.gz"},
        {"COM\u00b9", "_COM\u00b9"},
        {"COM10.csv", "COM10.csv"},
        {"CONSOLE.csv", "CONSOLE.csv"},
        {"Aux-plan.csv", "Aux-plan.csv"},
        {".hidden", "hidden"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(suggestedFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe))
            << c.name;
}

// Names from backups and servers may hold characters that show one name and are another, or
// nothing visible at all.
TEST(SuggestedFileName, DropsInvisibleCharactersAndFallsBackWhenNothingIsLeft)
{
    struct Case
    {
        const char16_t *text;
        const char16_t *saved;
    };
    // Direction marks, zero-width characters, soft hyphens and tag characters vanish, while line
    // and paragraph separators become underscores. The extension is added whatever the text ends
    // in, so "xgnp.exe" becomes "xgnp.exe.csv". ".csv" loses its leading dot first and then counts
    // as the name "csv". If nothing visible is left, the fallback is used.
    const Case cases[] = {
        {u"x\u202Egnp.exe", u"xgnp.exe.csv"}, // shown as "xexe.png" with the override
        {u"\u202Bplan\u202C\u2066\u2067\u2068\u2069\u200E\u200F\u061C", u"plan.csv"},
        {u"a\u200Bb\u200Dc\u2060d\uFEFFe\u00ADf", u"abcdef.csv"},
        {u"tag\U000E0041\U000E007F", u"tag.csv"},
        {u"line\u2028para\u2029next\u0085", u"line_para_next_.csv"},
        {u"", u"方案.csv"},
        {u"   \u3000", u"方案.csv"},
        {u"\u202E\u200B", u"方案.csv"},
        {u"...", u"方案.csv"},
        {u".csv", u"csv.csv"},
        {u"a/b:c", u"a_b_c.csv"},
        {u"con", u"_con.csv"},
    };
    for (const Case &c : cases) {
        // QString holds UTF-16, so the tag characters above U+FFFF arrive here as surrogate pairs.
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(suggestedFileName(text, QStringLiteral(".csv"), QStringLiteral("方案")),
                  QString::fromUtf16(c.saved))
            << text.toStdString();
    }
}

TEST(SuggestedFileName, ALongNameIsCutBeforeItsExtension)
{
    const QString name = QString(300, QChar(0x65b9)) + QStringLiteral(".csv"); // 3 bytes each
    const QString safe = suggestedFileName(name);
    EXPECT_TRUE(safe.endsWith(QStringLiteral(".csv")));
    EXPECT_LE(safe.toUtf8().size(), 240);
    // The lower limit catches a cut that is needlessly short. 78 characters and the extension take
    // 234 + 4 = 238 bytes, while a 79th would make 241.
    EXPECT_GT(safe.toUtf8().size(), 230);

    // An extension passed separately counts towards the 240 bytes as well.
    const QString long_ = suggestedFileName(QString(300, QChar(0x65b9)), QStringLiteral(".csv"));
    EXPECT_TRUE(long_.endsWith(QStringLiteral(".csv")));
    EXPECT_LE(long_.toUtf8().size(), 240);

    // Each emoji takes 4 bytes in UTF-8 and two UTF-16 units, so 100 of them make 400 bytes and at
    // most 60 fit.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x8e\xb2").repeated(100);
    const QString cut = suggestedFileName(emoji);
    EXPECT_LE(cut.toUtf8().size(), 240);
    EXPECT_EQ(cut.size() % 2, 0); // no half of a surrogate pair
    // The cut takes characters off the end and changes nothing before it.
    EXPECT_TRUE(emoji.startsWith(cut));
}

TEST_F(FileSavingTest, ADeviceNameIsNeverWritten)
{
    EXPECT_EQ(saveTextFile(QStringLiteral("aux.csv"), QStringLiteral("text/csv"),
                           QStringLiteral("x"), m_dir.path()),
              inTemp(QStringLiteral("_aux.csv")));
}

#ifndef Q_OS_WIN
// Only where the downloads folder follows HOME: on Windows it would be the user's own.
TEST_F(FileSavingTest, DefaultsToTheDownloadsFolder)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", m_dir.path().toUtf8());
    // On Linux, Qt looks up the downloads folder in user-dirs.dirs under this folder. Pointing it
    // at the empty temporary one keeps the user's own setting out.
    qputenv("XDG_CONFIG_HOME", inTemp(QStringLiteral(".config")).toUtf8());
    const QString path =
        saveTextFile(QStringLiteral("a.csv"), QStringLiteral("text/csv"), QStringLiteral("x"));
    // Put back before the checks, so that later tests do not inherit the temporary home.
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
    // The temporary home starts without a Downloads folder, so saving has to create it too.
    EXPECT_EQ(path, inTemp(QStringLiteral("Downloads/a.csv")));
    EXPECT_EQ(contentOf(path), "x");
}
#endif

TEST_F(FileSavingTest, AFolderThatCannotBeWrittenIsReported)
{
    // A plain file stands where the folder should be, which fails even for a user whom permissions
    // do not stop.
    QFile plain(inTemp(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString message = thrownMessage([&] {
        saveTextFile(QStringLiteral("a.csv"), QStringLiteral("text/csv"), QStringLiteral("x"),
                     inTemp(QStringLiteral("plain")));
    });
    // Just the start is compared, since the reason after it may depend on the system.
    EXPECT_TRUE(message.startsWith(QStringLiteral("无法保存文件"))) << message.toStdString();
}
