// Issues written with the whole year (2026139 for the game's 26139): both readers read them as
// five digits against the year of the draw's date, refuse them when they cannot, and count them
// for the preview's note.
#include "core/csv/DrawFileReading.h"
#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

namespace {

// Calls the numbers 红球 and 蓝球, which the template's reader does not take, so readDrawFile falls to
// the compatible one. The tests depend on that choice and assert it.
const char *const kBallsHeader = "期号,开奖日期,红球1,红球2,红球3,红球4,红球5,蓝球1,蓝球2\n";
// With these names readDrawFile stays with the template's reader.
const char *const kTemplateHeader = "issue,date,front1,front2,front3,front4,front5,back1,back2\n";

// Exactly one of kept and error is set: the test branches on kept and reads error only when kept
// is null.
struct IssueCase
{
    const char *name;
    // Goes into the row as it stands, so spaces around it and the words 第 and 期 are part of the
    // input.
    const char *issue;
    // Supplies the year the issue is held against. It may be written with dashes, as eight digits,
    // in words or with a time behind it.
    const char *date;
    const char *kept; // the issue read, or null when the row is refused
    const char *error; // the row's error, or null
};

class CompatibleFullYearTest : public ::testing::TestWithParam<IssueCase>
{
};

TEST_P(CompatibleFullYearTest, ReadsTheIssueAgainstTheDatesYear)
{
    const IssueCase &c = GetParam();
    // The numbers are the same valid set in each case, so only the issue or the date can get the
    // row refused.
    const QString text = QString::fromUtf8(kBallsHeader) + QString::fromUtf8(c.issue) + u',' +
                         QString::fromUtf8(c.date) + QStringLiteral(",3,13,17,29,32,4,5");
    const DrawFileReading reading = readDrawFile(text, QStringLiteral("h.csv"));
    // Fatal, because otherwise the checks below could pass on the work of the other reader.
    ASSERT_EQ(reading.reading, CsvReading::Compatible);
    if (c.kept) {
        // Compared with an empty list instead of tested for emptiness, so that a failure prints
        // the errors.
        EXPECT_EQ(reading.result.errors, QStringList());
        ASSERT_EQ(reading.result.draws.size(), 1);
        EXPECT_EQ(reading.result.draws.first().issue, QString::fromUtf8(c.kept));
    } else {
        EXPECT_TRUE(reading.result.draws.isEmpty());
        // Comparing the whole list also shows that a refused row gives a single error.
        EXPECT_EQ(reading.result.errors, QStringList {QString::fromUtf8(c.error)});
    }
}

// Seven digits pass two checks in turn: the first four must equal the year of the date, then that
// year must lie in 2000 to 2099. So 1999139 is a mismatch against 2026 but out of range against
// 1999; cut to 99139 it would look the same as an issue of 2099. Dropping the first two digits
// keeps a leading zero, 2007001 giving 07001. Six digits are not converted, even when they begin
// with 2026.
INSTANTIATE_TEST_SUITE_P(
    Issues, CompatibleFullYearTest,
    ::testing::Values(
        IssueCase {"MatchingYear", "2026139", "2026-12-05", "26139", nullptr},
        IssueCase {"MatchingYearInWords", "第2026139期", "2026-12-05", "26139", nullptr},
        IssueCase {"MatchingYearWithSpaces", " 2026139 ", "2026-12-05", "26139", nullptr},
        IssueCase {"MatchingYearOfACompactDate", "2026139", "20261205", "26139", nullptr},
        IssueCase {"MatchingYearOfADateInWords", "2007001", "2007年5月28日", "07001", nullptr},
        IssueCase {"FirstDrawOfTheYear", "2027001", "2027-01-02 21:25", "27001", nullptr},
        IssueCase {"WrongYear", "2025139", "2026-12-05", nullptr,
                   "Row 2: 7 位期号 2025139 与开奖日期的年份 2026 不一致"},
        IssueCase {"NoYearAtAll", "1234567", "2026-12-05", nullptr,
                   "Row 2: 7 位期号 1234567 与开奖日期的年份 2026 不一致"},
        IssueCase {"NineteenOfAnotherYear", "1999139", "2026-12-05", nullptr,
                   "Row 2: 7 位期号 1999139 与开奖日期的年份 2026 不一致"},
        IssueCase {"NineteenOfItsYear", "1999139", "1999-12-05", nullptr,
                   "Row 2: 7 位期号 1999139 无法转为 5 位：只有 2000 至 2099 年的期号可以转换"},
        IssueCase {"TwentyOneOfItsYear", "2100001", "2100-01-02", nullptr,
                   "Row 2: 7 位期号 2100001 无法转为 5 位：只有 2000 至 2099 年的期号可以转换"},
        // A bad date is reported before the issue is read against it.
        IssueCase {"WrongYearAndBadDate", "2025139", "2026-13-05", nullptr, "Row 2: 开奖日期无效"},
        IssueCase {"Five", "26139", "2026-12-05", "26139", nullptr},
        IssueCase {"SixKeptAsTheyStand", "202613", "2026-12-05", "202613", nullptr},
        IssueCase {"TooShort", "2613", "2026-12-05", nullptr, "Row 2: 期号应为5至7位数字"},
        IssueCase {"TooLong", "20261390", "2026-12-05", nullptr, "Row 2: 期号应为5至7位数字"},
        IssueCase {"FullWidthDigits", "２０２６１３９", "2026-12-05", nullptr,
                   "Row 2: 期号应为5至7位数字"}),
    [](const ::testing::TestParamInfo<IssueCase> &info) { return std::string(info.param.name); });

TEST(CompatibleFullYear, ThePreviewSaysHowTheIssuesWereRead)
{
    const DrawFileReading reading = readDrawFile(
        QString::fromUtf8(kBallsHeader) + QStringLiteral("26140,2026-12-08,1,2,3,4,5,1,2\n"
                                                         "2026139,2026-12-05,3,13,17,29,32,4,5\n"
                                                         "2026138,2026-12-03,2,9,14,20,33,1,10\n"),
        QStringLiteral("h.csv"));
    // The row with 26140 was already five digits and is not counted.
    EXPECT_EQ(reading.fullYearIssues.rows, 2);
    // The note gives one example however many rows were converted, here the first of the two.
    EXPECT_EQ(readingNote(reading),
              QStringLiteral("已按兼容格式读取；7 位期号已按年份转为 5 位，如 2026139 → 26139"));

    const DrawFileReading plain = readDrawFile(QString::fromUtf8(kBallsHeader) +
                                               QStringLiteral("26140,2026-12-08,1,2,3,4,5,1,2\n"));
    // With nothing converted, the part about seven digits drops out and the part about the format
    // stays.
    EXPECT_EQ(readingNote(plain), QStringLiteral("已按兼容格式读取"));
}

TEST(CompatibleFullYear, BothFormsOfOneDrawAreOneDrawAndAWrongYearKeepsItsLine)
{
    const DrawFileReading reading =
        readDrawFile(QStringLiteral("期号,开奖日期,开奖号码\n"
                                    "2026139,2026-12-05,03 13 17 29 32 + 04 05\n"
                                    "\n"
                                    "26139,2026-12-05,03 13 17 29 32 + 04 05\n"
                                    "2026139,2026-12-05,03 13 17 29 33 + 04 05\n"
                                    "2025138,2026-12-03,01 02 03 04 05 + 01 02\n"
                                    "2026137,2026-12-01,01 02 03 04 06 + 01 02\n"),
                     QStringLiteral("h.csv"));
    // The header is row 1 and the blank line has no number, so the five data rows are rows 2 to 6.
    EXPECT_EQ(reading.result.totalRows, 5);
    // Issues are compared after conversion: rows 3 and 4 both read as 26139, the issue of row 2.
    // Row 3 has the same numbers and is only counted; row 4 has 33 in place of 32 and is an error
    // too.
    EXPECT_EQ(reading.result.duplicateRows, 2);
    ASSERT_EQ(reading.result.draws.size(), 2);
    EXPECT_EQ(reading.result.draws.at(0).issue, QStringLiteral("26139"));
    // Row 6 is still read after the refused row 5.
    EXPECT_EQ(reading.result.draws.at(1).issue, QStringLiteral("26137"));
    // The conflict is named by the five digits as read, the wrong year by the seven digits as
    // written.
    EXPECT_EQ(
        reading.result.errors,
        QStringList({QStringLiteral("第 4 行：期号 26139 重复且内容不一致"),
                     QStringLiteral("Row 5: 7 位期号 2025138 与开奖日期的年份 2026 不一致")}));
}

// The template's reader reads them as the compatible one does, once the row has passed the draw
// rules; six digits stand as written.
TEST(TemplateFullYear, SevenDigitsOfTheDatesYearAreReadAsFiveAndOthersRefused)
{
    // The data rows are rows 2 to 9. Row 8 repeats row 3 in its five-digit form, and row 9 has a
    // matching year but a back number of 40.
    const DrawFileReading reading =
        readDrawFile(QString::fromUtf8(kTemplateHeader) +
                         QStringLiteral("26140,2026-12-08,1,2,3,4,5,1,2\n"
                                        "2026139,2026-12-05,3,13,17,29,32,4,5\n"
                                        "2025139,2026-12-04,3,13,17,29,33,4,5\n"
                                        "1999001,1999-01-02,3,13,17,29,34,4,5\n"
                                        "2026138,2026-12-03,2,9,14,20,33,1,10\n"
                                        "202613,2026-12-01,2,9,14,20,34,1,10\n"
                                        "26139,2026-12-05,3,13,17,29,32,4,5\n"
                                        "2026137,2026-12-01,2,9,14,20,34,1,40\n"),
                     QStringLiteral("h.csv"));
    ASSERT_EQ(reading.reading, CsvReading::Template);
    QStringList issues;
    for (const Draw &draw : reading.result.draws)
        issues.append(draw.issue);
    // 202613 stays at six digits, though it could be taken for the start of a full-year issue.
    EXPECT_EQ(issues, QStringList({"26140", "26139", "26138", "202613"}));
    // Row 8 equals row 3 once that one is converted, so it is counted and gives no error.
    EXPECT_EQ(reading.result.duplicateRows, 1);
    // Row 9 fails the draw rules before its issue is converted, so its error names 2026137 in
    // full.
    EXPECT_EQ(
        reading.result.errors,
        QStringList({QStringLiteral("Row 4: 7 位期号 2025139 与开奖日期的年份 2026 不一致"),
                     QStringLiteral("Row 5: 7 位期号 1999001 无法转为 5 位：只有 2000 至 2099 "
                                    "年的期号可以转换"),
                     QStringLiteral("Row 9: 2026137 后区号码超出 01?12")}));
    // Only 2026139 and 2026138: the refused rows 4, 5 and 9 have seven digits too, but do not
    // count.
    EXPECT_EQ(reading.fullYearIssues.rows, 2);
    // The words about the compatible format are absent, as the template's reader took the file.
    EXPECT_EQ(readingNote(reading),
              QStringLiteral("7 位期号已按年份转为 5 位，如 2026139 → 26139"));

    const DrawFileReading plain = readDrawFile(
        QString::fromUtf8(kTemplateHeader) + QStringLiteral("26139,2026-12-05,3,13,17,29,32,4,5"));
    EXPECT_EQ(plain.fullYearIssues.rows, 0);
    // The template's reader with nothing converted leaves nothing to say, so the note is empty.
    EXPECT_EQ(readingNote(plain), QString());
}

} // namespace
