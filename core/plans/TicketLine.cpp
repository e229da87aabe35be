/*
 * Reads one pasted line into ascending front and back numbers, or into a message for the user
 * about what is wrong with it. The line is first reduced to ASCII punctuation and trimmed, then
 * searched for a ticket number at its start; the rest is split into two areas, and each area is
 * read word by word. A problem travels as the QString side of a variant, and each step returns at
 * the first one it meets. Only when the leading number is ambiguous is the line read twice and the
 * two results compared.
 */
#include "core/plans/TicketLine.h"

#include "core/rules/BetCount.h"
#include "core/rules/Draw.h"
#include "core/rules/Text.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr char16_t kIdeographicComma = u'、';
// A word that is no number is quoted up to this many characters.
constexpr qsizetype kQuotedWordLength = 16;

// Full-width forms (U+FF01-U+FF5E) as ASCII, the ideographic full stop as ".", the dashes as "-"
// and every white space as a space. The ideographic comma stays: it may end a ticket number as
// well as part numbers.
QString normalized(QStringView line)
{
    QString result;
    result.reserve(line.size());
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        // The full-width forms run parallel to ASCII at a distance of 0xFEE0: U+FF11 becomes 0x31,
        // "1", and U+FF0B becomes 0x2B, "+".
        if (u >= 0xFF01 && u <= 0xFF5E)
            result.append(QChar(char16_t(u - 0xFEE0)));
        else if (u == 0x3002)
            result.append(u'.');
        else if ((u >= 0x2010 && u <= 0x2015) || u == 0x2212 || u == 0xFE63)
            result.append(u'-');
        else if (isWhiteSpace(c))
            result.append(u' ');
        else
            result.append(c);
    }
    return result;
}

// ① to ⑳, ⑴ to ⒇, ⒈ to ⒛, ⓪, ⓫ to ⓿, ❶ to ➓, ㉑ to ㊿: never a number of a ticket.
bool isEnclosedNumber(QChar c)
{
    const char16_t u = c.unicode();
    // The gap from U+249C to U+24E9 holds enclosed letters, which are no ticket numbers.
    return (u >= 0x2460 && u <= 0x249B) || (u >= 0x24EA && u <= 0x24FF) ||
           (u >= 0x2776 && u <= 0x2793) || (u >= 0x3251 && u <= 0x325F) ||
           (u >= 0x32B1 && u <= 0x32BF);
}

// Certain means the line is read only without its leading number, Either that it is read both
// ways, None that it is read whole.
enum class Numbering { None, Certain, Either };

struct Ordinal
{
    Numbering numbering = Numbering::None;
    qsizetype length = 0; // of the numbering, with the marks and spaces after it
};

// The ticket number a line (trimmed) begins with: "第1注", "(1)", "①", "1)" are numbering;
// "1、", "1." and "1:" are too, unless the same mark separates the other numbers of the line.
Ordinal leadingOrdinal(QStringView line)
{
    // The lambdas below share this cursor and only move it forward; a mark that is not found still
    // leaves the spaces before it skipped.
    qsizetype at = 0;
    const auto skipSpaces = [&] {
        while (at < line.size() && line[at] == u' ')
            ++at;
    };
    const auto skip = [&](QChar c) {
        skipSpaces();
        const bool found = at < line.size() && line[at] == c;
        at += found ? 1 : 0;
        return found;
    };
    const auto skipDigits = [&] {
        skipSpaces();
        const qsizetype from = at;
        while (at < line.size() && isAsciiDigit(line[at]))
            ++at;
        return at > from;
    };
    // A mark may follow any of the certain forms: "第1注：", "(1).", "①、".
    const auto certain = [&] {
        skipSpaces();
        if (at < line.size() &&
            (line[at] == u':' || line[at] == u'.' || line[at] == kIdeographicComma))
            ++at;
        return Ordinal {Numbering::Certain, at};
    };
    // A form once begun must be completed. "(1 05 12 23 30 + 03 09" lacks the closing parenthesis,
    // so it has no numbering; the whole line is read and "(1" is then refused as a word.
    if (skip(u'第'))
        return skipDigits() && skip(u'注') ? certain() : Ordinal {};
    if (skip(u'('))
        return skipDigits() && skip(u')') ? certain() : Ordinal {};
    if (!line.isEmpty() && isEnclosedNumber(line[0])) {
        at = 1;
        return certain();
    }
    if (!skipDigits())
        return {};
    // A closing parenthesis does not separate numbers, so "1)" cannot be the first number of an
    // area.
    if (skip(u')'))
        return certain();
    skipSpaces();
    // Digits alone have no mark after them; this also keeps line[at] below within the line.
    if (at == line.size())
        return {};
    const QChar mark = line[at];
    if (mark != u'.' && mark != u':' && mark != kIdeographicComma)
        return {};
    ++at;
    // In "1. 05 12 23 30 33 + 03 09" no other "." follows, so "1." is numbering. In
    // "01.05.12.23.30+03.09" the mark comes again, so 01 may just as well be the first number.
    const bool markSeparates = line.sliced(at).contains(mark);
    return {markSeparates ? Numbering::Either : Numbering::Certain, at};
}

