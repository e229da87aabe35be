// The compatible reader against the plain reference reader, over many seeded random files in the
// shapes it knows and in broken ones: the same files taken, and the same draws, errors and counts,
// to the last character.
#include "core/csv/CompatibleDrawCsv.h"
#include "tests/support/QtTestPrinting.h"
#include "tests/support/RandomChoices.h"
#include "tests/support/ReferenceCompatibleDrawCsv.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// What a column holds.
enum class Column { Issue, Date, FrontArea, BackArea, FrontBall, BackBall, AllNumbers, Extra };

// Writes one random CSV text for each call of file(), with every choice drawn from the base
// class's generator, so a seed given to the inherited constructor names the file to replay.
// header() settles the columns first and row() then fills a cell for each of them, so header() has
// to run before any row(). Nothing here records whether a cell, row or file is valid: the
// reference reader is the judge, and odd values can be added without working out what should
// become of them.
class RandomCompatibleCsv : public RandomChoices
{
public:
    using RandomChoices::RandomChoices;

    QString file()
    {
        // The text is built from top to bottom: an optional byte order mark, optional blank lines,
        // the header line, then up to 40 rows. A pick of 0 leaves a file that is a header and
        // nothing more.
        QString text;
        if (chance(10))
            text += QChar(0xFEFF);
        if (chance(5))
            text += lineEnd() + QStringLiteral(" \t") + lineEnd();
        header(text);
        const int rows = pick(0, 40);
        // Holds finished lines without their line ends, so that one can be written again later
        // with either ending.
        QStringList written;
        for (int i = 0; i < rows; ++i) {
            // Lines that look empty but may hold white space or a byte order mark. They come on
            // top of the rows counted by the loop, so they can throw line numbers off if a reader
            // skips them without counting.
            if (chance(6))
                text += any({QString(), QStringLiteral("  "), QStringLiteral("\t\u3000"),
                             QStringLiteral("\uFEFF")}) +
                        lineEnd();
            // Copies an earlier line to the last character, quoting and errors included. The check
            // for an empty list comes first because pick would otherwise be given the range 0 to
            // -1. The copy itself is not added to the list, and it takes the place of a new row in
            // the count.
            if (!written.isEmpty() && chance(8)) {
                text += written.at(pick(0, int(written.size()) - 1)) + lineEnd();
                continue;
            }
            // The literal is a row of five empty cells whatever the header's width, which differs
            // from a line with no text at all.
            const QString line = chance(3) ? QStringLiteral(",,,,") : row();
            written.append(line);
            // Only the last row may go without a line end. With 3 rows, i = 0 and i = 1 satisfy i
            // + 1 < rows and get one for certain; i = 2 leaves it to chance, so files that stop in
            // the middle of a line are covered too.
            text += line + (i + 1 < rows || chance(50) ? lineEnd() : QString());
        }
        return text;
    }

private:
    // Drawn anew at each call, so a single file can mix both endings.
    QString lineEnd() { return chance(30) ? QStringLiteral("\r\n") : QStringLiteral("\n"); }

    // The one place that adds a column, which keeps names and kinds the same length. Code that
    // reorders or removes columns has to treat both lists alike.
    void add(const QString &name, Column kind)
    {
        m_names.append(name);
        m_kinds.push_back(kind);
    }

    // Adds one column per ball, numbered from 1: the prefix "front" with a count of 3 gives
    // front1, front2, front3.
    void addBalls(const QString &prefix, int count, Column kind)
    {
        for (int k = 1; k <= count; ++k)
            add(prefix + QString::number(k), kind);
    }

