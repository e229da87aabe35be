/*
 * Feeds small draw files as text to readDrawFile and checks what comes back: which reader took the
 * file, the draws, the counts and the exact error messages. Accepted layouts, rejected rows and
 * numbers given twice run as tables of cases built around one draw, k26139. The other tests cover
 * row counting, date spellings and the hand-over between two readers: the template's reader goes
 * first, and the compatible one is used when that finds no header.
 */
#include "core/csv/CompatibleDrawCsv.h"
#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

namespace {

// The numbers ascend here, while one shape case writes them as 32 29 17 13 03 and 05 04, so
// comparing with this constant also checks that the written order does not matter. The last member
// matches the file name the tests pass in.
const Draw k26139 {QStringLiteral("26139"),
                   QStringLiteral("2026-12-05"),
                   {3, 13, 17, 29, 32},
                   {4, 5},
                   QStringLiteral("h.csv")};

struct ShapeCase
{
    // Becomes part of the test's name, so it must be unique in its table and made of letters and
    // digits.
    const char *name;
    const char *text;
};

// The empty fixture ties ShapeCase to a suite name; TEST_P and the instantiation below must use
// the same name for the cases to run.
class CompatibleShapeTest : public ::testing::TestWithParam<ShapeCase>
{
};

// Every file below holds the one draw 26139 of 2026-12-05: 03 13 17 29 32 + 04 05.
TEST_P(CompatibleShapeTest, ReadsTheDraw)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const DrawFileReading reading = readDrawFile(text, QStringLiteral("h.csv"));
    EXPECT_EQ(reading.reading, CsvReading::Compatible);
    EXPECT_EQ(reading.result.errors, QStringList());
    // first() on an empty list is undefined, so the test has to stop here unless there is one
    // draw.
    ASSERT_EQ(reading.result.draws.size(), 1);
    EXPECT_EQ(reading.result.draws.first(), k26139);
    // The header and blank lines are not counted: the case with blank lines around its one data
    // row expects 1 too.
    EXPECT_EQ(reading.result.totalRows, 1);
    EXPECT_EQ(reading.result.duplicateRows, 0);
}

// The second case needs its quotes because the cells hold commas: unquoted, 03,13,17,29,32 would
// be five cells. Dates such as 2026/12/5, 20261205 and 2026年12月5日 must all end as 2026-12-05. A
// cell of seven numbers may lack the plus; it is then split by position, the first five to the
// front and the last two to the back.
INSTANTIATE_TEST_SUITE_P(
    Files, CompatibleShapeTest,
    ::testing::Values(
        ShapeCase {"AreaCells",
                   "期号,开奖日期,前区号码,后区号码\n26139,2026-12-05,03 13 17 29 32,04 05"},
        ShapeCase {"RedAndBlueWithExtraColumns",
                   "期号,开奖日期,红球,蓝球,销售额,奖池\r\n"
                   "26139,2026/12/5,\"03,13,17,29,32\",\"04,05\",300000000,800000000\r\n"},
        ShapeCase {"EnglishAreasCompactDateUnsorted",
                   "Issue, Date ,Front,Back,sales\n26139,20261205,32 29 17 13 03,05 04,1"},
        ShapeCase {
            "FrontAndBackCellsSeparatedByCommasOfOtherKinds",
            "issue,draw_date,front_numbers,back_numbers\n26139,2026-12-05,03，13、17|29/32,04;05"},
        ShapeCase {"AllNumbersWithAPlus",
                   "期号,日期,开奖号码\n26139,2026年12月5日,03 13 17 29 32 + 04 05"},
        ShapeCase {"AllNumbersWithoutMarkWeekdayAndIssueWords",
                   "期号,开奖日期,开奖号码\n第26139期,2026-12-05(六),03 13 17 29 32 04 05"},
        ShapeCase {"OneColumnPerBallWithATimeOfDay",
                   "期号,开奖时间,红球1,红球2,红球3,红球4,红球5,蓝球1,蓝球2\n"
                   "26139,2026-12-05 21:25:00,3,13,17,29,32,4,5"},
        ShapeCase {"RedAndBlueBallColumnsWithSpaces",
                   "lotteryDrawNum,lotteryDrawTime,Red 1,Red 2,Red 3,Red 4,Red 5,Blue 1,Blue 2\n"
                   "26139,2026-12-05T20:30:00,03,13,17,29,32,04,05"},
        ShapeCase {"FrontBallsWithABackArea", "issue,date,front1,front2,front3,front4,front5,back\n"
                                              "26139,2026.12.5,3,13,17,29,32,4 5"},
        ShapeCase {"RedAndBlueAreaWordsAndNamesWithoutUnderscores",
                   "期数,draw_time,红区号码,蓝区号码,drawresult\n"
                   "26139,2026-12-05,03 13 17 29 32,04 05,03 13 17 29 32 04 05"},
        ShapeCase {"BlankLinesAndAByteOrderMark", "\xEF\xBB\xBF期号,开奖日期,前区,后区\n\n  "
                                                  "\n26139,2026-12-05,03 13 17 29 32,04 05\n\n"}),
    [](const ::testing::TestParamInfo<ShapeCase> &info) { return std::string(info.param.name); });

