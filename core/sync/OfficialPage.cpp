#include "core/sync/OfficialPage.h"

#include "core/UserError.h"
#include "core/rules/FullYearIssue.h"
#include "core/rules/Text.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Value = JsonDocument::Value;

constexpr qsizetype kMaxEntriesPerPage = 100;

bool isNumberZero(Value value)
{
    return value.isNumber() && value.number() == 0;
}

// A page number as sent: a number or a decimal text; anything else counts as absent.
qint64 pageNumber(Value value)
{
    qint64 number = 0;
    if (value.kind() == Value::Kind::Integer) {
        number = value.integer();
    } else if (value.kind() == Value::Kind::Unsigned) {
        number = qint64(value.unsignedInteger());
    } else if (value.kind() == Value::Kind::Float) {
        const double real = value.number();
        number = std::trunc(real) == real && std::fabs(real) < 1e15 ? qint64(real) : 0;
    } else if (value.isText()) {
        number = value.toQString().toLongLong();
    }
    return number == 0 ? 1 : number;
}

QString failureReason(Value document)
{
    const QString message = officialTextForm(document.member("errorMessage"));
    if (!message.isEmpty())
        return message;
    const Value code = document.member("errorCode");
    const QString codeText = officialTextForm(code);
    if (!codeText.isEmpty() && !isNumberZero(code))
        return codeText;
    return QStringLiteral("未知错误");
}

// Parts of the text between runs of white space; an empty text gives one empty part.
QStringList splitAtWhiteSpace(const QString &text)
{
    QStringList parts(QString {});
    for (const QChar c : text) {
        if (!isWhiteSpace(c))
            parts.last() += c;
        else if (!parts.last().isEmpty())
            parts.append(QString());
    }
    return parts;
}

// The value of a part written as a decimal number ("03", "+3", "-3", "3.0", "3."), when it is a
// whole number of at most nine significant digits; nothing otherwise.
std::optional<int> wholeNumber(QStringView part)
{
    qsizetype at = 0;
    const bool negative = part.startsWith(u'-');
    if (negative || part.startsWith(u'+'))
        ++at;
    int value = 0;
    int significant = 0;
    bool anyDigit = false;
    for (; at < part.size() && isAsciiDigit(part[at]); ++at) {
        anyDigit = true;
        if (value == 0 && part[at] == u'0')
            continue;
        if (++significant > 9)
            return std::nullopt;
        value = value * 10 + (part[at].unicode() - u'0');
    }
    if (at < part.size() && part[at] == u'.') {
        for (++at; at < part.size() && isAsciiDigit(part[at]); ++at) {
            anyDigit = true;
            if (part[at] != u'0')
                return std::nullopt; // a fraction
        }
    }
    if (!anyDigit || at != part.size())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

QString officialTextForm(Value value)
{
    switch (value.kind()) {
    case Value::Kind::Text:
        return value.toQString();
    case Value::Kind::Unsigned:
        return QString::number(value.unsignedInteger());
    case Value::Kind::Integer:
        return QString::number(value.integer());
    case Value::Kind::Float: {
        const double real = value.number();
        if (std::trunc(real) == real && std::fabs(real) < 1e15)
            return QString::number(qint64(real));
        return QString::number(real, 'g', QLocale::FloatingPointShortest);
    }
    case Value::Kind::Absent:
    case Value::Kind::Null:
        return {};
    default: {
        std::string json;
        value.writeCompact(json);
        return QString::fromStdString(json);
    }
    }
}

Draw mapOfficialRecord(Value entry)
{
    if (officialTextForm(entry.member("lotteryGameNum")) != QStringLiteral("85"))
        throw UserError(QStringLiteral("返回记录不是超级大乐透"));
    Draw draw;
    draw.issue = trimmed(officialTextForm(entry.member("lotteryDrawNum")));
    draw.date = trimmed(officialTextForm(entry.member("lotteryDrawTime")));
    const QStringList parts =
        splitAtWhiteSpace(trimmed(officialTextForm(entry.member("lotteryDrawResult"))));
    QList<int> numbers;
    for (const QString &part : parts) {
        if (const std::optional<int> number = wholeNumber(part))
            numbers.append(*number);
        else
            break;
    }
    if (parts.size() != kFrontCount + kBackCount || numbers.size() != parts.size()) {
        const QString issue = draw.issue.isEmpty() ? QStringLiteral("(无期号)") : draw.issue;
        throw UserError(QStringLiteral("官方记录 %1 的开奖号码格式异常").arg(issue));
    }
    draw.front = numbers.mid(0, kFrontCount);
    draw.back = numbers.mid(kFrontCount);
    std::sort(draw.front.begin(), draw.front.end());
    std::sort(draw.back.begin(), draw.back.end());
    // A full-year issue (2026139) would be stored beside the five-digit one of the same draw, and
    // seven digits of no such form beside the draws they were meant to be. Any other issue is
    // left as it is for the validation, as is the issue of a bad date.
    const GameIssue game = storedIssue(draw.issue, draw.date);
    if (!game.problem.isNull())
        throw UserError(QStringLiteral("官方记录 %1 的期号异常：%2").arg(draw.issue, game.problem));
    draw.issue = game.issue.toString();
    draw.source = QStringLiteral("中国体彩网官方接口");
    return draw;
}

OfficialPageContent parseOfficialPage(Value document)
{
    if (!document.isObject() && !document.isArray())
        throw UserError(QStringLiteral("官方接口返回内容不是JSON对象"));
    if (!document.member("success").boolean() ||
        officialTextForm(document.member("errorCode")) != QStringLiteral("0"))
        throw UserError(QStringLiteral("官方接口返回失败：") + failureReason(document));
    const Value value = document.member("value");
    const Value list = value.member("list");
    const qsizetype entries = list.size();
    if (!list.isArray() || entries == 0)
        throw UserError(QStringLiteral("官方接口没有返回有效开奖记录"));
    if (entries > kMaxEntriesPerPage)
        throw UserError(QStringLiteral("官方接口单页返回记录超过预期上限"));

    OfficialPageContent content;
    for (Value entry : list)
        content.draws.append(mapOfficialRecord(entry));
    for (const Draw &draw : content.draws)
        validateDraw(draw);
    QSet<QString> issues;
    for (const Draw &draw : content.draws) {
        if (issues.contains(draw.issue))
            throw UserError(QStringLiteral("官方接口返回重复期号：") + draw.issue);
        issues.insert(draw.issue);
    }
    sortDraws(content.draws);
    content.pageNo = pageNumber(value.member("pageNo"));
    content.pages = pageNumber(value.member("pages"));
    return content;
}

OfficialPage requestOfficialPage(const OfficialHttpGet &get, const QString &url)
{
    const OfficialHttpResponse response = get(url);
    if (response.status < 200 || response.status > 299)
        throw UserError(QStringLiteral("官方接口HTTP错误：%1").arg(response.status));
    // JSON text holds no NUL byte, and nothing after its value: the reader refuses both, as the
    // backup reader does, so no junk after a page reaches the audit.
    const std::optional<JsonDocument> document = JsonDocument::parse(response.body.toUtf8());
    if (!document)
        throw UserError(QStringLiteral("官方接口返回的不是有效JSON"));
    OfficialPage page;
    page.content = parseOfficialPage(document->root());
    document->root().writeCompact(page.document);
    page.body = response.body;
    page.httpStatus = response.status;
    page.contentType = response.contentType;
    return page;
}