    // Chooses the columns anew, then writes their names as a line. The kinds stay behind in
    // m_kinds, where row() reads them for the rest of the file. The clearing at the start lets
    // file() be called again on the same object without piling up columns.
    void header(QString &text)
    {
        m_names.clear();
        m_kinds.clear();
        add(any({QStringLiteral("期号"), QStringLiteral("issue"), QStringLiteral("期数"),
                 QStringLiteral("lotteryDrawNum"), QStringLiteral(" 开奖 期号 "),
                 QStringLiteral("期"), QStringLiteral("Draw_No")}),
            Column::Issue);
        add(any({QStringLiteral("开奖日期"), QStringLiteral("date"), QStringLiteral("开奖时间"),
                 QStringLiteral("lotteryDrawTime"), QStringLiteral("日期"),
                 QStringLiteral("Draw Date")}),
            Column::Date);
        // Five layouts: both areas in a cell each, a column per ball for both, two mixtures of
        // these, and a single cell with all numbers.
        switch (pick(0, 4)) {
        case 0:
            add(any({QStringLiteral("前区号码"), QStringLiteral("红球"), QStringLiteral("front"),
                     QStringLiteral("Front Numbers"), QStringLiteral("前区")}),
                Column::FrontArea);
            add(any({QStringLiteral("后区号码"), QStringLiteral("蓝球"), QStringLiteral("back"),
                     QStringLiteral("BLUE"), QStringLiteral("后区")}),
                Column::BackArea);
            break;
        case 1: {
            // One index serves both arrays, so the front and back prefixes come from the same
            // style, such as "Red " with "Blue ". The arrays must keep the same length and order,
            // and the upper bound of the pick must follow their size.
            const int prefixes = pick(0, 4);
            addBalls(std::array {QStringLiteral("红球"), QStringLiteral("front"),
                                 QStringLiteral("Red "), QStringLiteral("前区"),
                                 QStringLiteral("front_")}[size_t(prefixes)],
                     kFrontCount, Column::FrontBall);
            addBalls(std::array {QStringLiteral("蓝球"), QStringLiteral("back"),
                                 QStringLiteral("Blue "), QStringLiteral("后区"),
                                 QStringLiteral("back_")}[size_t(prefixes)],
                     kBackCount, Column::BackBall);
            break;
        }
        case 2:
            addBalls(QStringLiteral("前"), kFrontCount, Column::FrontBall);
            add(QStringLiteral("后区号码"), Column::BackArea);
            break;
        case 3:
            add(QStringLiteral("red"), Column::FrontArea);
            addBalls(QStringLiteral("蓝"), kBackCount, Column::BackBall);
            break;
        default:
            add(any({QStringLiteral("开奖号码"), QStringLiteral("号码"), QStringLiteral("numbers"),
                     QStringLiteral("Result")}),
                Column::AllNumbers);
        }
        if (chance(30))
            add(any({QStringLiteral("销售额"), QStringLiteral("奖池"), QStringLiteral("note")}),
                Column::Extra);
        // May stand beside the areas, or beside another column of all numbers. Its cells are drawn
        // independently of the others, so the two sources will usually disagree within a row.
        if (chance(10))
            add(QStringLiteral("开奖号码"), Column::AllNumbers);
        // Repeats a name the header may already have. The two issue cells of a row are drawn
        // separately, so it matters which of the columns a reader takes.
        if (chance(5))
            add(QStringLiteral("期号"), Column::Issue);
        // Shuffles a list of indexes and rebuilds both lists from it, which moves each name
        // together with its kind. With the order {2, 0, 1} the third column comes first in both.
        // How std::shuffle uses the generator is left to the standard library, so the same seed
        // may give a different file on another platform.
        if (chance(25)) {
            std::vector<int> order(m_kinds.size());
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), m_random);
            QStringList names;
            std::vector<Column> kinds;
            for (int i : order) {
                names.append(m_names.at(i));
                kinds.push_back(m_kinds[size_t(i)]);
            }
            m_names = names;
            m_kinds = kinds;
        }
        // Removes a column from both lists, so the rows lose it as well and stay as wide as the
        // header. If the loss falls on a column a reader needs, the file is one to refuse.
        if (chance(6)) {
            const int dropped = pick(0, int(m_names.size()) - 1);
            m_names.removeAt(dropped);
            m_kinds.erase(m_kinds.begin() + dropped);
        }
        // The columns are already chosen by now, which row() needs, so the first line is a data
        // row of the right shape.
        if (chance(3)) {
            text += row() + lineEnd(); // no header at all
            return;
        }
        // Wraps the names by joining them with quote, comma, quote and adding one quote at each
        // end. This is enough without quoted() because none of the names above contains a quote.
        if (chance(10))
            text += QStringLiteral("\"") + m_names.join(QStringLiteral("\",\"")) + "\"" + lineEnd();
        else
            text += m_names.join(u',') + lineEnd();
    }

    QString issue()
    {
        // Gives 26000 to 26030, which is 31 values for up to 40 rows. Unlike the copied lines in
        // file(), rows that meet on an issue this way usually differ in their other cells.
        const QString number = QString::number(26000 + pick(0, 30)); // repeats on purpose
        // The bare number is listed twice to make it more frequent than each decorated form. The
        // "20" forms write the year in full, so 26001 becomes 2026001 and the same issue can occur
        // in two spellings.
        if (chance(92))
            return any({number, number, QStringLiteral("第") + number + QStringLiteral("期"),
                        QStringLiteral(" 第 ") + number + QStringLiteral(" 期 "),
                        number + QStringLiteral("期"), QStringLiteral("20") + number,
                        QStringLiteral("第20") + number + QStringLiteral("期")});
        // Doubled, misplaced or lone markers, lengths just off the usual ones, full-width digits,
        // leading zeros and unusual years.
        return any({QStringLiteral("第第26001期"), QStringLiteral("26001期期"),
                    QStringLiteral("第期"), QStringLiteral("第"), QStringLiteral("2600"),
                    QStringLiteral("12a45"), QString(), QStringLiteral("０２６００１"),
                    QStringLiteral("026001"), QStringLiteral("99999999"), QStringLiteral("1000000"),
                    QStringLiteral("期26001"), QStringLiteral("2025001"), QStringLiteral("1999001"),
                    QStringLiteral("0999001"), QStringLiteral("20260011"),
                    QStringLiteral("202601")});
    }

    QString date()
    {
        // The narrow ranges give real calendar days, since every month has days 1 to 28. The wide
        // ones reach past both ends, to month 0 and 13 and day 0 and 32, and also give days such
        // as 30 February that only a calendar check can rule out.
        const int year = chance(90) ? 2026 : pick(0, 3000);
        const int month = chance(95) ? pick(1, 12) : pick(0, 13);
        const int day = chance(90) ? pick(1, 28) : pick(0, 32);
        const auto padded = [](int value, int width) {
            return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
        };
        const QString y = padded(year, 4);
        if (chance(90)) {
            // Month and day choose their padding separately, so 2026-1-05 and 2026-01-5 both
            // occur.
            const QString m = chance(50) ? padded(month, 2) : QString::number(month);
            const QString d = chance(50) ? padded(day, 2) : QString::number(day);
            QString text;
            switch (pick(0, 4)) {
            case 0:
                text = y + u'-' + m + u'-' + d;
                break;
            case 1:
                text = y + u'/' + m + u'/' + d;
                break;
            case 2:
                text = y + u'.' + m + u'.' + d;
                break;
            case 3:
                // Always uses two digits, not m and d: with no separators the fields can only be
                // told apart by position, as in 20260105.
                text = y + padded(month, 2) + padded(day, 2);
                break;
            default:
                text = y + u'年' + m + u'月' + d + u'日';
            }
            // The tail can follow any of the five forms, so "日" may land after a date that already
            // ends in it, and "21:25" directly after the digits of a compact date. The list mixes
            // times, zones and weekdays, in both scripts and width variants, with near misses of
            // each.
            if (chance(30))
                text += any({QStringLiteral(" 21:25:00"),
                             QStringLiteral("T20:30:00"),
                             QStringLiteral("(六)"),
                             QStringLiteral("（六）"),
                             QStringLiteral(" (六)"),
                             QStringLiteral("\u3000星期六"),
                             QStringLiteral("日"),
                             QStringLiteral("T"),
                             QStringLiteral("x"),
                             QStringLiteral(" 9:05"),
                             QStringLiteral(" 24:00"),
                             QStringLiteral(" 21:60"),
                             QStringLiteral(" 21:25:00.5"),
                             QStringLiteral("T20:30:00Z"),
                             QStringLiteral("T20:30:00+08:00"),
                             QStringLiteral("T20:30+0800"),
                             QStringLiteral("T20:30:00+08"),
                             QStringLiteral(" 周六 21:25"),
                             QStringLiteral("(Sat)"),
                             QStringLiteral(" SATURDAY"),
                             QStringLiteral("Thu"),
                             QStringLiteral(" 21:25 (六)"),
                             QStringLiteral("(六)21:25"),
                             QStringLiteral("（星期天）"),
                             QStringLiteral("(周)"),
                             QStringLiteral(" 六"),
                             QStringLiteral("（三）junk"),
                             QStringLiteral(" this is not a date"),
                             QStringLiteral("Tgarbage"),
                             QStringLiteral(" 21:25 21:25"),
                             QStringLiteral("(六)(六)"),
                             QStringLiteral("21:25"),
                             QStringLiteral(" 21:25:7"),
                             QStringLiteral(" 21:25:00."),
                             QStringLiteral("(Satur)")});
            return text;
        }
        // Whole texts that the pieces above cannot make: wrong digit counts, text before the date,
        // mixed separators, missing parts and full-width digits.
        return any({QStringLiteral("2026125"),
                    QStringLiteral("202612051"),
                    QStringLiteral("2026120x"),
                    QStringLiteral("x"),
                    QString(),
                    QStringLiteral("(六)2026-12-05"),
                    QStringLiteral("日 2026-12-05"),
                    QStringLiteral("T2026-12-05"),
                    QStringLiteral("2026-12-05-2026-12-05"),
                    QStringLiteral("2026-12-005"),
                    QStringLiteral("2026-12-05 日"),
                    QStringLiteral("2026年12月"),
                    QStringLiteral("12/05/2026"),
                    QStringLiteral("2026 - 12 - 05"),
                    QStringLiteral("2026-12-05日日"),
                    QStringLiteral("0999年1月1日"),
                    QStringLiteral("２０２６-12-05"),
                    QStringLiteral("20261205(六)21:25"),
                    QStringLiteral("2026年1月2日3"),
                    QStringLiteral("99991231"),
                    QStringLiteral("00991231"),
                    QStringLiteral("日2026日-日12-07日"),
                    QStringLiteral("2026年12月7日日"),
                    QStringLiteral("2026-12-07日"),
                    QStringLiteral("2026年12-07日"),
                    QStringLiteral("2026-12月07")});
    }

    // Writes 5 as either "05" or "5", so equal numbers can differ as text.
    QString number(int max)
    {
        const int value = pick(1, max);
        if (chance(97))
            return chance(50) ? QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'))
                              : QString::number(value);
        // Drawn without regard to max: 36 and 13 lie one above the limits of 35 and 12 that the
        // callers pass, yet 13 in a front cell is an ordinary number.
        return any({QStringLiteral("0"), QStringLiteral("36"), QStringLiteral("13"),
                    QStringLiteral("5.0"), QStringLiteral("x"), QStringLiteral("１"),
                    QStringLiteral("100"), QStringLiteral("007"), QStringLiteral("-5"),
                    QStringLiteral("3 4")});
    }

    QString separator()
    {
        return any({QStringLiteral(" "), QStringLiteral(","), QStringLiteral("，"),
                    QStringLiteral("、"), QStringLiteral("|"), QStringLiteral("/"),
                    QStringLiteral(";"), QStringLiteral("；"), QStringLiteral("  "),
                    QStringLiteral("\t"), QStringLiteral("\u3000"), QStringLiteral(" , ")});
    }

    // The numbers of an area: mostly its count, sometimes one more or less, or repeated.
    QString numbers(int count, int max)
    {
        const int n = chance(96) ? count : std::max(0, count + pick(-2, 6));
        QStringList texts;
        // The repeat copies the previous text, spelling included. Other repeats arise by
        // themselves, because each number is drawn without looking at the earlier ones, so a cell
        // of the right length can still hold the same number twice.
        for (int k = 0; k < n; ++k)
            texts.append(chance(2) && !texts.isEmpty() ? texts.last() : number(max));
        // A single separator serves the whole cell. The doubled form is made of two separate
        // draws, so it may mix kinds, such as a comma followed by a tab.
        QString sep = separator();
        if (chance(10))
            sep = sep + separator(); // two separators in a row
        return texts.join(sep);
    }

    QString allNumbers()
    {
        // Either the two areas with a mark between them, or one unbroken list in which only the
        // position tells front from back. The list keeps to 12 throughout, so that the numbers at
        // its end are in range for the back area as well.
        if (chance(70))
            return numbers(kFrontCount, 35) +
                   any({QStringLiteral(" + "), QStringLiteral("+"), QStringLiteral(" | "),
                        QStringLiteral("|")}) +
                   numbers(kBackCount, 12);
        return numbers(kFrontCount + kBackCount + (chance(80) ? 0 : pick(-2, 2)), 12);
    }

    QString cell(Column kind)
    {
        switch (kind) {
        case Column::Issue:
            return issue();
        case Column::Date:
            return date();
        case Column::FrontArea:
            return numbers(kFrontCount, 35);
        case Column::BackArea:
            return numbers(kBackCount, 12);
        case Column::FrontBall:
            return number(35);
        case Column::BackBall:
            return number(12);
        case Column::AllNumbers:
            return allNumbers();
        case Column::Extra:
            return any({QStringLiteral("300000000"), QStringLiteral("说明"), QString()});
        }
        // Reached only by a value outside the enumeration. The switch has no default, so a
        // compiler can warn when a new kind is left without a case.
        return {};
    }

    QString quoted(const QString &text)
    {
        // Doubles the quotes inside and adds one at each end: a"b becomes "a""b". The copy is
        // needed because replace changes the string it is called on.
        return QStringLiteral("\"") + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }

    // Fills a cell for each column, then damages the row in steps: first its width, then the
    // quoting of each cell, then the space around it. The cells are joined as they stand, so
    // quoting left out or broken here reaches the file unchanged.
    QString row()
    {
        QStringList cells;
        for (Column kind : m_kinds)
            cells.append(cell(kind));
        // Keeps a random number of leading cells, possibly none, in which case the row is an empty
        // line or the single cell added by the next step.
        if (chance(6))
            cells = cells.mid(0, pick(0, int(cells.size())));
        if (chance(5))
            cells.append(QStringLiteral("extra"));
        for (QString &c : cells) {
            // At most one branch applies to a cell. A cell with commas is mostly quoted; when left
            // bare, "1,2" splits into two cells and pushes the later ones to the right. The
            // further branches quote without need, put an escaped quote after the first character,
            // or leave a stray quote at the start or end, which may open a quoted cell that is
            // never closed.
            if (c.contains(u',') && chance(85))
                c = quoted(c);
            else if (chance(4))
                c = quoted(c);
            else if (chance(1))
                c = quoted(c.left(1) + u'"' + c.mid(1));
            else if (chance(1))
                c = any({QStringLiteral("\""), QStringLiteral(" \""), QStringLiteral("x\"")}) + c;
            else if (chance(1))
                c += QStringLiteral("\"");
            // Comes after the quoting, so the space falls outside the quotes, as in a blank before
            // "1,2".
            if (chance(4))
                c = any({QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\u00A0")}) + c +
                    any({QStringLiteral(" "), QStringLiteral("\u3000"), QString()});
        }
        return cells.join(u',');
    }

    // Entry i of both lists describes column i of the file being written.
    QStringList m_names;
    std::vector<Column> m_kinds;
};

// What the files of a test held, so that it can tell it reached every path.
struct Seen
{
    int files = 0;
    int refused = 0;
    int draws = 0;
    int errors = 0;
    int duplicates = 0;
};

// Runs both readers on one text and compares the outcome part by part, printing the whole text on
// a mismatch. A failed assertion returns from this function only, so a caller that wants to stop
// must ask HasFatalFailure() itself. What the right result would be is not checked, only that the
// two agree.
void expectSameResults(const QString &text, Seen *seen = nullptr)
{
    // Both readers get the same file name, so a difference in the results can come only from how
    // they read.
    const std::optional<CsvParseResult> fast =
        parseCompatibleDrawCsv(text, QStringLiteral("f.csv"));
    const std::optional<ReferenceCsvResult> plain =
        referenceParseCompatibleDrawCsv(text, QStringLiteral("f.csv"));
    // Must come before the rest: once it holds, testing fast alone is enough to dereference plain
    // as well.
    ASSERT_EQ(fast.has_value(), plain.has_value()) << text.toStdString();
    if (seen) {
        ++seen->files;
        seen->refused += fast ? 0 : 1;
    }
    if (!fast)
        return;
    // The two results keep their draws in different containers, hence the conversion. The
    // comparison covers order as well as content.
    ASSERT_EQ(fast->draws.toList(), plain->draws) << text.toStdString();
    ASSERT_EQ(fast->errors, plain->errors) << text.toStdString();
    ASSERT_EQ(fast->totalRows, plain->totalRows) << text.toStdString();
    ASSERT_EQ(fast->duplicateRows, plain->duplicateRows) << text.toStdString();
    if (seen) {
        // Counted after all comparisons have passed, so the totals hold for both readers.
        seen->draws += int(fast->draws.size());
        seen->errors += int(fast->errors.size());
        seen->duplicates += fast->duplicateRows;
    }
}

TEST(CompatibleCsvEquivalence, RandomFilesReadAsTheReferenceReadsThem)
{
    Seen seen;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE(seed);
        // A fresh generator per seed makes each file independent of those before it, so the seed
        // in the trace is enough to build a failing file again.
        expectSameResults(RandomCompatibleCsv(seed).file(), &seen);
        if (HasFatalFailure())
            return;
    }
    // The files reached every outcome: refused, accepted draws, rejected rows, repeated issues.
    EXPECT_GT(seen.refused, 0);
    // Guards the generator rather than the readers: if most files were refused, the comparisons of
    // draws and errors would hardly run. With 3000 files, at most 1499 may be refused.
    EXPECT_GT(seen.files - seen.refused, seen.files / 2);
    EXPECT_GT(seen.draws, 1000);
    EXPECT_GT(seen.errors, 1000);
    EXPECT_GT(seen.duplicates, 100);
}