TEST(CompatibleReader, ReadsTheNumbersItIsGiven)
{
    const DrawFileReading reading = readDrawFile(
        QStringLiteral("期号,开奖日期,前区号码,后区号码\n26139,2026-12-05,03 15 19 27 34,04 05"),
        QStringLiteral("h.csv"));
    ASSERT_EQ(reading.result.draws.size(), 1);
    EXPECT_EQ(reading.result.draws.first().front, QList<int>({3, 15, 19, 27, 34}));
}

struct RowCase
{
    const char *name;
    // Goes under a fixed header, so it is the second row of the file and its message begins with
    // "Row 2".
    const char *row;
    const char *error;
};

class CompatibleRowTest : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(CompatibleRowTest, GivesTheRowRulesMessage)
{
    const QString text =
        QStringLiteral("期号,开奖日期,前区号码,后区号码\n") + QString::fromUtf8(GetParam().row);
    const DrawFileReading reading = readDrawFile(text, QStringLiteral("h.csv"));
    EXPECT_EQ(reading.reading, CsvReading::Compatible);
    EXPECT_TRUE(reading.result.draws.isEmpty());
    // Comparing the whole list means that a bad row may not add a second message.
    EXPECT_EQ(reading.result.errors, QStringList {QString::fromUtf8(GetParam().error)});
}

// Limits are tried one step outside: front 36 against 35, back 13 against 12, a four-digit issue
// against a minimum of five. 03 03 17 29 32 has five entries but four different numbers, so it
// fails the count. 20261305 has an accepted form with month 13 and gets the invalid-date message,
// while 2026-12 lacks a day and gets the format message.
INSTANTIATE_TEST_SUITE_P(
    Rows, CompatibleRowTest,
    ::testing::Values(
        RowCase {"FourFrontNumbers", "26139,2026-12-05,03 13 17 29,04 05",
                 "Row 2: 26139 前区必须为5个不重复码"},
        RowCase {"SixFrontNumbers", "26139,2026-12-05,03 13 17 29 32 33,04 05",
                 "Row 2: 26139 前区必须为5个不重复码"},
        RowCase {"RepeatedFrontNumber", "26139,2026-12-05,03 03 17 29 32,04 05",
                 "Row 2: 26139 前区必须为5个不重复码"},
        RowCase {"FrontOutOfRange", "26139,2026-12-05,03 13 17 29 36,04 05",
                 "Row 2: 26139 前区号码超出 01?35"},
        RowCase {"BackOutOfRange", "26139,2026-12-05,03 13 17 29 32,04 13",
                 "Row 2: 26139 后区号码超出 01?12"},
        RowCase {"EmptyBack", "26139,2026-12-05,03 13 17 29 32,",
                 "Row 2: 26139 后区必须为2个不重复码"},
        RowCase {"NotANumber", "26139,2026-12-05,03 1a 17 29 32,04 05", "Row 2: ??2不是整整"},
        RowCase {"BadDate", "26139,2026-12,03 13 17 29 32,04 05",
                 "Row 2: 开奖日期必须为 YYYY-MM-DD"},
        RowCase {"ImpossibleDate", "26139,20261305,03 13 17 29 32,04 05", "Row 2: 开奖日期无效"},
        RowCase {"BadIssue", "2613,2026-12-05,03 13 17 29 32,04 05", "Row 2: 期号应为5至7位数字"},
        // After the date only a weekday and a time of day may follow.
        RowCase {"WordsAfterTheDate", "26139,2026-12-07 this is not a date,03 13 17 29 32,04 05",
                 "Row 2: 开奖日期必须为 YYYY-MM-DD"},
        RowCase {"JunkAfterT", "26139,2026-12-07Tgarbage,03 13 17 29 32,04 05",
                 "Row 2: 开奖日期必须为 YYYY-MM-DD"},
        RowCase {"DayMarksAllAround", "26139,日2026日-日12-07日,03 13 17 29 32,04 05",
                 "Row 2: 开奖日期必须为 YYYY-MM-DD"},
        RowCase {"JunkAfterAWeekday", "26139,2026-12-09（三）junk,03 13 17 29 32,04 05",
                 "Row 2: 开奖日期必须为 YYYY-MM-DD"},
        RowCase {"DayMarkWithoutYearAndMonthMarks", "26139,2026-12-05日,03 13 17 29 32,04 05",
                 "Row 2: 开奖日期必须为 YYYY-MM-DD"},
        RowCase {"HourOutOfRange", "26139,2026-12-05 24:00,03 13 17 29 32,04 05",
                 "Row 2: 开奖日期必须为 YYYY-MM-DD"},
        RowCase {"TwoTimesOfDay", "26139,2026-12-05 21:25 21:30,03 13 17 29 32,04 05",
                 "Row 2: 开奖日期必须为 YYYY-MM-DD"},
        RowCase {"NoDayInTheBrackets", "26139,2026-12-05 (周),03 13 17 29 32,04 05",
                 "Row 2: 开奖日期必须为 YYYY-MM-DD"}),
    [](const ::testing::TestParamInfo<RowCase> &info) { return std::string(info.param.name); });

