#pragma once

#include "core/rules/Draw.h"
#include "core/sync/OfficialApi.h"

#include <QList>
#include <QString>

// Most pages one paged fetch asks for before it gives up on reaching the cut-off.
inline constexpr int kOfficialMaxPages = 20;

struct OfficialFetchResult
{
    QList<Draw> draws; // canonical order
    QString endpoint; // the address fetched; for a paged fetch a summary of the pages
    QString rawJson; // the response text; for a paged fetch the combined document
    QString sha256; // of rawJson
    int httpStatus = 0; // paged: that of the last page
    QString contentType; // paged: the last non-empty one
    qint64 responseBytes = 0; // UTF-8 length of rawJson
    QString receivedAt; // when the fetch completed
    int pageCount = 0;
    QString cutoffDate; // paged fetch only
};

// The latest 100 draws, in one request.
OfficialFetchResult fetchOfficialRecentDraws(const OfficialApi &api);

// Pages of 100 draws, newest first, until one reaches back to the cut-off (at most
// kOfficialMaxPages); then the draws dated from the cut-off to the end date. Overlapping pages
// must agree. Both dates are "YYYY-MM-DD".
OfficialFetchResult fetchOfficialDrawsSince(const OfficialApi &api, const QString &cutoffDate,
                                            const QString &endDate);
