// The HTTP client's scope: an address it accepts, directly or as the target of a redirect (whose
// Location header comes from outside), is always the official endpoint over HTTPS on the
// official host, however the text is written.
#include "core/sync/OfficialApi.h"
#include "fuzz/FuzzInput.h"
#include "shell/HttpClient.h"

#include <QUrl>

namespace {

const QString kHost = QStringLiteral("webapi.sporttery.cn");

void requireInsideTheScope(const QString &address)
{
    const QUrl url(address);
    require(url.isValid());
    require(url.scheme() == QStringLiteral("https"));
    require(url.host() == kHost);
    require(url.port() == -1);
    require(url.userInfo().isEmpty());
    require(url.path().startsWith(QStringLiteral("/gateway/lottery/getHistoryPageListV1.qry")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const HttpClient client(officialApiScope(kHost));
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    if (client.inScope(text))
        requireInsideTheScope(text);
    const QString redirected = HttpClient::redirectTarget(QUrl(officialRecentUrl(kHost)), text);
    if (client.inScope(redirected)) {
        requireInsideTheScope(redirected);
        // Resolved like this, no dot segment is left to lead the server elsewhere ("..." is an
        // ordinary name).
        const QStringList segments = QUrl(redirected).path().split(u'/');
        require(!segments.contains(QStringLiteral(".")) &&
                !segments.contains(QStringLiteral("..")));
    }
    return 0;
}