TEST(CompatibleReader, ReadsTheDateBeforeAWeekdayOrATimeOfDay)
{
    // The date is taken as written, with no time zone applied: 20:30 UTC on the 5th is already
    // 04:30 on the 6th at +08:00, yet the cell ending in Z must give 2026-12-05. A weekday may
    // stand before or after the time, bare or in brackets.
    for (const char *cell :
         {"2026-12-05 21:25", "2026-12-05 9:05:00", "2026-12-05T20:30:00Z",
          "2026-12-05T20:30:00.5+08:00", "2026-12-05(六)", "2026-12-05 （星期六）",
          "2026年12月5日 星期六", "2026年12月5日星期六 21:25", "20261205 Sat",
          "2026/12/5 (Saturday) 21:25", "2026-12-05 21:25 周六", "2026-12-05\u3000礼拜六"}) {
        const DrawFileReading reading =
            readDrawFile(QStringLiteral("期号,开奖日期,前区号码,后区号码\n26139,") +
                             QString::fromUtf8(cell) + QStringLiteral(",03 13 17 29 32,04 05"),
                         QStringLiteral("h.csv"));
        EXPECT_EQ(reading.result.errors, QStringList()) << cell;
        ASSERT_EQ(reading.result.draws.size(), 1) << cell;
        EXPECT_EQ(reading.result.draws.first().date, QStringLiteral("2026-12-05")) << cell;
    }
}

struct AgreementCase
{
    const char *name;
    // Follows the issue and date columns, so it begins without a comma and needs as many columns
    // as numbers has cells.
    const char *header; // the columns of the numbers
    const char *numbers; // their cells
    // A null pointer, not an empty text, selects the branch that expects success.
    const char *error; // nothing: the draw 26139 is read
};

class CompatibleAgreementTest : public ::testing::TestWithParam<AgreementCase>
{
};

// A file that gives the numbers twice, in the areas' cells and in one cell of all seven.
TEST_P(CompatibleAgreementTest, BothCellsMustGiveTheSameNumbers)
{
    const AgreementCase &c = GetParam();
    const DrawFileReading reading =
        readDrawFile(QStringLiteral("期号,开奖日期,") + QString::fromUtf8(c.header) +
                         QStringLiteral("\n26139,2026-12-05,") + QString::fromUtf8(c.numbers),
                     QStringLiteral("h.csv"));
    EXPECT_EQ(reading.reading, CsvReading::Compatible);
    if (c.error) {
        EXPECT_TRUE(reading.result.draws.isEmpty());
        EXPECT_EQ(reading.result.errors, QStringList {QString::fromUtf8(c.error)});
    } else {
        EXPECT_EQ(reading.result.errors, QStringList());
        ASSERT_EQ(reading.result.draws.size(), 1);
        EXPECT_EQ(reading.result.draws.first(), k26139);
    }
}

// In AreasSplitElsewhere the seven values are the same, but by position the front is 03 13 17 29
// 04 and the back 32 05; comparing all seven as one set would miss this. In BallColumnsDiffer the
// last cell is a possible draw by itself, and the row is refused rather than one version
// preferred. A blank cell claims nothing and is passed over.
INSTANTIATE_TEST_SUITE_P(
    Rows, CompatibleAgreementTest,
    ::testing::Values(AgreementCase {"Same", "前区号码,后区号码,开奖号码",
                                     "03 13 17 29 32,04 05,03 13 17 29 32 04 05", nullptr},
                      AgreementCase {"SameInAnotherOrder", "前区号码,后区号码,开奖号码",
                                     "03 13 17 29 32,04 05,32 29 17 13 03 + 05 04", nullptr},
                      AgreementCase {"BlankCellOfAllNumbers", "前区号码,后区号码,开奖号码",
                                     "03 13 17 29 32,04 05,", nullptr},
                      AgreementCase {"OneFrontNumberDiffers", "前区号码,后区号码,开奖号码",
                                     "03 13 17 29 32,04 05,03 13 17 29 33 04 05",
                                     "Row 2: 26139 开奖号码与前区、后区号码不一致"},
                      AgreementCase {"AreasSplitElsewhere", "前区号码,后区号码,开奖号码",
                                     "03 13 17 29 32,04 05,03 13 17 29 04 32 05",
                                     "Row 2: 26139 开奖号码与前区、后区号码不一致"},
                      AgreementCase {"BallColumnsDiffer",
                                     "红球1,红球2,红球3,红球4,红球5,蓝球1,蓝球2,开奖号码",
                                     "3,13,17,29,32,4,5,01 02 03 04 05 + 06 07",
                                     "Row 2: 26139 开奖号码与前区、后区号码不一致"}),
    [](const ::testing::TestParamInfo<AgreementCase> &info) {
        return std::string(info.param.name);
    });