bool isSeparator(QChar c)
{
    // The colon lets "前区:01" pass. "+", "|" and "-" can occur inside an area only when the line is
    // labelled, since an unlabelled line is cut at its single one.
    switch (c.unicode()) {
    case u' ':
    case u',':
    case u';':
    case u':':
    case u'.':
    case u'+':
    case u'|':
    case u'-':
    case kIdeographicComma:
        return true;
    default:
        return false;
    }
}

// Both are views into the line that was split, so its string must outlive them.
struct Areas
{
    QStringView front;
    QStringView back;
};

// The line's two areas, or the message that says why there are not two.
std::variant<Areas, QString> splitAreas(QStringView line)
{
    const QStringView frontLabel = u"前区";
    const QStringView backLabel = u"后区";
    const qsizetype frontAt = line.indexOf(frontLabel);
    const qsizetype backAt = line.indexOf(backLabel);
    // One label is enough to choose this form, and the symbols between the areas are then not
    // looked for.
    if (frontAt >= 0 || backAt >= 0) {
        if (frontAt < 0)
            return QStringLiteral("有“后区”却没有“前区”");
        if (backAt < 0)
            return QStringLiteral("有“前区”却没有“后区”");
        if (backAt < frontAt)
            return QStringLiteral("“前区”应写在“后区”之前");
        if (!trimmedView(line.left(frontAt)).isEmpty())
            return QStringLiteral("“前区”之前有多余的内容");
        // The length cannot be negative: backAt is past frontAt by now, and the two labels cannot
        // overlap.
        const qsizetype frontFrom = frontAt + frontLabel.size();
        return Areas {line.sliced(frontFrom, backAt - frontFrom),
                      line.sliced(backAt + backLabel.size())};
    }
    // All separators are counted instead of stopping at the first, so that "01-05-12-23-30-03-09"
    // is refused and not cut after 01.
    qsizetype at = -1;
    int separators = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'+' || line[i] == u'|' || line[i] == u'-') {
            ++separators;
            at = i;
        }
    }
    if (separators == 0)
        return QStringLiteral("缺少前区与后区之间的“+”“|”或“-”");
    if (separators > 1)
        return QStringLiteral("前区与后区之间只能有一个“+”“|”或“-”");
    return Areas {line.left(at), line.sliced(at + 1)};
}

struct AreaRule
{
    QString name; // "前区"
    int max;
    // The fewest numbers the area needs; more of them make a compound ticket.
    int count;
};

QString notANumber(QStringView word)
{
    QStringView shown = word;
    QString ellipsis;
    if (word.size() > kQuotedWordLength) {
        // Never half of a pair of surrogates.
        shown = word.left(kQuotedWordLength - (word[kQuotedWordLength - 1].isHighSurrogate()));
        ellipsis = QStringLiteral("…");
    }
    // Both texts go into one arg call, so a "%2" inside the pasted word is not taken for a place
    // marker.
    return QStringLiteral("“%1%2”不是号码").arg(visibleText(shown), ellipsis);
}

