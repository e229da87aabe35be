/*
 * Plays the draw-history API for the loopback server. officialHistory returns a handler that reads
 * the query of each request, cuts the matching slice out of its history, and wraps it as entries,
 * document and JSON reply in turn. syntheticHistory supplies predictable draws to serve.
 */
#include "tests/support/HttpsOfficialPages.h"

#include <QUrl>
#include <QUrlQuery>

using nlohmann::ordered_json;

namespace {

constexpr int kPageSize = 100;

std::string numbersText(const Draw &draw)
{
    QStringList parts;
    for (int n : draw.front)
        parts.append(twoDigit(n));
    for (int n : draw.back)
        parts.append(twoDigit(n));
    return parts.join(u' ').toStdString();
}

ordered_json entries(const QList<Draw> &draws)
{
    // Starts as an explicit array so that no draws give [] rather than null.
    ordered_json list = ordered_json::array();
    for (const Draw &draw : draws)
        list.push_back(officialEntry(draw));
    return list;
}

} // namespace

ordered_json officialEntry(const Draw &draw)
{
    return ordered_json {{"lotteryGameNum", "85"},
                         {"lotteryDrawNum", draw.issue.toStdString()},
                         {"lotteryDrawTime", draw.date.toStdString()},
                         {"lotteryDrawResult", numbersText(draw)}};
}

ordered_json officialDocument(const ordered_json &list, qint64 pageNo, qint64 pages)
{
    return ordered_json {
        {"success", true},
        {"errorCode", "0"},
        {"errorMessage", "处理成功"},
        {"value", {{"list", list}, {"pageNo", pageNo}, {"pages", pages}, {"pageSize", kPageSize}}}};
}

QList<Draw> syntheticHistory(int count, QDate newest)
{
    QList<Draw> draws;
    QDate date = newest;
    for (int i = 0; i < count; ++i) {
        // The numbers wrap to stay in range: a runs from 1 to 31, so the front ends at 35 at most,
        // and b from 1 to 11, so the back ends at 12.
        const int a = i % 31 + 1;
        const int b = i % 11 + 1;
        draws.append(Draw {QString::number(899999 - i),
                           date.toString(Qt::ISODate),
                           {a, a + 1, a + 2, a + 3, a + 4},
                           {b, b + 1},
                           QString()});
        // Gaps alternate between two and three days, so every two draws span five days.
        date = date.addDays(i % 2 == 0 ? -2 : -3);
    }
    return draws;
}

HttpsTestServer::Handler officialHistory(QList<Draw> history, bool overlap)
{
    // The handler owns its history, so it can answer after this function has returned.
    return [history = std::move(history), overlap](const HttpsTestRequest &request) {
        const QUrlQuery query(QUrl(QString::fromLatin1(request.target)).query());
        if (query.hasQueryItem(QStringLiteral("termLimits"))) {
            const int limit = query.queryItemValue(QStringLiteral("termLimits")).toInt();
            return officialReply(officialDocument(entries(history.mid(0, limit))));
        }
        const int pageNo = query.queryItemValue(QStringLiteral("pageNo")).toInt();
        // With overlap, page 2 starts at index 99, which is also the last draw of page 1.
        const int step = overlap ? kPageSize - 1 : kPageSize;
        // Rounds up the pages needed after the first: 250 draws give (150 + 99) / 100 + 1 = 3.
        // With fewer than 100 draws the division truncates to 0, leaving one page, even for an
        // empty history.
        const int pages = int((history.size() - kPageSize + step - 1) / step) + 1;
        // mid() shortens the last page and gives an empty list past the end.
        const QList<Draw> page = history.mid((pageNo - 1) * step, kPageSize);
        return officialReply(officialDocument(entries(page), pageNo, pages));
    };
}

HttpsTestReply officialReply(const ordered_json &document)
{
    return HttpsTestReply::json(QByteArray::fromStdString(document.dump()));
}
