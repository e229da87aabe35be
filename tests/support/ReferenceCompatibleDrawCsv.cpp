// The compatible draw CSV reader written again from the rules its header states (the header names
// built from their words and endings, not taken from the reader), row by row with a throw per bad
// row: slow, but plainly the rules. The fast reader must give exactly its results.
#include "tests/support/ReferenceCompatibleDrawCsv.h"

#include "core/UserError.h"
#include "core/rules/Text.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// The header names of each role, read from the reader's documentation (CompatibleDrawCsv.h).
QStringList texts(std::initializer_list<const char16_t *> names)
{
    QStringList list;
    for (const char16_t *name : names)
        list.append(QString::fromUtf16(name));
    return list;
}

// Every stem followed by every ending.
QStringList combined(const QStringList &stems, const QStringList &endings)
{
    QStringList names;
    for (const QString &stem : stems) {
        for (const QString &ending : endings)
            names.append(stem + ending);
    }
    return names;
}

QStringList issueNames()
{
    return referenceTemplateTexts(QStringLiteral("issue")) +
           texts({u"期数", u"期", u"开奖期号", u"开奖期次", u"period", u"draw_no", u"draw_num",
                  u"lotteryDrawNum"});
}

QStringList dateNames()
{
    return referenceTemplateTexts(QStringLiteral("date")) +
           texts({u"开奖日", u"开奖时间", u"时间", u"draw_time", u"lotteryDrawTime"});
}

// The Chinese and English words of an area.
QStringList chineseAreaWords(bool front)
{
    return front ? texts({u"前区", u"红球", u"红区"}) : texts({u"后区", u"蓝球", u"蓝区"});
}

QStringList englishAreaWords(bool front)
{
    return front ? texts({u"front", u"red"}) : texts({u"back", u"blue"});
}

QStringList areaNames(bool front)
{
    return combined(chineseAreaWords(front), texts({u"", u"号", u"号码", u"开奖号码"})) +
           combined(englishAreaWords(front), texts({u"", u"s", u"numbers", u"balls"}));
}

// The names of the ball at place (from 1) of an area.
QStringList ballNames(bool front, int place)
{
    const QStringList prefixes = chineseAreaWords(front) +
                                 (front ? texts({u"前", u"红"}) : texts({u"后", u"蓝"})) +
                                 englishAreaWords(front);
    return combined(prefixes, {QString::number(place)});
}

QStringList allNumbersNames()
{
    return texts({u"开奖号码", u"中奖号码", u"号码", u"开奖结果", u"numbers", u"result",
                  u"draw_result", u"winning_numbers", u"lotteryDrawResult"});
}

// A header cell or name as it is compared: as the template's, without underscores.
QString comparedName(const QString &text)
{
    return referenceHeaderText(text).remove(u'_');
}

// Separators between the numbers inside one cell.
bool isNumberSeparator(QChar c)
{
    return isWhiteSpace(c) || QStringView(u",，、|/;；+").contains(c);
}

// The leftmost header cell that reads as one of the names, or -1.
qsizetype findColumn(const QStringList &header, const QStringList &names)
{
    for (qsizetype c = 0; c < header.size(); ++c) {
        for (const QString &name : names) {
            if (comparedName(header.at(c)) == comparedName(name))
                return c;
        }
    }
    return -1;
}

template<std::size_t N>
bool findBalls(const QStringList &header, bool front, std::array<qsizetype, N> &columns)
{
    for (std::size_t k = 0; k < N; ++k) {
        columns[k] = findColumn(header, ballNames(front, int(k) + 1));
        if (columns[k] < 0)
            return false;
    }
    return true;
}

// Where the fields of a draw stand in a recognised header.
struct Layout
{
    qsizetype issue = -1;
    qsizetype date = -1;
    // Either one column per ball, or one column per area, or one column for all numbers.
    bool frontBalls = false;
    bool backBalls = false;
    std::array<qsizetype, kFrontCount> front {};
    std::array<qsizetype, kBackCount> back {};
    qsizetype frontArea = -1;
    qsizetype backArea = -1;
    qsizetype allNumbers = -1; // read alone, or beside the areas to be compared with them
    bool separate = false; // both areas have cells of their own
};