TEST(CompatibleCsvEquivalence, EdgesOfLinesCellsAndDates)
{
    // Has no line end of its own. Each text in the list below supplies it, which lets the list
    // cover a header that ends the file, one followed by a lone carriage return, and one with
    // blank lines after it.
    const char *const header = "期号,开奖日期,前区号码,后区号码";
    for (const char *rest : {"",
                             "\n",
                             "\r",
                             "\r\n\r\n",
                             "\n26001,2026-01-01,1 2 3 4 5,1 2",
                             "\r\n26001,2026-01-01,1 2 3 4 5,1 2\r",
                             "\n26001,2026-01-01,1 2 3 4 5,1 2\r\r\n",
                             "\n\"26001,2026-01-01,1 2 3 4 5,1 2",
                             "\n26001,2026-01-01,\"1,2,3,4,5\",\"1,2\",\"",
                             "\n26001,2026-01-01, \"1,2,3,4,5\" ,\"1,2\"",
                             "\n26001,2026-01-01,x\"1,2,3,4,5\",1 2",
                             "\n26001,2026-01-01,\"1,2,3,4,5\"x,1 2",
                             "\n26001,2026-01-01,\"1,2,3\"\",4,5\",1 2",
                             "\n26001,2026-01-01,\"1,2,3,4,5\"\"\",1 2",
                             "\n26001,2026-01-01,\"\",1 2",
                             "\n26001,2026-01-01,\"\"\"\",1 2",
                             "\n26001,\"2026-01-01\"\"\",1 2 3 4 5,1 2",
                             "\n26001,2026-01-01,1 2 3 4 5",
                             "\n,,,",
                             "\n26001,2026-01-01,1 2 3 4 5,1 2,,,",
                             "\n26001,2026-01-01,5 4 3 2 1,2 1\n26001,2026-1-1,1 2 3 4 5,1 2",
                             "\n26001,2026-01-01,1 2 3 4 5,1 2\n26001,2026-01-01,1 2 3 4 6,1 2",
                             "\n26001,2026-01-01,1 2 3 4 5 6 7 8 9 x,1 2",
                             "\n26001,2026-01-01,1 2 3 4 5,1 2 3",
                             "\n26001,2026-1-001,1 2 3 4 5,1 2",
                             "\n26001,2026-01-011,1 2 3 4 5,1 2",
                             "\n26001,2026-01-0111,1 2 3 4 5,1 2",
                             "\n26001,20260101x,1 2 3 4 5,1 2",
                             "\n26001,2026010,1 2 3 4 5,1 2",
                             "\n26001,(2026-01-01),1 2 3 4 5,1 2",
                             "\n26001,2026-01-01（一）(x),1 2 3 4 5,1 2",
                             "\n26001,日日2026年1月1日日,1 2 3 4 5,1 2",
                             "\n26001,2026-01-01 this is not a date,1 2 3 4 5,1 2",
                             "\n26001,2026-01-01Tgarbage,1 2 3 4 5,1 2",
                             "\n26001,2026-01-07（三）junk,1 2 3 4 5,1 2",
                             "\n26001,2026年1月1日星期四 20:30,1 2 3 4 5,1 2",
                             "\n26001,2026-01-01T20:30:00.123-05:00 (Thu),1 2 3 4 5,1 2",
                             "\n26001,2026-01-01\u3000\u3000thursday,1 2 3 4 5,1 2",
                             "\n26001,2026-01-01 ſun,1 2 3 4 5,1 2",
                             "\n26001,0999-01-01,1 2 3 4 5,1 2",
                             "\n第 ,0999-01-01,1 2 3 4 5,1 2",
                             "\n2600,0999-01-01,1 2 3 4 5,1 2",
                             "\n\uFEFF26001,2026-01-01,1 2 3 4 5,1 2"}) {
        // No check for a fatal failure here, so the remaining texts still run after a mismatch.
        // Both parts are decoded as UTF-8, which the narrow literals above must therefore be
        // encoded in.
        expectSameResults(QString::fromUtf8(header) + QString::fromUtf8(rest));
    }
    // Two byte order marks, where file() writes at most one at the start.
    expectSameResults(QStringLiteral("\uFEFF\uFEFF") + QString::fromUtf8(header));
    // Two issue columns of which only the first holds a number, so readers that choose different
    // columns would part here.
    expectSameResults(QStringLiteral("期号,期号,日期,开奖号码\n26001,x,2026-01-01,1 2 3 4 5 6 7"));
    expectSameResults(
        QStringLiteral("期号,日期,开奖号码\n26001,2026-01-01,1 2 3 4 5 6 7 8 9 10 11"));
    // Two different marks in one cell, here with the plus first and in the next case with the bar
    // first, to show whether both readers split at the same one.
    expectSameResults(QStringLiteral("期号,日期,开奖号码\n26001,2026-01-01,1 2 3+4 5 6|7"));
    expectSameResults(QStringLiteral("期号,日期,开奖号码\n26001,2026-01-01,1 2 3 4|5 6+7"));
    expectSameResults(QStringLiteral("期号,日期,开奖号码\n26001,2026-01-01,+"));
    // The last front ball's cell holds two numbers instead of one.
    expectSameResults(QStringLiteral("期号,日期,红球1,红球2,红球3,红球4,红球5,后区\n"
                                     "26001,2026-01-01,1,2,3,4,5 6,1 2"));
    // The front balls without a back area: the cell of all numbers alone is read.
    expectSameResults(QStringLiteral("期号,日期,红球1,红球2,红球3,红球4,红球5,开奖号码\n"
                                     "26001,2026-01-01,1,2,3,4,5,1 2 3 4 5 6 7"));
    // The areas and the cell of all numbers beside them.
    for (const char *row :
         {"1 2 3 4 5,1 2,1 2 3 4 5 1 2", "1 2 3 4 5,1 2,5 4 3 2 1 + 2 1",
          "1 2 3 4 5,1 2,1 2 3 4 6 1 2", "1 2 3 4 5,1 2,", "1 2 3 4 5,1 2, ", "1 2 3 4 5,1 2,x",
          "1 2 3 4,1 2,1 2 3 4 5 1 2", "1 2 3 4 5,1 2,1 2 3", "1 2 3 4 5,1 2,1 2 3 4 5 1 2 3"}) {
        // The rows differ in how the third cell relates to the areas: the same numbers, the same
        // in another order, one number changed, empty, blank, unreadable, too short or too long.
        // One row has a front area a number short beside a complete third cell.
        expectSameResults(
            QStringLiteral("期号,日期,前区号码,后区号码,开奖号码\n26001,2026-01-01,") +
            QString::fromUtf8(row));
    }
}

