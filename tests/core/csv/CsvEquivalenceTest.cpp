// The draw CSV reader against the plain reference reader, over many seeded random files of valid
// and broken rows: the same draws, errors and counts, to the last character.
#include "core/csv/DrawCsv.h"
#include "tests/support/QtTestPrinting.h"
#include "tests/support/RandomChoices.h"
#include "tests/support/ReferenceDrawCsv.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// One object makes one file from its seed, with valid cells as the usual choice and faults mixed
// in now and then.
class RandomCsv : public RandomChoices
{
public:
    using RandomChoices::RandomChoices;

    QString file()
    {
        QString text;
        if (chance(10))
            text += QChar(0xFEFF);
        // Must come before the rows: header() stores the columns that row() fills, and without
        // them a row would have no cells to fill.
        text += header();
        const int rows = pick(0, 60);
        for (int i = 0; i < rows; ++i) {
            if (chance(8))
                text += any({QString(), QStringLiteral("  "), QStringLiteral("\t\u3000"),
                             QStringLiteral(",,,")}) +
                        lineEnd();
            text += row() + lineEnd();
        }
        return text;
    }

private:
    // Drawn anew for each line, so one file can mix \n and \r\n.
    QString lineEnd() { return any({QStringLiteral("\n"), QStringLiteral("\r\n")}); }

    QString header()
    {
        QStringList names {"issue",  "date",   "front1", "front2", "front3",
                           "front4", "front5", "back1",  "back2"};
        if (chance(15))
            names = {"期号",  "开奖日期", "前区1", "前区2", "前区 3",
                     "前区4", "前5",      "后区1", "后区2"};
        if (chance(20))
            names.insert(pick(0, int(names.size())), QStringLiteral("note"));
        if (chance(20))
            std::shuffle(names.begin(), names.end(), m_random);
        if (chance(5))
            names.removeAt(pick(0, int(names.size()) - 1));
        if (chance(5))
            names.append(QStringLiteral("ISSUE"));
        // Stored after names are shuffled, added or removed, but before quotes are put on, so
        // cell() can tell a column by its plain name.
        m_columns = names;
        if (chance(10))
            return QStringLiteral("\"") + names.join(QStringLiteral("\",\"")) + "\"" + lineEnd();
        return names.join(u',') + lineEnd();
    }

    QString issue()
    {
        if (chance(80))
            return QString::number(26000 + pick(0, 40)); // repeats on purpose
        // 026001, 2026001 and the full-width digits are near spellings of 26001, so both readers
        // must agree on which of them are the same issue and which are errors.
        return any({QStringLiteral("026001"), QStringLiteral("2600"), QStringLiteral("12a45"),
                    QStringLiteral("99999999"), QStringLiteral(" 26001 "), QString(),
                    QStringLiteral("２６００１"), QStringLiteral("1000000"),
                    QStringLiteral("2026001"), QStringLiteral("2026017"), QStringLiteral("2025001"),
                    QStringLiteral("2024001")});
    }

    QString date()
    {
        // The day stops at 28 so that the date exists in any month; the padding turns 5 into 05.
        if (chance(75))
            return QStringLiteral("2026-%1-%2")
                .arg(pick(1, 12), 2, 10, QChar(u'0'))
                .arg(pick(1, 28), 2, 10, QChar(u'0'));
        return any({QStringLiteral("2026/1/5"), QStringLiteral("2026.12.5"),
                    QStringLiteral("0100-01-01"), QStringLiteral("0999-12-31"),
                    QStringLiteral("2026-02-30"), QStringLiteral("2024-02-29"),
                    QStringLiteral("2026-13-01"), QStringLiteral("x"), QString(),
                    QStringLiteral("2026-1-05 "), QStringLiteral("20260105"),
                    QStringLiteral("0099-01-01"), QStringLiteral("9999-12-31")});
    }

    // Numbers are drawn independently, so a row can repeat one and break the rule of distinct
    // numbers. 13 fits the front but is too high for the back; 36 is too high for both.
    QString number(int max)
    {
        if (chance(85))
            return QString::number(pick(1, max));
        return any({QStringLiteral("0"), QStringLiteral("36"), QStringLiteral("13"),
                    QStringLiteral("05"), QStringLiteral(" 7 "), QStringLiteral("5.0"), QString(),
                    QStringLiteral("x"), QStringLiteral("１"), QStringLiteral("100")});
    }

    QString cell(const QString &column)
    {
        if (column.startsWith(u"issue") || column == u"期号" || column == u"ISSUE")
            return issue();
        if (column == u"date" || column == u"开奖日期")
            return date();
        if (column.contains(u"back") || column.startsWith(u"后"))
            return number(12);
        // The comma in a,b is not quoted here, so unless row() wraps the cell, it splits in two
        // and shifts the cells after it by one column.
        if (column == u"note")
            return any({QStringLiteral("a,b"), QStringLiteral("说明"), QString()});
        return number(35);
    }

