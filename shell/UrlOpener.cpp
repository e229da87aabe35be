/*
 * Parses an address strictly, checks its scheme against a fixed list and then passes it to the
 * desktop.
 */
#include "shell/UrlOpener.h"

#include "core/UserError.h"

#include <QDesktopServices>

bool isOpenableUrl(const QUrl &url)
{
    static const QStringList schemes {QStringLiteral("http"), QStringLiteral("https"),
                                      QStringLiteral("mailto"), QStringLiteral("tel")};
    // QUrl stores the scheme in lower case, so "HTTPS:" matches as well.
    return url.isValid() && schemes.contains(url.scheme());
}

void openUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!isOpenableUrl(parsed))
        throw UserError(QStringLiteral("不允许打开此地址：") + url);
    if (!QDesktopServices::openUrl(parsed))
        throw UserError(QStringLiteral("无法打开地址：") + url);
}