// Header texts near the names the reader knows, and the names themselves: Chinese and English
// stems with the endings names are made of, so that a name the reader takes and the reference
// refuses (or the other way round) shows.
QStringList candidateNames()
{
    QStringList names {
        u"期号"_s,
        u"期次"_s,
        u"期数"_s,
        u"期"_s,
        u"开奖期号"_s,
        u"开奖期次"_s,
        u"开奖期"_s,
        u"issue"_s,
        u"issues"_s,
        u"lottery_no"_s,
        u"lotteryno"_s,
        u"lotteryDrawNum"_s,
        u"lottery_draw_num"_s,
        u"period"_s,
        u"draw_no"_s,
        u"drawno"_s,
        u"draw_num"_s,
        u"drawnum"_s,
        u"draw_number"_s,
        u"no"_s,
        u"日期"_s,
        u"开奖日期"_s,
        u"开奖日"_s,
        u"开奖时间"_s,
        u"时间"_s,
        u"date"_s,
        u"draw_date"_s,
        u"drawdate"_s,
        u"draw_time"_s,
        u"drawtime"_s,
        u"lotteryDrawTime"_s,
        u"time"_s,
        u"datetime"_s,
        u"开奖号码"_s,
        u"中奖号码"_s,
        u"号码"_s,
        u"开奖结果"_s,
        u"结果"_s,
        u"开奖号"_s,
        u"numbers"_s,
        u"number"_s,
        u"result"_s,
        u"results"_s,
        u"draw_result"_s,
        u"drawresult"_s,
        u"winning_numbers"_s,
        u"winningnumbers"_s,
        u"lotteryDrawResult"_s,
        u"lottery_draw_result"_s,
    };
    // Every stem meets every ending, including the empty one, so the bare stem is tried too. With
    // the 49 names above, these 60 and the 40 English ones below make 149.
    for (const QString &stem : {u"前区"_s, u"后区"_s, u"红球"_s, u"蓝球"_s, u"红区"_s, u"蓝区"_s,
                                u"前"_s, u"后"_s, u"红"_s, u"蓝"_s}) {
        for (const QString &ending :
             {QString(), u"号码"_s, u"号"_s, u"开奖号码"_s, u"球"_s, u"数字"_s})
            names.append(stem + ending);
    }
    // The ending "_" matters where a ball number is added later: front_ becomes front_1.
    for (const QString &stem : {u"front"_s, u"back"_s, u"red"_s, u"blue"_s}) {
        for (const QString &ending : {QString(), u"s"_s, u"_numbers"_s, u"numbers"_s, u"_number"_s,
                                      u"_balls"_s, u"balls"_s, u"ball"_s, u"_"_s, u"_area"_s})
            names.append(stem + ending);
    }
    return names;
}

