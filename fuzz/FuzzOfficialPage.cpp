// One answer of the official API, status and body: it is refused with a message or gives valid
// draws of distinct issues in canonical order.
#include "core/UserError.h"
#include "core/sync/OfficialPage.h"
#include "fuzz/FuzzInput.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the status: mostly 200, sometimes one on either side of the range.
    static const int statuses[] = {200, 200, 200, 200, 204, 299, 199, 300, 404, 418, 500};
    const int status = statuses[data[0] % (sizeof statuses / sizeof statuses[0])];
    const QString body = QString::fromUtf8(fuzzBytes(data + 1, size - 1));
    const OfficialHttpGet get = [&](const QString &) {
        return OfficialHttpResponse {status, QStringLiteral("application/json"), body};
    };
    try {
        const OfficialPage page = requestOfficialPage(get, QStringLiteral("https://host/x"));
        require(status >= 200 && status <= 299);
        const QList<Draw> &draws = page.content.draws;
        require(!draws.isEmpty() && draws.size() <= 100);
        QSet<QString> issues;
        for (qsizetype i = 0; i < draws.size(); ++i) {
            validateDraw(draws[i]);
            issues.insert(draws[i].issue);
            require(i == 0 || compareDraws(draws[i - 1], draws[i]) <= 0);
        }
        require(issues.size() == draws.size());
    } catch (const UserError &error) {
        require(!error.message().isEmpty());
    }
    return 0;
}
