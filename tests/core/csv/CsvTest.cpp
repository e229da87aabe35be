/*
 * Pins down how CSV text and raw file bytes become draws. A table of cases sends each text through
 * parseDrawCsv and compares the draws, the errors and both counters, then asks readTemplateCsv for
 * its headerMissing flag on the same text. The other tests cover header normalisation, the default
 * source label, the variant that throws, and the decoding of user files, where decoded UTF-16 text
 * also goes on to the parser. They share only constants and helpers, so they can run in any order.
 */
#include "core/csv/DrawCsv.h"

#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

namespace {

// Ends with its own line break, so a test can append a data row directly; that row is then row 2.
const char *const kHeader = "issue,date,front1,front2,front3,front4,front5,back1,back2\n";

// "issue date f1 f2 f3 f4 f5 + b1 b2", to keep the case table readable.
QString describe(const Draw &draw)
{
    QStringList parts {draw.issue, draw.date};
    for (int n : draw.front)
        parts.append(QString::number(n));
    parts.append(QStringLiteral("+"));
    for (int n : draw.back)
        parts.append(QString::number(n));
    return parts.join(u' ');
}

// The table fills the members by position. A new member belongs at the end with a default value,
// as headerMissing has, or the existing entries would shift.
struct CsvCase
{
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores, as GoogleTest demands.
    const char *name;
    // Columns are found by header name, not by position. The case with other spellings has back 2
    // as its second column and a foreign column at each end, and its row n,5,26139,... still reads
    // as 3 13 17 29 32 + 4 5.
    const char *text;
    // The accepted draws in describe's form, after normalising: the numbers 35,1,8,16,24 and 11,3
    // come back as 1 8 16 24 35 + 3 11, and the date 2026/12/5 as 2026-12-05.
    QStringList draws;
    // Exact texts, in row order. The header is row 1 and blank lines get no number, so a first
    // data line after two blank ones is still row 2. A row with several faults gives one text: the
    // row of bare commas is reported for its date alone.
    QStringList errors;
    // Data lines that are not blank, refused ones included. They are counted even when a column is
    // missing: 1,2 and 3,4 below a header without back2 make 2. A text with no header loses its
    // first line to that role, so its two lines make 1.
    int totalRows;
    // Rows whose issue an accepted earlier row already has; the first row is kept. Numbers are
    // compared after sorting, so 32,29,17,13,3 with 5,4 equals 3,13,17,29,32 with 4,5 and adds no
    // error, while a differing row counts here and adds one. A refused row does not claim its
    // issue, and issues compare as text, so 026139 and 26139 are two draws.
    int duplicateRows;
    // Said apart from the error text, so that the file reader can try its other reader.
    bool headerMissing = false;
};

class CsvReadTest : public ::testing::TestWithParam<CsvCase>
{
};

TEST_P(CsvReadTest, ReadsDrawsErrorsAndCounts)
{
    const CsvCase &c = GetParam();
    const CsvParseResult result = parseDrawCsv(QString::fromUtf8(c.text), QStringLiteral("f.csv"));
    QStringList draws;
    for (const Draw &draw : result.draws) {
        draws.append(describe(draw));
        // describe leaves the source out, so the label handed to the parser is checked here for
        // each draw.
        EXPECT_EQ(draw.source, QStringLiteral("f.csv"));
    }
    EXPECT_EQ(draws, c.draws);
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.totalRows, c.totalRows);
    EXPECT_EQ(result.duplicateRows, c.duplicateRows);
    // An empty text is an error but not a missing header, so the flag stays false for it and only
    // the cases that lack a column set it.
    EXPECT_EQ(readTemplateCsv(QString::fromUtf8(c.text)).headerMissing, c.headerMissing);
}