// The numbers of one area, ascending, or the message of its first problem.
std::variant<QList<int>, QString> readArea(QStringView text, const AreaRule &rule)
{
    QList<int> numbers;
    // The loop has no step of its own: a separator moves i by one and a word by its length, which
    // is at least one here. Runs such as ", " therefore make no empty words.
    for (qsizetype i = 0; i < text.size();) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        const qsizetype from = i;
        while (i < text.size() && !isSeparator(text[i]))
            ++i;
        const QStringView word = text.sliced(from, i - from);
        // At most two digits are left for toInt, so it cannot overflow. "7" and "07" both give 7,
        // while "007" is refused.
        if (word.size() > 2 || !isAsciiDigits(word))
            return notANumber(word);
        const int number = word.toInt();
        if (number < 1 || number > rule.max)
            return QStringLiteral("%1号码 %2 超出 01—%3")
                .arg(rule.name, twoDigit(number), twoDigit(rule.max));
        // Values are compared, not words, so "5" and "05" are a repeat.
        if (numbers.contains(number))
            return QStringLiteral("%1号码 %2 重复").arg(rule.name, twoDigit(number));
        numbers.append(number);
    }
    if (numbers.size() < rule.count) {
        return numbers.isEmpty() ? QStringLiteral("%1没有号码").arg(rule.name)
                                 : QStringLiteral("%1只有 %2 个号码，至少需要 %3 个")
                                       .arg(rule.name)
                                       .arg(numbers.size())
                                       .arg(rule.count);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TicketLineReading readNumbers(QStringView line)
{
    const auto areas = splitAreas(line);
    if (const QString *problem = std::get_if<QString>(&areas))
        return *problem;
    const Areas &parts = std::get<Areas>(areas);
    const auto front = readArea(parts.front, {QStringLiteral("前区"), kFrontMax, kFrontCount});
    if (const QString *problem = std::get_if<QString>(&front))
        return *problem;
    const auto back = readArea(parts.back, {QStringLiteral("后区"), kBackMax, kBackCount});
    if (const QString *problem = std::get_if<QString>(&back))
        return *problem;
    return TicketLineNumbers {std::get<QList<int>>(front), std::get<QList<int>>(back)};
}

// "05 12 23 30 33 + 03 09", and "（复式 6 注）" after a compound.
QString readingText(const TicketLineNumbers &numbers)
{
    QStringList front;
    for (const int number : numbers.front)
        front.append(twoDigit(number));
    QStringList back;
    for (const int number : numbers.back)
        back.append(twoDigit(number));
    QString text = front.join(u' ') + QStringLiteral(" + ") + back.join(u' ');
    // Six front and two back numbers give C(6, 5) x C(2, 2) = 6 bets, and the note is added; five
    // and two give 1 and no note.
    const qint64 bets = compoundBetCount(numbers.front.size(), numbers.back.size());
    if (bets > 1)
        text += QStringLiteral("（复式 %1 注）").arg(bets);
    return text;
}

} // namespace

std::optional<TicketLineReading> readTicketLine(QStringView rawLine)
{
    // Kept in a variable because the views used below point into it.
    const QString normalizedLine = normalized(rawLine);
    const QStringView line = trimmedView(normalizedLine);
    if (line.isEmpty())
        return std::nullopt;
    const Ordinal ordinal = leadingOrdinal(line);
    if (ordinal.numbering == Numbering::None)
        return readNumbers(line);
    const QString numbering = trimmedView(line.left(ordinal.length)).toString();
    TicketLineReading asNumbering = readNumbers(line.sliced(ordinal.length));
    if (ordinal.numbering == Numbering::Certain) {
        // The note explains a number that seems to be lost: "1. 05 12 23 30 + 03 09" is reported
        // as having only four front numbers, with "1." read as numbering.
        if (QString *problem = std::get_if<QString>(&asNumbering))
            *problem += QStringLiteral("（行首的“%1”按编号读）").arg(numbering);
        return asNumbering;
    }
    TicketLineReading asNumbers = readNumbers(line);
    const auto *numberingReads = std::get_if<TicketLineNumbers>(&asNumbering);
    const auto *numbersRead = std::get_if<TicketLineNumbers>(&asNumbers);
    // "1.05.12.23.30.33+03.09" is a single ticket without the 1 and a compound of six front
    // numbers with it. Choosing either silently could store the wrong ticket, so the user has to
    // decide.
    if (numberingReads && numbersRead) {
        return QStringLiteral("行首的“%1”可以是编号也可以是号码：作编号读是 %2，作号码读是 %3；"
                              "请删去编号或改用空格分隔号码")
            .arg(numbering, readingText(*numberingReads), readingText(*numbersRead));
    }
    // For "01.05.12.23.30+03.09" only the reading with 01 has five front numbers, so it is taken.
    // When both readings fail, the message is that of the whole line.
    return numberingReads ? asNumbering : asNumbers;
}