// The name as users write it: as it stands, in capitals, and with white space around and inside.
QStringList writings(const QString &name)
{
    // Capitals change nothing in a Chinese name, which is then simply tried twice. The third form
    // puts an ideographic space after the first character and a tab at the end, so 期号 is broken up
    // inside as well as padded.
    return {name, name.toUpper(), u" "_s + name.left(1) + u"\u3000"_s + name.mid(1) + u"\t"_s};
}

TEST(CompatibleCsvEquivalence, EveryHeaderNameInEveryPlaceReadsAsTheReferenceReadsIt)
{
    // Fits the four-column headers only. The rows further down are spelled out for five front and
    // two back balls while their headers follow kFrontCount and kBackCount, so a change to those
    // constants needs new rows here.
    const QString row = u"\n26001,2026-01-01,1 2 3 4 5,1 2"_s;
    // Puts the number after the whole spelling, so for the padded form it follows the closing tab.
    const auto balls = [](const QString &prefix, int count) {
        QStringList cells;
        for (int place = 1; place <= count; ++place)
            cells.append(prefix + QString::number(place));
        return cells.join(u',');
    };
    for (const QString &name : candidateNames()) {
        for (const QString &c : writings(name)) {
            SCOPED_TRACE(c.toStdString());
            // Each spelling takes every place in turn: issue, date, front area, back area, all
            // numbers, front balls, back balls. Most names are wrong for most places, and there
            // the test is that both readers treat the misfit alike. With 149 names in 3 spellings
            // and 7 places, this makes 3129 comparisons.
            expectSameResults(c + u",开奖日期,前区号码,后区号码"_s + row);
            expectSameResults(u"期号,"_s + c + u",前区号码,后区号码"_s + row);
            expectSameResults(u"期号,开奖日期,"_s + c + u",后区号码"_s + row);
            expectSameResults(u"期号,开奖日期,前区号码,"_s + c + row);
            expectSameResults(u"期号,开奖日期,"_s + c + u"\n26001,2026-01-01,1 2 3 4 5 1 2"_s);
            expectSameResults(u"期号,开奖日期,"_s + balls(c, kFrontCount) + u",后区号码"_s +
                              u"\n26001,2026-01-01,1,2,3,4,5,1 2"_s);
            expectSameResults(u"期号,开奖日期,前区号码,"_s + balls(c, kBackCount) +
                              u"\n26001,2026-01-01,1 2 3 4 5,1,2"_s);
        }
    }
}

} // namespace
