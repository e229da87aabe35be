/*
 * Fetches official draws and packs them with the evidence of where they came from. Both fetches
 * get checked pages from requestOfficialPage, fill a result and end in finish, which derives the
 * digest, size and time. The paged fetch also merges pages by issue, proves that they reach the
 * cut-off and filters by date. Any failure throws, so no partial result is returned.
 */
#include "core/sync/OfficialFetch.h"

#include "core/UserError.h"
#include "core/rules/Text.h"
#include "core/store/JsonQuoted.h"
#include "core/store/Store.h"
#include "core/sync/OfficialPage.h"
#include "core/sync/SyncDigest.h"

#include <QMap>

#include <algorithm>
#include <string>

namespace {

// Checks the shape only, not the calendar. Fixed width and ASCII digits are what let the dates
// below be compared as plain text.
bool isDateText(const QString &text)
{
    // The pattern's size includes its closing NUL, hence the minus one: ten characters are
    // required.
    static constexpr char kPattern[] = "dddd-dd-dd";
    if (text.size() != qsizetype(sizeof kPattern - 1))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (kPattern[i] == 'd' ? !isAsciiDigit(text[i]) : text[i] != QChar(u'-'))
            return false;
    }
    return true;
}

// A JSON string.
std::string quoted(const QString &text)
{
    std::string json;
    appendJsonQuoted(json, text.toStdString());
    return json;
}

// Call it last: digest and length are taken from rawJson, so a later change to that text would
// leave both stale.
void finish(OfficialFetchResult &result, const OfficialApi &api)
{
    result.sha256 = sha256Hex(result.rawJson);
    result.responseBytes = result.rawJson.toUtf8().size();
    result.receivedAt = storeTimestamp(api.now());
}

} // namespace

OfficialFetchResult fetchOfficialRecentDraws(const OfficialApi &api)
{
    const QString url = officialRecentUrl(api.host);
    OfficialPage page = requestOfficialPage(api.get, url);
    OfficialFetchResult result;
    result.draws = std::move(page.content.draws);
    result.endpoint = url;
    // The body exactly as decoded, whereas the paged fetch embeds each page's compact rewriting.
    result.rawJson = page.body;
    result.httpStatus = page.httpStatus;
    result.contentType = page.contentType;
    result.pageCount = 1;
    finish(result, api);
    return result;
}

OfficialFetchResult fetchOfficialDrawsSince(const OfficialApi &api, const QString &cutoffDate,
                                            const QString &endDate)
{
    if (!isDateText(cutoffDate) || !isDateText(endDate))
        throw UserError(QStringLiteral("近五年刷新日期格式无效"));

    QMap<QString, Draw> collected; // by issue
    std::string pages; // the combined document's list, each page's document written once
    QString contentType;
    int status = 200;
    bool reachedCutoff = false;
    int pageCount = 0;
    for (int n = 1; n <= kOfficialMaxPages; ++n) {
        const QString url = officialPageUrl(api.host, n);
        const OfficialPage page = requestOfficialPage(api.get, url);
        const OfficialPageContent &content = page.content;
        // A server that ignored pageNo and repeated a page would otherwise be recorded as having
        // sent older draws.
        if (content.pageNo != n)
            throw UserError(QStringLiteral("官方接口分页异常：请求第%1页，返回第%2页")
                                .arg(n)
                                .arg(content.pageNo));
        ++pageCount;
        // The first page opens the list and later ones add a comma; the closing bracket comes with
        // the combined document after the loop.
        pages += pages.empty() ? "[" : ",";
        pages += "{\"endpoint\":" + quoted(url) + ",\"body\":" + page.document + "}";
        if (!page.contentType.isEmpty())
            contentType = page.contentType;
        status = page.httpStatus;
        for (const Draw &draw : content.draws) {
            // Pages can overlap: if a new draw appears between two requests, the last draw of page
            // 1 returns as the first of page 2. It is then kept once, provided both copies agree.
            const auto known = collected.constFind(draw.issue);
            if (known != collected.constEnd() && !sameDraw(*known, draw))
                throw UserError(QStringLiteral("官方分页数据中期号 %1 内容不一致").arg(draw.issue));
            collected.insert(draw.issue, draw);
        }
        // last() needs a non-empty list, which holds because parseOfficialPage throws on a page
        // without records.
        const QString oldest = content.draws.last().date;
        if (!oldest.isEmpty() && oldest <= cutoffDate)
            reachedCutoff = true;
        // Whichever comes first ends the loop: cut-off reached, last page by the server's count,
        // or a page short of 100 draws.
        if (reachedCutoff || content.pageNo >= content.pages ||
            content.draws.size() < kOfficialPageSize)
            break;
    }

    // Running out of pages early fails just as the page limit does, so a gap at the old end is
    // reported and not returned as a full range.
    if (!reachedCutoff) {
        QString earliest = QStringLiteral("未知");
        if (!collected.isEmpty()) {
            earliest =
                std::min_element(collected.cbegin(), collected.cend(),
                                 [](const Draw &a, const Draw &b) { return a.date < b.date; })
                    ->date;
        }
        throw UserError(QStringLiteral("官方分页达到安全上限，最早仅回溯到 %1，尚未覆盖 %2")
                            .arg(earliest, cutoffDate));
    }

    OfficialFetchResult result;
    // Both bounds are inclusive. Whole pages were collected, so draws beyond either end are
    // dropped here.
    for (const Draw &draw : collected) {
        if (draw.date >= cutoffDate && draw.date <= endDate)
            result.draws.append(draw);
    }
    if (result.draws.isEmpty())
        throw UserError(
            QStringLiteral("官方接口未返回 %1 至 %2 范围内的开奖记录").arg(cutoffDate, endDate));
    // The map is ordered by issue text, so canonical order has to be set again.
    sortDraws(result.draws);

    const std::string combined = "{\"cutoffDate\":" + quoted(cutoffDate) +
                                 ",\"endDate\":" + quoted(endDate) + ",\"pages\":" + pages + "]}";
    // After seven pages this reads pageNo=1..7, a summary; the addresses really requested stand in
    // rawJson.
    result.endpoint =
        officialBaseUrl(api.host) +
        QStringLiteral("&pageNo=1..%1&pageSize=%2").arg(pageCount).arg(kOfficialPageSize);
    result.rawJson = QString::fromStdString(combined);
    result.httpStatus = status;
    result.contentType = contentType;
    result.pageCount = pageCount;
    result.cutoffDate = cutoffDate;
    finish(result, api);
    return result;
}