    QString row()
    {
        QStringList cells;
        for (const QString &column : std::as_const(m_columns))
            cells.append(cell(column));
        if (chance(5))
            cells = cells.mid(0, pick(0, int(cells.size())));
        if (chance(5))
            cells.append(QStringLiteral("extra"));
        for (QString &c : cells) {
            // Inner quotes are doubled as CSV requires, on a copy because replace() changes its
            // object. The next branch adds a lone quote instead, which breaks the quoting. A cell
            // gets at most one of the three changes.
            if (chance(4))
                c = QStringLiteral("\"") +
                    QString(c).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + "\"";
            else if (chance(1))
                c += QStringLiteral("\"");
            else if (chance(3))
                c = QStringLiteral(" ") + c + QStringLiteral("\t");
        }
        return cells.join(u',');
    }

    QStringList m_columns;
};

// A failed ASSERT leaves just this function, so a caller that wants to stop has to ask
// HasFatalFailure(). The whole text is printed so that the failure can be repeated.
void expectSameResults(const QString &text)
{
    const CsvParseResult fast = parseDrawCsv(text, QStringLiteral("f.csv"));
    const ReferenceCsvResult plain = referenceParseDrawCsv(text, QStringLiteral("f.csv"));
    ASSERT_EQ(fast.draws.toList(), plain.draws) << text.toStdString();
    ASSERT_EQ(fast.errors, plain.errors) << text.toStdString();
    ASSERT_EQ(fast.totalRows, plain.totalRows) << text.toStdString();
    ASSERT_EQ(fast.duplicateRows, plain.duplicateRows) << text.toStdString();
}

TEST(CsvEquivalence, RandomFilesReadAsTheReferenceReadsThem)
{
    // The seeds are fixed and each gets a fresh generator, so a failing file can be rebuilt from
    // its seed alone.
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE(seed);
        expectSameResults(RandomCsv(seed).file());
        if (HasFatalFailure())
            return;
    }
}

TEST(CsvEquivalence, EdgesOfLinesAndCells)
{
    const char *const header = "issue,date,front1,front2,front3,front4,front5,back1,back2";
    // Each text is joined straight to the header, so the empty one leaves the header without a
    // line end. The last one gives the same numbers and day twice, in another order and with
    // 2026-1-1 for 2026-01-01.
    for (const char *rest :
         {"", "\n", "\r", "\r\n\r\n", "\n26001,2026-01-01,1,2,3,4,5,1,2",
          "\r\n26001,2026-01-01,1,2,3,4,5,1,2\r", "\n26001,2026-01-01,1,2,3,4,5,1,2\r\r\n",
          "\n\"26001,2026-01-01,1,2,3,4,5,1,2", "\n26001,\"2026-01-01\",\"1\",2,3,4,5,1,2,\"",
          "\n26001,2026-01-01,1,2,3,4,5,1", "\n,,,,,,,,", "\n26001,2026-01-01,1,2,3,4,5,1,2,,,",
          "\n26001,2026-01-01,5,4,3,2,1,2,1\n26001,2026-1-1,1,2,3,4,5,1,2"}) {
        expectSameResults(QString::fromUtf8(header) + QString::fromUtf8(rest));
    }
    // A reader that drops one mark still has another in front of issue.
    expectSameResults(QStringLiteral("\uFEFF\uFEFF") + QString::fromUtf8(header));
    // The two issue columns hold 26001 and x, so the result depends on which one is used.
    expectSameResults(QStringLiteral("issue,issue,date,front1,front2,front3,front4,front5,back1,"
                                     "back2\n26001,x,2026-01-01,1,2,3,4,5,1,2"));
}

// Every field's place in the header filled with a text near its names, or one of them, as users
// write it: the names the reader takes must be the names the file format gives.
TEST(CsvEquivalence, EveryHeaderNameReadsAsTheReferenceReadsIt)
{
    const QStringList fields {u"issue"_s,  u"date"_s,   u"front1"_s, u"front2"_s, u"front3"_s,
                              u"front4"_s, u"front5"_s, u"back1"_s,  u"back2"_s};
    QStringList candidates {u"issue"_s,     u"期号"_s,       u"期次"_s,      u"lottery_no"_s,
                            u"lotteryno"_s, u"lottery no"_s, u"期数"_s,      u"issues"_s,
                            u"date"_s,      u"draw_date"_s,  u"drawdate"_s,  u"开奖日期"_s,
                            u"日期"_s,      u"开奖日"_s,     u"draw-date"_s, u"时间"_s};
    for (const QString &stem : {u"front"_s, u"back"_s, u"前区"_s, u"后区"_s, u"前"_s, u"后"_s,
                                u"红球"_s, u"蓝球"_s, u"front_"_s, u"前区号码"_s}) {
        // 0 and 6 lie just outside front1 to front5, and 3 to 6 lie beyond back2.
        for (int place = 0; place <= 6; ++place)
            candidates.append(stem + QString::number(place));
    }
    for (const QString &name : std::as_const(candidates)) {
        for (const QString &written : {name, name.toUpper(), u"\uFEFF "_s + name + u"\u00A0"_s,
                                       name.left(1) + u" \u3000"_s + name.mid(1)}) {
            // One name is replaced at a time: 86 candidates in 4 writings at 9 places make 3096
            // headers. Putting front2 in the place of front1 gives a repeated name and a missing
            // one together.
            for (qsizetype place = 0; place < fields.size(); ++place) {
                QStringList header = fields;
                header[place] = written;
                SCOPED_TRACE(header.join(u',').toStdString());
                expectSameResults(header.join(u',') + u"\n26001,2026-01-01,1,2,3,4,5,1,2"_s);
            }
        }
    }
}

} // namespace