TEST(CompatibleReader, CountsRowsAndDuplicatesAsTheTemplatesReaderDoes)
{
    // Rows are numbered with the header as 1 and the blank line left out, so the seventh line of
    // this text is reported as row 6.
    const DrawFileReading reading =
        readDrawFile(QStringLiteral("期号,开奖日期,前区号码,后区号码\n"
                                    "26139,2026-12-05,03 13 17 29 32,04 05\n"
                                    "\n"
                                    "26139,2026-12-05,03 13 17 29 32,04 05\n"
                                    "26139,2026-12-05,03 13 17 29 33,04 05\n"
                                    "26138,2026-12-03,01 02 03 04 05,01 02\n"
                                    "26137,bad,01 02 03 04 05,01 02\n"),
                     QStringLiteral("h.csv"));
    // Counts the non-blank data rows whatever becomes of them: the first draw, its copy, its
    // conflicting copy, 26138 and the row with the bad date.
    EXPECT_EQ(reading.result.totalRows, 5);
    // Both repeats of 26139 count, the identical one and the one with 33 in the front; just the
    // latter also gives an error.
    EXPECT_EQ(reading.result.duplicateRows, 2);
    ASSERT_EQ(reading.result.draws.size(), 2);
    EXPECT_EQ(reading.result.draws.at(1).issue, QStringLiteral("26138"));
    EXPECT_EQ(reading.result.errors,
              QStringList({QStringLiteral("第 4 行：期号 26139 重复且内容不一致"),
                           QStringLiteral("Row 6: 开奖日期必须为 YYYY-MM-DD")}));
}

TEST(CompatibleReader, IsTriedOnlyWhenTheTemplatesReaderFindsNoHeader)
{
    // The template's own shape: its reader's result, even with row errors.
    const QString templateText =
        QStringLiteral("issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                       "26139,2026-12-05,3,13,17,29,32,4,5\n26140,x,1,2,3,4,5,1,2");
    // The second data row has x as its date and gives one error, but the header was found, so the
    // other reader is not tried and the good row is kept.
    const DrawFileReading template_ = readDrawFile(templateText, QStringLiteral("h.csv"));
    EXPECT_EQ(template_.reading, CsvReading::Template);
    EXPECT_EQ(template_.result.errors.size(), 1);
    EXPECT_EQ(template_.result.draws.size(), 1);

    // A header that neither reader knows: the template's reader's message stands.
    const QString unknown = QStringLiteral("期号,日期,销售额\n26139,2026-12-05,1");
    const DrawFileReading neither = readDrawFile(unknown, QStringLiteral("h.csv"));
    EXPECT_EQ(neither.reading, CsvReading::Template);
    EXPECT_EQ(neither.result.errors,
              QStringList {QStringLiteral("缺少必要表头?front1, front2, front3, front4, front5, "
                                          "back1, back2")});
    // A false result means that no header was recognised, which is different from a result that
    // carries row errors.
    EXPECT_FALSE(parseCompatibleDrawCsv(unknown));

    // An empty file: "文件为空" from the template's reader.
    EXPECT_EQ(readDrawFile(QStringLiteral("\n \n")).result.errors,
              QStringList {QStringLiteral("文件为空")});
    EXPECT_FALSE(parseCompatibleDrawCsv(QString()));
    // A file without a header: neither reader takes its first row as one.
    EXPECT_EQ(readDrawFile(QStringLiteral("26139,2026-12-05,03 13 17 29 32,04 05")).reading,
              CsvReading::Template);
}

TEST(CompatibleReader, ShortRowsReadMissingCellsAsEmpty)
{
    // The row has two cells for four columns, so both areas are empty, but one message appears:
    // the front is checked first and its failure ends the row.
    const DrawFileReading reading =
        readDrawFile(QStringLiteral("期号,开奖日期,前区号码,后区号码\n26139,2026-12-05"));
    EXPECT_EQ(reading.result.errors,
              QStringList {QStringLiteral("Row 2: 26139 前区必须为5个不重复码")});
}

} // namespace
