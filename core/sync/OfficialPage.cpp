#include "core/sync/OfficialPage.h"

#include "core/UserError.h"
#include "core/rules/FullYearIssue.h"
#include "core/rules/Text.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

using nlohmann::ordered_json;

namespace {

constexpr qsizetype kMaxEntriesPerPage = 100;

// The member of an object, or null when the value is no object or lacks it.
const ordered_json &member(const ordered_json &value, const char *key)
{
    static const ordered_json absent;
    if (!value.is_object())
        return absent;
    const auto found = value.find(key);
    return found == value.end() ? absent : *found;
}

bool isNumberZero(const ordered_json &value)
{
    return value.is_number() && value.get<double>() == 0;
}

// A page number as sent: a number or a decimal text; anything else counts as absent.
qint64 pageNumber(const ordered_json &value)
{
    qint64 number = 0;
    if (value.is_number_integer()) {
        number = value.get<qint64>();
    } else if (value.is_number_float()) {
        const double real = value.get<double>();
        number = std::trunc(real) == real && std::fabs(real) < 1e15 ? qint64(real) : 0;
    } else if (value.is_string()) {
        number = QString::fromStdString(value.get<std::string>()).toLongLong();
    }
    return number == 0 ? 1 : number;
}

QString failureReason(const ordered_json &document)
{
    const QString message = officialTextForm(member(document, "errorMessage"));
    if (!message.isEmpty())
        return message;
    const ordered_json &code = member(document, "errorCode");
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

QString officialTextForm(const ordered_json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_unsigned())
        return QString::number(value.get<quint64>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_number_float()) {
        const double real = value.get<double>();
        if (std::trunc(real) == real && std::fabs(real) < 1e15)
            return QString::number(qint64(real));
        return QString::number(real, 'g', QLocale::FloatingPointShortest);
    }
    if (value.is_null())
        return {};
    return QString::fromStdString(value.dump());
}

Draw mapOfficialRecord(const ordered_json &entry)
{
    if (officialTextForm(member(entry, "lotteryGameNum")) != QStringLiteral("85"))
        throw UserError(QStringLiteral("返回记录不是超级大乐透"));
    Draw draw;
    draw.issue = trimmed(officialTextForm(member(entry, "lotteryDrawNum")));
    draw.date = trimmed(officialTextForm(member(entry, "lotteryDrawTime")));
    const QStringList parts =
        splitAtWhiteSpace(trimmed(officialTextForm(member(entry, "lotteryDrawResult"))));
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
    // A full-year issue (2026139) would be stored beside the five-digit one of the same draw.
    // Any other issue is left as it is for the validation, as is the issue of a bad date.
    if (DrawDate date; drawDateProblem(draw.date, &date).isNull()) {
        if (const GameIssue game = gameIssue(draw.issue, date.year); game.shortened)
            draw.issue = game.issue.toString();
    }
    draw.source = QStringLiteral("中国体彩网官方接口");
    return draw;
}

OfficialPageContent parseOfficialPage(const ordered_json &document)
{
    if (!document.is_object() && !document.is_array())
        throw UserError(QStringLiteral("官方接口返回内容不是JSON对象"));
    if (member(document, "success") != ordered_json(true) ||
        officialTextForm(member(document, "errorCode")) != QStringLiteral("0"))
        throw UserError(QStringLiteral("官方接口返回失败：") + failureReason(document));
    const ordered_json &value = member(document, "value");
    const ordered_json &list = member(value, "list");
    if (!list.is_array() || list.empty())
        throw UserError(QStringLiteral("官方接口没有返回有效开奖记录"));
    if (qsizetype(list.size()) > kMaxEntriesPerPage)
        throw UserError(QStringLiteral("官方接口单页返回记录超过预期上限"));

    OfficialPageContent content;
    for (const ordered_json &entry : list)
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
    content.pageNo = pageNumber(member(value, "pageNo"));
    content.pages = pageNumber(member(value, "pages"));
    return content;
}

OfficialPage requestOfficialPage(const OfficialHttpGet &get, const QString &url)
{
    const OfficialHttpResponse response = get(url);
    if (response.status < 200 || response.status > 299)
        throw UserError(QStringLiteral("官方接口HTTP错误：%1").arg(response.status));
    const QString notJson = QStringLiteral("官方接口返回的不是有效JSON");
    // The JSON library ends the text at a NUL byte and would take the page before it, keeping
    // what follows in the audit; JSON text holds none (the backup reader refuses it too).
    if (response.body.contains(QChar(0)))
        throw UserError(notJson);
    OfficialPage page;
    page.document = ordered_json::parse(response.body.toStdString(), nullptr, false);
    if (page.document.is_discarded())
        throw UserError(notJson);
    page.content = parseOfficialPage(page.document);
    page.body = response.body;
    page.httpStatus = response.status;
    page.contentType = response.contentType;
    return page;
}
