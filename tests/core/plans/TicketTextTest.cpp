/*
 * Runs pasted text through readTicketText and compares what comes back: the tickets, the errors
 * with their line numbers, the number of bets and the compound flag. Tables of cases feed the
 * parameterized tests, one for accepted spellings, one for leading ticket numbers and one for
 * faulty lines. The remaining tests take up behaviour that spans lines, such as limits, counting
 * and compound expansion, and lines that can be read in two ways. The last two go on from the
 * parsed result: tickets written out by ticketsText must read back equal, and pastedPlan must turn
 * the result into a plan or throw a UserError.
 */
#include "core/plans/TicketText.h"

#include "core/UserError.h"
#include "tests/core/rules/RulesTestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

namespace {

// Has numbers below ten in both areas, so "01" and "1" must both lead to the same ticket.
const Ticket kTicket {{1, 5, 12, 23, 30}, {3, 9}};

struct ReadCase
{
    const char *text;
    // In line order, one for each line that is not blank; an empty list means the text gives no
    // tickets and no error either.
    QList<Ticket> tickets;
};

class ReadsTheForms : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadsTheForms, AsTheSameTicket)
{
    const TicketText read = readTicketText(QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(read.errors.isEmpty()) << errorLineText(read.errors.value(0)).toStdString();
    EXPECT_EQ(read.tickets, GetParam().tickets);
    // Each line here is a single bet, so the two-line case counts 2 and the empty text 0.
    EXPECT_EQ(read.betCount, GetParam().tickets.size());
    // Several lines do not make a text compound; a line with more numbers than one ticket holds
    // does.
    EXPECT_FALSE(read.compound);
}

// In the case with mixed line ends, "\r\n", a lone "\r" and "\n" each end a line, and the line
// holding just an ordinary and a full-width space counts as blank.
INSTANTIATE_TEST_SUITE_P(
    TicketText, ReadsTheForms,
    ::testing::Values(ReadCase {"01 05 12 23 30 + 03 09", {kTicket}},
                      ReadCase {"01,05,12,23,30|03,09", {kTicket}},
                      ReadCase {"1 5 12 23 30 - 3 9", {kTicket}},
                      ReadCase {"前区 01 05 12 23 30 后区 03 09", {kTicket}},
                      ReadCase {"前区：01 05 12 23 30 ＋ 后区：03 09", {kTicket}},
                      // Full-width digits, comma, bar, plus and space.
                      ReadCase {"０１，０５，１２，２３，３０｜０３，０９", {kTicket}},
                      ReadCase {"01　05　12　23　30　＋　03　09", {kTicket}},
                      ReadCase {"01、05、12、23、30 — 03、09", {kTicket}},
                      // A leading ticket number, numbers in any order, white space around.
                      ReadCase {"1. 01 05 12 23 30 + 03 09", {kTicket}},
                      ReadCase {"１．30 23 12 05 01+09 03", {kTicket}},
                      ReadCase {"第1注 01 05 12 23 30 + 03 09", {kTicket}},
                      ReadCase {"第 12 注：01 05 12 23 30 + 03 09", {kTicket}},
                      ReadCase {"(3) 01 05 12 23 30 + 03 09", {kTicket}},
                      ReadCase {"\t 01 05 12 23 30 + 03 09 \u00a0", {kTicket}},
                      // Blank lines and every kind of line end.
                      ReadCase {"\n01 05 12 23 30 + 03 09\r\n\r\n 　\r02 06 13 24 31 + 04 10\n",
                                {kTicket, {{2, 6, 13, 24, 31}, {4, 10}}}},
                      ReadCase {"", {}}));

// The leading ticket numbers people write are numbering, never a number of the ticket.
class ReadsTheNumbering : public ::testing::TestWithParam<const char *>
{
};

TEST_P(ReadsTheNumbering, AsNoNumber)
{
    // Chosen so that a prefix taken for a number shows up: 1 would make six front numbers, a
    // compound of 6 bets, while 12 or 3 would repeat a number already there.
    const Ticket ticket {{3, 5, 12, 23, 30}, {3, 9}};
    // Nothing is put between the two parts, so "1、" touches the 03 while "1. " brings its own
    // space.
    const QString line = QString::fromUtf8(GetParam()) + QStringLiteral("03 05 12 23 30 + 03 09");
    const TicketText read = readTicketText(line);
    EXPECT_TRUE(read.errors.isEmpty()) << errorLineText(read.errors.value(0)).toStdString();
    EXPECT_EQ(read.tickets, QList<Ticket> {ticket});
    EXPECT_FALSE(read.compound);
}

INSTANTIATE_TEST_SUITE_P(TicketText, ReadsTheNumbering,
                         ::testing::Values("1、", "1. ", "1.", "1)", "(1)", "(1) ", "①", "⑫ ", "⒈",
                                           "第1注", "第 1 注：", "1:", "1：", "12、", "１、",
                                           "１．", "（１）", "１）", "１：", "1。", "①、",
                                           " 3 、 "));

// Read as numbers, "1、" would make each line a compound of six front numbers.
TEST(TicketText, NumberedLinesAreSingleTickets)
{
    const TicketText read =
        readTicketText(QStringLiteral("1、03 05 12 23 30 + 03 09\n2、04 06 13 24 31 + 04 10"));
    EXPECT_TRUE(read.errors.isEmpty()) << errorLineText(read.errors.value(0)).toStdString();
    EXPECT_EQ(read.tickets,
              (QList<Ticket> {{{3, 5, 12, 23, 30}, {3, 9}}, {{4, 6, 13, 24, 31}, {4, 10}}}));
    // With the leading numbers read as front numbers, each line would stand for 6 bets and the
    // total would be 12.
    EXPECT_EQ(read.betCount, 2);
    EXPECT_FALSE(read.compound);
}

// Where the mark after the first number also separates the others, the line is read both ways:
// one reading that makes a ticket is taken, two are an error that shows both.
TEST(TicketText, AFirstNumberThatMayBeNumberingIsReadBothWays)
{
    struct Case
    {
        const char *line;
        QList<Ticket> tickets; // empty: the line is an error
    };
    // In "1.5.12.23.30+3.9" the numbering reading leaves four front numbers, too few, so the 1 is
    // a number. In "7.01.05.12.23.30+03.09" both readings work: five front numbers without the 7,
    // or six with it, so the line is refused.
    const Case cases[] = {
        {"1.5.12.23.30+3.9", {{{1, 5, 12, 23, 30}, {3, 9}}}},
        {"01.05.12.23.30+03.09", {{{1, 5, 12, 23, 30}, {3, 9}}}},
        {"01、05、12、23、30+03、09", {{{1, 5, 12, 23, 30}, {3, 9}}}},
        {"01:05:12:23:30|03:09", {{{1, 5, 12, 23, 30}, {3, 9}}}},
        {"7.01.05.12.23.30+03.09", {}},
        {"01.05.12.23.30.33+03.09", {}},
    };
    for (const Case &c : cases) {
        const TicketText read = readTicketText(QString::fromUtf8(c.line));
        EXPECT_EQ(read.tickets, c.tickets) << c.line;
        // A line gives either tickets or an error, so the two must be opposite in each case.
        EXPECT_EQ(read.errors.isEmpty(), !c.tickets.isEmpty()) << c.line;
    }
    const TicketText twoWays = readTicketText(QStringLiteral("01.05.12.23.30.33+03.09"));
    ASSERT_EQ(twoWays.errors.size(), 1);
    EXPECT_EQ(
        twoWays.errors[0].message,
        QStringLiteral("行首的“01.”可以是编号也可以是号码：作编号读是 05 12 23 30 33 + 03 09，"
                       "作号码读是 01 05 12 23 30 33 + 03 09（复式 6 注）；请删去编号或改用"
                       "空格分隔号码"));
    // An ambiguous line adds nothing to the count, although either reading alone would be 1 or 6
    // bets.
    EXPECT_EQ(twoWays.betCount, 0);
}

// A line whose numbering is certain but whose numbers are wrong says how it was read.
TEST(TicketText, AFaultAfterNumberingSaysSo)
{
    // The other numbers are separated by spaces, so "、" marks the 1 as numbering. That leaves 5 12
    // 23 30, and the message has to say where the 1 went, or a user who sees five numbers could
    // not follow the count of four.
    const TicketText read = readTicketText(QStringLiteral("1、5 12 23 30 + 3 9"));
    ASSERT_EQ(read.errors.size(), 1);
    EXPECT_EQ(read.errors[0].message,
              QStringLiteral("前区只有 4 个号码，至少需要 5 个（行首的“1、”按编号读）"));
}

TEST(TicketText, NamesTheFirstHundredBadLinesAndCountsTheRest)
{
    // Even values of the counter give a bad line, so counted from 1 the bad lines are 1, 3, 5 and
    // so on, 125 of the 250.
    QString text;
    for (int line = 0; line < 250; ++line)
        text += line % 2 ? QStringLiteral("01 05 12 23 30 + 03 09\n") : QStringLiteral("x\n");
    const TicketText read = readTicketText(text);
    ASSERT_EQ(read.errors.size(), kTicketTextErrorLimit);
    EXPECT_EQ(read.errors.first().line, 1);
    EXPECT_EQ(read.errors.last().line, 2 * kTicketTextErrorLimit - 1);
    // Goes on counting after the list of errors is full, just as good lines are still read past
    // that point.
    EXPECT_EQ(read.errorLines, 125);
    EXPECT_EQ(read.betCount, 125);
}

// A line of one long word is quoted short, not whole.
TEST(TicketText, ALongWordIsQuotedShort)
{
    const TicketText read =
        readTicketText(QStringLiteral("01 05 12 23 30 + 03 ") + QString(100000, u'9'));
    ASSERT_EQ(read.errors.size(), 1);
    EXPECT_EQ(read.errors[0].message, QStringLiteral("“9999999999999999…”不是号码"));
}

struct ErrorCase
{
    const char *line;
    // Without the "第 N 行：" prefix, which errorLineText adds from the line number stored beside the
    // message.
    const char *message;
};

class NamesTheFault : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(NamesTheFault, OfTheLine)
{
    // The bad line is the third; the good ones around it are still read.
    const QString text = QStringLiteral("01 05 12 23 30 + 03 09\n\n") +
                         QString::fromUtf8(GetParam().line) +
                         QStringLiteral("\n02 06 13 24 31 + 04 10");
    const TicketText read = readTicketText(text);
    ASSERT_EQ(read.errors.size(), 1);
    // The blank second line still counts, so the number matches what the user sees in the pasted
    // text.
    EXPECT_EQ(read.errors[0], (TicketTextError {3, QString::fromUtf8(GetParam().message)}));
    EXPECT_EQ(read.tickets.size(), 2);
    EXPECT_EQ(read.betCount, 2);
}

INSTANTIATE_TEST_SUITE_P(
    TicketText, NamesTheFault,
    ::testing::Values(ErrorCase {"01 05 12 23 30 03 09", "缺少前区与后区之间的“+”“|”或“-”"},
                      ErrorCase {"01 05 12 23 30 + 03 + 09", "前区与后区之间只能有一个“+”“|”或“-”"},
                      ErrorCase {"01 05 12 23 + 03 09", "前区只有 4 个号码，至少需要 5 个"},
                      ErrorCase {"01 05 12 23 30 + 03", "后区只有 1 个号码，至少需要 2 个"},
                      ErrorCase {"+ 03 09", "前区没有号码"},
                      ErrorCase {"01 05 12 23 30 +", "后区没有号码"},
                      ErrorCase {"01 05 12 23 36 + 03 09", "前区号码 36 超出 01—35"},
                      ErrorCase {"00 05 12 23 30 + 03 09", "前区号码 00 超出 01—35"},
                      ErrorCase {"01 05 12 23 30 + 03 13", "后区号码 13 超出 01—12"},
                      ErrorCase {"01 05 05 23 30 + 03 09", "前区号码 05 重复"},
                      ErrorCase {"01 05 12 23 30 + 09 09", "后区号码 09 重复"},
                      ErrorCase {"01 05 12 23 3O + 03 09", "“3O”不是号码"},
                      ErrorCase {"01 05 12 23 030 + 03 09", "“030”不是号码"},
                      ErrorCase {"01 05 12 23 30 + 03 09 ★", "“★”不是号码"},
                      ErrorCase {"后区 03 09", "有“后区”却没有“前区”"},
                      ErrorCase {"前区 01 05 12 23 30", "有“前区”却没有“后区”"},
                      ErrorCase {"后区 03 09 前区 01 05 12 23 30", "“前区”应写在“后区”之前"},
                      ErrorCase {"大乐透 前区 01 05 12 23 30 后区 03 09", "“前区”之前有多余的内容"},
                      // Characters that show as nothing, or turn the text around, are named.
                      ErrorCase {"01 05 12 23 3\u202e0 + 03 09", "“3<U+202E>0”不是号码"},
                      ErrorCase {"01 05 12 23 30\u200b + 03 09", "“30<U+200B>”不是号码"},
                      ErrorCase {"01 05 12 23 30 + 03 \u20600\u20639",
                                 "“<U+2060>0<U+2063>9”不是号码"},
                      ErrorCase {"01 05 12 23 30 + 03 09\x7f", "“09<U+007F>”不是号码"}));

// A NUL inside a line (a UTF-16 file read as bytes) is named too, never shown as it is.
TEST(TicketText, NamesANulCharacter)
{
    // Cannot be a row of the table above: its lines are C strings, which would end at the NUL.
    // Here the character is joined on as a QChar.
    const TicketText read =
        readTicketText(QStringLiteral("01 05 12 23 30 + 03 0") + QChar(0) + QStringLiteral("9"));
    ASSERT_EQ(read.errors.size(), 1);
    EXPECT_EQ(read.errors[0].message, QStringLiteral("“0<U+0000>9”不是号码"));
}

TEST(TicketText, ExpandsACompoundLine)
{
    // Six front numbers give 6 choices of five with one back pair; three back numbers give 3 pairs
    // with one front choice. Together that is 6 + 3 = 9 bets.
    const TicketText read =
        readTicketText(QStringLiteral("01 02 03 04 05 06 + 07 08\n09 10 11 12 13 + 01 02 03"));
    EXPECT_TRUE(read.errors.isEmpty());
    EXPECT_TRUE(read.compound);
    EXPECT_EQ(read.betCount, 9);
    ASSERT_EQ(read.tickets.size(), 9);
    // The order is fixed: choices run from the smallest numbers up, so index 0 leaves out the 6
    // and index 5 the 1. Index 6 is the first bet of the second line.
    EXPECT_EQ(read.tickets[0], (Ticket {{1, 2, 3, 4, 5}, {7, 8}}));
    EXPECT_EQ(read.tickets[5], (Ticket {{2, 3, 4, 5, 6}, {7, 8}}));
    EXPECT_EQ(read.tickets[6], (Ticket {{9, 10, 11, 12, 13}, {1, 2}}));
    EXPECT_EQ(read.tickets[8], (Ticket {{9, 10, 11, 12, 13}, {2, 3}}));
}

TEST(TicketText, RefusesToExpandPastTheLimit)
{
    // 12 + 5 numbers stand for 792 x 10 = 7920 bets; the line after the limit is passed is
    // still read and counted.
    const TicketText read =
        readTicketText(QStringLiteral("01 05 12 23 30 + 03 09\n"
                                      "01 02 03 04 05 06 07 08 09 10 11 12 + 01 02 03 04 05\n"
                                      "01 05 12 23 30 + 03 09"));
    // The total is reported at the line that passes the limit: 1 + 7920 = 7921. The third line
    // then brings betCount to 7922 without a second error.
    ASSERT_EQ(read.errors.size(), 1);
    EXPECT_EQ(errorLineText(read.errors[0]), "第 2 行：到此行共 7921 注，超过 5000 注安全上限");
    EXPECT_EQ(read.betCount, 7922);
    // Past the limit no tickets are kept, not even those of the single lines.
    EXPECT_TRUE(read.tickets.isEmpty());

    // Exactly at the limit everything is expanded.
    const TicketText atLimit =
        readTicketText(QStringLiteral("01 02 03 04 05 06 07 08 09 10 + 01 02 03 04"), 1512);
    // The second argument replaces the default limit of 5000, and a total equal to the limit is
    // still allowed.
    EXPECT_TRUE(atLimit.errors.isEmpty());
    EXPECT_EQ(atLimit.tickets.size(), 1512); // 252 x 6
}

TEST(TicketText, CopiedTicketsReadBackTheSame)
{
    // The same ticket stands twice, because neither direction may drop duplicates or change the
    // order.
    const QList<Ticket> tickets {kTicket, {{2, 6, 13, 24, 35}, {1, 12}}, kTicket};
    const QString text = ticketsText(tickets);
    EXPECT_EQ(text, "01 05 12 23 30 + 03 09\n02 06 13 24 35 + 01 12\n01 05 12 23 30 + 03 09");
    const TicketText read = readTicketText(text);
    EXPECT_TRUE(read.errors.isEmpty());
    EXPECT_EQ(read.tickets, tickets);
}

TEST(TicketText, MakesAPlanAsTheGeneratorNamesThem)
{
    const QDateTime now(QDate(2026, 3, 7), QTime(9, 5), QTimeZone::utc());
    const Plan single = pastedPlan(readTicketText(QStringLiteral("01 05 12 23 30 + 03 09")), now);
    EXPECT_EQ(single.type, "手动");
    // Compared up to the month alone: this moment falls in March 2026 in any time zone, whatever
    // day and time follow.
    EXPECT_TRUE(single.name.startsWith(QStringLiteral("手动方案 2026/3/")));
    EXPECT_EQ(single.betCount, 1);
    EXPECT_EQ(single.cost, 2);
    EXPECT_EQ(single.createdAt, "2026-03-07T09:05:00.000Z");
    EXPECT_EQ(single.note, QString());

    // One compound line makes the whole plan compound. The bets are 1 + 6 = 7, at 2 each, which
    // gives the cost of 14.
    const Plan compound = pastedPlan(readTicketText(QStringLiteral("01 05 12 23 30 + 03 09\n"
                                                                   "01 02 03 04 05 06 + 07 08")),
                                     now);
    EXPECT_EQ(compound.type, "复式");
    EXPECT_EQ(compound.tickets.size(), 7);
    EXPECT_EQ(compound.cost, 14);

    // Returns an empty string when nothing is thrown, so text that is wrongly accepted fails the
    // comparison.
    const auto failure = [&](const QString &text) {
        try {
            pastedPlan(readTicketText(text), now);
        } catch (const UserError &error) {
            return error.message();
        }
        return QString();
    };
    // Blank text reads without any error, so it is pastedPlan that has to refuse it.
    EXPECT_EQ(failure(QStringLiteral(" \n\n")), "请先粘贴号码。");
    // One bad line refuses the whole text, although the first line is a good ticket.
    EXPECT_EQ(failure(QStringLiteral("01 05 12 23 30 + 03 09\n01 05")),
              "第 2 行：缺少前区与后区之间的“+”“|”或“-”");
}

} // namespace