std::optional<Layout> findLayout(const QStringList &header)
{
    Layout layout;
    layout.issue = findColumn(header, issueNames());
    layout.date = findColumn(header, dateNames());
    if (layout.issue < 0 || layout.date < 0)
        return std::nullopt;
    layout.frontBalls = findBalls(header, true, layout.front);
    layout.backBalls = findBalls(header, false, layout.back);
    layout.frontArea = layout.frontBalls ? -1 : findColumn(header, areaNames(true));
    layout.backArea = layout.backBalls ? -1 : findColumn(header, areaNames(false));
    layout.separate =
        (layout.frontBalls || layout.frontArea >= 0) && (layout.backBalls || layout.backArea >= 0);
    layout.allNumbers = findColumn(header, allNumbersNames());
    if (!layout.separate && layout.allNumbers < 0)
        return std::nullopt;
    return layout;
}

QString cellAt(const QStringList &cells, qsizetype column)
{
    return column < cells.size() ? cells.at(column) : QString();
}

// "第26139期" reads as 26139.
QString issueOf(const QString &cell)
{
    QString issue = cell;
    if (issue.startsWith(u'第'))
        issue.remove(0, 1);
    if (issue.endsWith(u'期'))
        issue.chop(1);
    return trimmed(issue);
}

// A regular expression of white space as the readers know it.
QString whiteSpaceClass()
{
    QString chars;
    for (char16_t u = 1; u < 0xFFFF; ++u) {
        if (isWhiteSpace(QChar(u)))
            chars += QStringLiteral("\\x{%1}").arg(int(u), 0, 16);
    }
    return QStringLiteral("[") + chars + u']';
}

