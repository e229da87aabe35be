#pragma once

#include "core/sync/OfficialApi.h"
#include "shell/HttpClient.h"

// The HTTP client confined to the official endpoint of that host.
HttpClient makeOfficialHttpClient(const QString &host, HttpLimits limits = {});

// The official API reached through client (which must outlive the result), the system clock.
OfficialApi officialApiOver(HttpClient &client, const QString &host);