// In the quotes case a doubled quote inside a quoted cell stands for one, so the issue is 26138
// plus a quote mark and fails the digit rule. An unclosed quote swallows the commas up to the end
// of the text, which leaves the date empty. In the carriage-return case header and row form one
// line: its ninth cell is back2, the carriage return and 26139 together, so back2 is not found and
// no data row is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReadTest,
    ::testing::Values(
        CsvCase {"Empty", "", {}, {"文件为空"}, 0, 0},
        CsvCase {"BlankLinesOnly", " \n\t\r\n\xe3\x80\x80\n", {}, {"文件为空"}, 0, 0},
        CsvCase {"ChineseAliases",
                 "期号,开奖日期,前区1,前区2,前区3,前区4,前区5,后区1,后区2\n"
                 "26139,2026-12-05,3,13,17,29,32,4,5\n",
                 {"26139 2026-12-05 3 13 17 29 32 + 4 5"},
                 {},
                 1,
                 0},
        CsvCase {"OtherSpellingsOrderAndExtraColumns",
                 "\xef\xbb\xbf"
                 "Note, 后 2 ,ISSUE,Draw_Date, front 1 ,FRONT2,前3,前区 4,front5,back1,x\r\n"
                 "n,5,26139,2026-12-05,3,13,17,29,32,4,y\r\n",
                 {"26139 2026-12-05 3 13 17 29 32 + 4 5"},
                 {},
                 1,
                 0},
        CsvCase {"MissingBack2",
                 "issue,date,front1,front2,front3,front4,front5,back1\n1,2\n\n3,4\n",
                 {},
                 {"缺少必要表头?back2"},
                 2,
                 0,
                 true},
        CsvCase {"NoHeader",
                 "26139,2026-12-05,3,13,17,29,32,4,5\n26138,2026-12-02,1,2,3,4,5,1,2\n",
                 {},
                 {"缺少必要表头?issue, date, front1, front2, front3, front4, front5, back1, back2"},
                 1,
                 0,
                 true},
        CsvCase {"BlankLinesAreNotCounted",
                 "issue,date,front1,front2,front3,front4,front5,back1,back2\n\n   \n"
                 "26139,2026-12-05,3,13,17,29,36,4,5\n",
                 {},
                 {"Row 2: 26139 前区号码超出 01?35"},
                 1,
                 0},
        CsvCase {"NormalisesAndSorts",
                 "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                 "26139,2026/12/5,35,1,8,16,24,11,3\n",
                 {"26139 2026-12-05 1 8 16 24 35 + 3 11"},
                 {},
                 1,
                 0},
        CsvCase {"NumberCells",
                 "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                 "26139,2026-12-05, 05 ,13,17,29,32,4,5\n"
                 "26138,2026-12-02,5.0,13,17,29,32,4,5\n"
                 "26137,2026-11-30,1,13,17,29,32,04,x\n"
                 "26136,2026-11-28\n",
                 {"26139 2026-12-05 5 13 17 29 32 + 4 5"},
                 {"Row 3: ??1不是整整", "Row 4: ??2不是整整", "Row 5: ??1不是整整"},
                 4,
                 0},
        CsvCase {"Quotes",
                 "note,issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                 "\"a,b\",26139,\"2026-12-05\",3,13,17,29,32,4,5\n"
                 "x,\"26138\"\"\",2026-12-02,3,13,17,29,32,4,5\n"
                 "\"open,26137,2026-11-30,3,13,17,29,32,4,5\n",
                 {"26139 2026-12-05 3 13 17 29 32 + 4 5"},
                 {"Row 3: 期号应为5至7位数字", "Row 4: 开奖日期必须为 YYYY-MM-DD"},
                 3,
                 0},
        CsvCase {"EqualDuplicate",
                 "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                 "26139,2026-12-05,3,13,17,29,32,4,5\n26139,2026-12-05,32,29,17,13,3,5,4\n",
                 {"26139 2026-12-05 3 13 17 29 32 + 4 5"},
                 {},
                 2,
                 1},
        CsvCase {"DifferingDuplicate",
                 "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                 "26139,2026-12-05,3,13,17,29,32,4,5\n\n26139,2026-12-05,1,13,17,29,32,4,5\n",
                 {"26139 2026-12-05 3 13 17 29 32 + 4 5"},
                 {"第 3 行：期号 26139 重复且内容不一致"},
                 2,
                 1},
        CsvCase {"OnlyAcceptedRowsCountAsEarlier",
                 "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                 "26139,2026-12-05,3,13,17,29,99,4,5\n26139,2026-12-05,3,13,17,29,32,4,5\n",
                 {"26139 2026-12-05 3 13 17 29 32 + 4 5"},
                 {"Row 2: 26139 前区号码超出 01?35"},
                 2,
                 0},
        CsvCase {"CommasOnly",
                 "issue,date,front1,front2,front3,front4,front5,back1,back2\n,,,,,,,,\n",
                 {},
                 {"Row 2: 开奖日期必须为 YYYY-MM-DD"},
                 1,
                 0},
        CsvCase {"LeadingZeroIssueIsAnotherDraw",
                 "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                 "026139,2026-12-05,3,13,17,29,32,4,5\n26139,2026-12-05,3,13,17,29,32,4,5\n",
                 {"026139 2026-12-05 3 13 17 29 32 + 4 5", "26139 2026-12-05 3 13 17 29 32 + 4 5"},
                 {},
                 2,
                 0},
        CsvCase {"LoneCarriageReturnDoesNotEndALine",
                 "issue,date,front1,front2,front3,front4,front5,back1,back2\r"
                 "26139,2026-12-05,3,13,17,29,32,4,5\n",
                 {},
                 {"缺少必要表头?back2"},
                 0,
                 0,
                 true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvHeader, NormalisesCaseSpacesAndByteOrderMark)
{
    // The byte-order mark is not white space to Qt, so trimming alone would stop at it and keep
    // the space behind it.
    EXPECT_EQ(normalizeHeader(QStringLiteral("\uFEFF ISSUE ")), QStringLiteral("issue"));
    EXPECT_EQ(normalizeHeader(QStringLiteral(" Front 1\u3000")), QStringLiteral("front1"));
    EXPECT_EQ(normalizeHeader(QStringLiteral("前区 1")), QStringLiteral("前区1"));
    // Spaces inside the name go as well, the no-break space included, but the underscore stays.
    EXPECT_EQ(normalizeHeader(QStringLiteral("Draw_\u00A0Date")), QStringLiteral("draw_date"));
}

TEST(CsvRead, DefaultSourceLabel)
{
    // No line break ends the row, so this also shows that an unfinished last line is read.
    const QString text =
        QString::fromUtf8(kHeader) + QStringLiteral("26139,2026-12-05,3,13,17,29,32,4,5");
    const CsvParseResult result = parseDrawCsv(text);
    // Fatal on purpose: first() must not be called on an empty list.
    ASSERT_EQ(result.draws.size(), 1);
    EXPECT_EQ(result.draws.first().source, QStringLiteral("CSV??"));
}

TEST(CsvRead, StrictReadingRaisesTheFirstError)
{
    const QString good =
        QString::fromUtf8(kHeader) + QStringLiteral("26139,2026-12-05,3,13,17,29,32,4,5\n");
    EXPECT_EQ(parseDrawCsvOrThrow(good).size(), 1);
    EXPECT_EQ(parseDrawCsvOrThrow(good).first().source, QStringLiteral("CSV??"));
    // Rows 3 and 4 both fail, and only row 3 is raised; the good row before them is not returned.
    // The row 1,2 has too short an issue as well as a bad date, and the date is what gets
    // reported.
    EXPECT_EQ(thrownMessage([&] { parseDrawCsvOrThrow(good + QStringLiteral("1,2\n26139,x\n")); }),
              QStringLiteral("Row 3: 开奖日期必须为 YYYY-MM-DD"));
}

TEST(UserFileDecoding, Utf8WithOrWithoutByteOrderMark)
{
    EXPECT_EQ(decodeUserFileBytes(QByteArray("\xef\xbb\xbf期号,x")), QStringLiteral("期号,x"));
    EXPECT_EQ(decodeUserFileBytes(QByteArray("期号,x")), QStringLiteral("期号,x"));
    // Qt compares a null and an empty string as equal, so this does not tell the two apart.
    EXPECT_EQ(decodeUserFileBytes(QByteArray()), QString());
}

// Notepad's "Unicode" and Excel's "Unicode text" files: UTF-16 with a byte-order mark, which no
// UTF-8 or GB18030 file begins with.
TEST(UserFileDecoding, Utf16ByItsByteOrderMark)
{
    const QString text =
        QStringLiteral("期号,开奖日期,前区1,前区2,前区3,前区4,前区5,后区1,后区2\r\n") +
        QStringLiteral("26139,2026-12-05,3,13,17,29,32,4,5\r\n");
    QByteArray little("\xff\xfe");
    QByteArray big("\xfe\xff");
    // Writes each 16-bit unit in both byte orders: 期 is U+671F, so little gets 1F 67 and big gets
    // 67 1F.
    for (const QChar c : text) {
        little.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        big.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    for (const QByteArray &bytes : {little, big}) {
        EXPECT_EQ(decodeUserFileBytes(bytes), text);
        const CsvParseResult read = parseDrawCsv(decodeUserFileBytes(bytes));
        EXPECT_TRUE(read.errors.isEmpty()) << read.errors.value(0).toStdString();
        EXPECT_EQ(read.draws.size(), 1);
    }
    // Cut short inside a character, the rest is still read.
    EXPECT_EQ(decodeUserFileBytes(little.chopped(1)), text.chopped(1) + QChar(0xFFFD));
}

TEST(UserFileDecoding, FallsBackToGb18030)
{
    // "期号,开奖日期" in GB18030, then a byte that GB18030 cannot decode either.
    const QByteArray gb = QByteArray::fromHex("c6dabac52cbfaabdb1c8d5c6da");
    // C6 opens a two-byte sequence in UTF-8, but DA is no continuation byte (80 to BF), so the
    // bytes fail as UTF-8 and are read as GB18030.
    EXPECT_EQ(decodeUserFileBytes(gb), QStringLiteral("期号,开奖日期"));
    // GB18030 is the last resort: a byte it cannot read becomes U+FFFD and the text before it is
    // kept.
    EXPECT_EQ(decodeUserFileBytes(gb + "\xff"), QStringLiteral("期号,开奖日期\uFFFD"));
}

TEST(UserFileDecoding, AnIncompleteUtf8SequenceAtTheEndIsInvalid)
{
    // C6 DA is "期" in GB18030 and no valid UTF-8.
    EXPECT_EQ(decodeUserFileBytes(QByteArray::fromHex("c6da")), QStringLiteral("期"));
}

} // namespace
