/*
 * Builds the request addresses in layers: the scope, then the fixed query, then the paging keys.
 * Later keys are appended with "&" because officialBaseUrl has already opened the query with "?".
 */
#include "core/sync/OfficialApi.h"

QString officialApiScope(const QString &host)
{
    return QStringLiteral("https://") + host +
           QStringLiteral("/gateway/lottery/getHistoryPageListV1.qry");
}

QString officialBaseUrl(const QString &host)
{
    return officialApiScope(host) + QStringLiteral("?gameNo=85&provinceId=0&isVerify=1");
}

QString officialRecentUrl(const QString &host)
{
    return officialBaseUrl(host) + QStringLiteral("&termLimits=%1").arg(kOfficialPageSize);
}

QString officialPageUrl(const QString &host, int pageNo)
{
    return officialBaseUrl(host) +
           QStringLiteral("&pageNo=%1&pageSize=%2").arg(pageNo).arg(kOfficialPageSize);
}

QString officialApiUrlForDisplay(const QString &host)
{
    return host + QStringLiteral(" · 中国体彩网官方历史开奖接口");
}