// English day names, whole or cut to three letters, in either case of ASCII letters.
QString englishDays()
{
    QStringList forms;
    for (const char *name :
         {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"}) {
        for (const QString &form : {QString::fromLatin1(name), QString::fromLatin1(name, 3)}) {
            QString pattern;
            for (QChar c : form)
                pattern += QStringLiteral("[%1%2]").arg(c, c.toUpper());
            forms.append(pattern);
        }
    }
    return QStringLiteral("(?:") + forms.join(u'|') + u')';
}

// The date in one of the forms the date rule reads: "20261205" and "2026年12月5日" are rewritten;
// after it only a weekday ("(六)", "周六", "Sat"…) and a time of day ("21:25", "T20:30:00Z"…) may
// stand, and are dropped. A cell with anything else after its date is given as it is, for the rule
// to refuse.
QString dateOf(const QString &cell)
{
    static const QRegularExpression shape(QStringLiteral("^([0-9./\\-年月]*)(日?)(.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression suffix = [] {
        const QString w = whiteSpaceClass();
        const QString time =
            QStringLiteral("(?:[01]?[0-9]|2[0-3]):[0-5][0-9](?::[0-5][0-9](?:\\.[0-9]+)?)?"
                           "(?:Z|[+-][0-9]{2}:?[0-9]{2})?");
        const QString day = QStringLiteral("(?:星期|周|礼拜)[一二三四五六日天]|") + englishDays();
        const QString weekday =
            QStringLiteral("(?:[(（](?:[一二三四五六日天]|%1)[)）]|%1)").arg(day);
        return QRegularExpression(
            QStringLiteral("^(?:T%1(?:%2*%3)?|%2*%3(?:%2*%1)?|%2+%1(?:%2*%3)?)?$")
                .arg(time, w, weekday));
    }();
    const QString text = trimmed(cell);
    const QRegularExpressionMatch parts = shape.match(text);
    QString date = parts.captured(1);
    const bool dayMark = !parts.captured(2).isEmpty();
    if ((dayMark && !date.contains(u'月')) || !suffix.match(parts.captured(3)).hasMatch())
        return text;
    date.replace(u'年', u'-').replace(u'月', u'-');
    if (date.size() == 8 && isAsciiDigits(date))
        date = date.left(4) + u'-' + date.mid(4, 2) + u'-' + date.mid(6, 2);
    return date;
}

// The numbers of a cell, each read by the cell rule with the label ??k (its place in the area).
QList<int> numbersIn(QStringView text)
{
    QList<int> numbers;
    int place = 1;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || isNumberSeparator(text.at(i));
        if (!separator && start < 0) {
            start = i;
        } else if (separator && start >= 0) {
            numbers.append(parseNumberCell(text.sliced(start, i - start).toString(),
                                           QStringLiteral("??%1").arg(place++)));
            start = -1;
        }
    }
    return numbers;
}

template<std::size_t N>
QList<int> ballNumbers(const QStringList &cells, const std::array<qsizetype, N> &columns)
{
    QList<int> numbers;
    for (std::size_t k = 0; k < N; ++k)
        numbers.append(
            parseNumberCell(cellAt(cells, columns[k]), QStringLiteral("??%1").arg(k + 1)));
    return numbers;
}

// All seven numbers in one cell: the areas split at "+" or "|" when there is one, otherwise
// the first five numbers are the front area.
void readAllNumbers(const QString &cell, Draw &draw)
{
    qsizetype areaEnd = cell.indexOf(u'+');
    if (areaEnd < 0)
        areaEnd = cell.indexOf(u'|');
    if (areaEnd >= 0) {
        draw.front = numbersIn(QStringView(cell).left(areaEnd));
        draw.back = numbersIn(QStringView(cell).sliced(areaEnd + 1));
        return;
    }
    const QList<int> numbers = numbersIn(cell);
    draw.front = numbers.mid(0, kFrontCount);
    draw.back = numbers.mid(kFrontCount);
}

Draw readRow(const QStringList &cells, const Layout &layout, const QString &source)
{
    Draw draw;
    draw.date = normalizeDrawDate(dateOf(cellAt(cells, layout.date)));
    draw.issue = referenceGameIssue(issueOf(cellAt(cells, layout.issue)), draw.date);
    const bool separate = layout.separate;
    if (!separate) {
        readAllNumbers(cellAt(cells, layout.allNumbers), draw);
    } else {
        draw.front = layout.frontBalls ? ballNumbers(cells, layout.front)
                                       : numbersIn(cellAt(cells, layout.frontArea));
        draw.back = layout.backBalls ? ballNumbers(cells, layout.back)
                                     : numbersIn(cellAt(cells, layout.backArea));
    }
    // Beside the areas, a cell of all numbers that is not blank must give the same numbers.
    Draw all;
    const bool compared =
        separate && layout.allNumbers >= 0 && !trimmed(cellAt(cells, layout.allNumbers)).isEmpty();
    if (compared)
        readAllNumbers(cellAt(cells, layout.allNumbers), all);
    std::sort(draw.front.begin(), draw.front.end());
    std::sort(draw.back.begin(), draw.back.end());
    draw.source = source;
    validateDraw(draw);
    std::sort(all.front.begin(), all.front.end());
    std::sort(all.back.begin(), all.back.end());
    if (compared && (all.front != draw.front || all.back != draw.back))
        throw UserError(draw.issue + QStringLiteral(" 开奖号码与前区、后区号码不一致"));
    return draw;
}

} // namespace

std::optional<ReferenceCsvResult> referenceParseCompatibleDrawCsv(const QString &text,
                                                                  const QString &source)
{
    const QList<QStringView> lines = referenceCsvLines(text);
    if (lines.isEmpty())
        return std::nullopt;
    const std::optional<Layout> layout = findLayout(referenceCsvCells(lines.first()));
    if (!layout)
        return std::nullopt;

    // Rows as parseDrawCsv reads them: numbered among the non-blank lines, the header being 1;
    // the first accepted row of an issue stays.
    ReferenceCsvResult result;
    result.totalRows = int(lines.size() - 1);
    QHash<QString, qsizetype> accepted;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString row = QString::number(i + 1);
        try {
            const Draw draw = readRow(referenceCsvCells(lines.at(i)), *layout, source);
            if (const auto earlier = accepted.constFind(draw.issue);
                earlier != accepted.constEnd()) {
                ++result.duplicateRows;
                if (!sameDraw(result.draws.at(*earlier), draw))
                    result.errors.append(
                        QStringLiteral("第 %1 行：期号 %2 重复且内容不一致").arg(row, draw.issue));
            } else {
                accepted.insert(draw.issue, result.draws.size());
                result.draws.append(draw);
            }
        } catch (const UserError &error) {
            result.errors.append(QStringLiteral("Row %1: %2").arg(row, error.message()));
        }
    }
    return result;
}
