#pragma once

#include "BuildSettings.h"

#include <QDateTime>
#include <QString>

#include <functional>

inline constexpr int kOfficialPageSize = 100;

struct OfficialHttpResponse
{
    int status = 0;
    QString contentType; // empty when the header is absent
    QString body; // decoded as UTF-8
};

// One GET of an address; throws UserError with the transport's message when no answer arrives.
// Any HTTP status is an answer.
using OfficialHttpGet = std::function<OfficialHttpResponse(const QString &url)>;

// What a synchronisation talks to: the API host, the way to reach it and the clock.
struct OfficialApi
{
    QString host = QString::fromLatin1(kOfficialApiHost);
    OfficialHttpGet get;
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTimeUtc();
    };
};

// "https://{host}/gateway/lottery/getHistoryPageListV1.qry": every request starts with it, and
// the HTTP client reaches nothing else.
QString officialApiScope(const QString &host);
// The scope with the fixed query keys (game, province, verification).
QString officialBaseUrl(const QString &host);
QString officialRecentUrl(const QString &host);
QString officialPageUrl(const QString &host, int pageNo);

// "{host} · 中国体彩网官方历史开奖接口"
QString officialApiUrlForDisplay(const QString &host = QString::fromLatin1(kOfficialApiHost));
