/*
 * Adapts the HTTP client to the official data interface: the host decides the client's scope, and
 * a response is cut down to status, content type and body.
 */
#include "shell/HttpOfficialApi.h"

HttpClient makeOfficialHttpClient(const QString &host, HttpLimits limits)
{
    return HttpClient(officialApiScope(host), limits);
}

OfficialApi officialApiOver(HttpClient &client, const QString &host)
{
    OfficialApi api;
    api.host = host;
    api.get = [&client](const QString &url) {
        const HttpResponse response = client.get(url);
        return OfficialHttpResponse {response.status, response.header(u"content-type"),
                                     response.body};
    };
    return api;
}
