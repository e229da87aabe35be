/*
 * Fetches a URL by GET, one hop at a time. get() checks the scope, then exchange() sends a single
 * request and waits for it in a local event loop. A redirect comes back to get() as a target,
 * which must pass the scope check before the next hop starts. All hops share one deadline, while
 * the connect and idle timers start afresh for each. Only m_cancelled and m_inFlight are shared
 * with the thread that calls cancel(), through the mutex and an atomic flag.
 */
#include "shell/HttpClient.h"

#include "core/UserError.h"
#include "shell/Identity.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include <optional>

namespace {

// Errors that only reflect the HTTP status of an answer that did arrive: Qt turns every status
// from 400 on into one of these (400 and 418 into an invalid operation, 407 into a proxy
// authentication error, whether or not a proxy is in use).
bool isStatusError(QNetworkReply::NetworkError error)
{
    // NoError belongs here too, so that exchange() accepts a plain 200 or an unfollowed redirect
    // by the same test.
    return error == QNetworkReply::NoError ||
           error == QNetworkReply::ProxyAuthenticationRequiredError ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError &&
            error <= QNetworkReply::UnknownServerError);
}

bool isRedirectStatus(int status)
{
    // Other 3xx answers, such as 304, go back to the caller as ordinary responses.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// What the user reads: a Chinese sentence, then the technical text for whoever looks further.
UserError failure(const QString &sentence, const QString &technical)
{
    return UserError(sentence + u'：' + technical);
}

UserError cancelled(const QUrl &url)
{
    return failure(QStringLiteral("请求已取消"),
                   QStringLiteral("request cancelled: ") + url.toString());
}

UserError outOfScope(const QString &url)
{
    return failure(QStringLiteral("地址不在允许访问的范围内，已拒绝"),
                   QStringLiteral("url not allowed on the configured scope: ") + url);
}

// The sentence for a failure Qt reports with a text of its own.
QString transportSentence(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("无法连接服务器（连接被拒绝）");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("服务器中途断开了连接");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("找不到服务器，请检查网络连接");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("连接服务器超时");
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("请求已取消");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("无法建立安全连接");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return QStringLiteral("网络暂时不可用");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("无法通过代理服务器连接");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolFailure:
        return QStringLiteral("服务器的回应无法识别");
    default:
        // The system's text, which exchange() appends, tells these remaining errors apart.
        return QStringLiteral("网络请求失败");
    }
}

} // namespace

QString HttpResponse::header(QStringView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpClient::HttpClient(QString scopePrefix, HttpLimits limits)
    : m_scopePrefix(std::move(scopePrefix))
    , m_limits(limits)
{
}

bool HttpClient::inScope(const QString &url) const
{
    // A case-sensitive comparison of text, so the URL must be spelled exactly as the prefix is.
    return url.startsWith(m_scopePrefix);
}

QString HttpClient::redirectTarget(const QUrl &from, const QString &location)
{
    // From the path "/a/b", the location "../c" leads to "/c"; an absolute location replaces the
    // whole address.
    return from.resolved(QUrl(location)).toString(QUrl::FullyEncoded);
}

void HttpClient::addTrustedCertificates(const QList<QSslCertificate> &certificates)
{
    // The list is read by exchange() without a lock, so add certificates before the first get().
    m_extraCertificates += certificates;
}

void HttpClient::cancel()
{
    QMutexLocker lock(&m_mutex);
    // Never reset: a cancelled client stays cancelled. It is set before m_inFlight is looked at,
    // which pairs with the order in exchange().
    m_cancelled = true;
    // The reply lives on the fetching thread; let that thread abort it.
    if (m_inFlight)
        QMetaObject::invokeMethod(m_inFlight, &QNetworkReply::abort, Qt::QueuedConnection);
}

void HttpClient::track(QNetworkReply *reply)
{
    QMutexLocker lock(&m_mutex);
    m_inFlight = reply;
}

HttpResponse HttpClient::get(const QString &url)
{
    if (!inScope(url))
        throw outOfScope(url);
    QNetworkAccessManager manager; // owns the replies; lives on this thread for this call only
    // Started once, before the first hop, so that a chain of redirects cannot win extra time.
    const QDeadlineTimer deadline(m_limits.requestTimeoutMs);
    QUrl current(url);
    for (int redirects = 0;; ++redirects) {
        Hop hop = exchange(manager, current, deadline);
        if (hop.redirectTarget.isEmpty())
            return hop.response;
        // With a limit of 3, the redirects counted 0, 1 and 2 are followed and a fourth redirect
        // answer throws.
        if (redirects >= m_limits.maxRedirections)
            throw failure(QStringLiteral("服务器的重定向次数过多"),
                          QStringLiteral("too many redirects (more than %1): %2")
                              .arg(m_limits.maxRedirections)
                              .arg(current.toString()));
        const QString &target = hop.redirectTarget;
        // Checked before the next exchange(), because afterwards the request would already have
        // gone to the other address.
        if (!inScope(target))
            throw outOfScope(target);
        current = QUrl(target);
    }
}

HttpClient::Hop HttpClient::exchange(QNetworkAccessManager &manager, const QUrl &url,
                                     const QDeadlineTimer &deadline)
{
    QNetworkRequest request(url);
    // Qt would otherwise follow redirects by itself, past the scope check in get().
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // HTTP/1.1 reports when the request has gone out, which ends the connect time-out.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setHeader(
        QNetworkRequest::UserAgentHeader,
        QStringLiteral("Vardelo/%1 (%2)").arg(Identity::version(), Identity::identifier()));
    request.setRawHeader("Origin", QByteArray("app://") + Identity::identifier().toUtf8());
    if (!m_extraCertificates.isEmpty()) {
        // A copy of the default configuration, so the extra certificates add to the system's and
        // apply to this request alone.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_extraCertificates);
        request.setSslConfiguration(ssl);
    }

    // The manager is the reply's parent and deletes it when get() ends, so no path here has to.
    QNetworkReply *reply = manager.get(request);
    track(reply);
    // Looked at only after track(): a cancel() that came earlier found no reply to abort but left
    // the flag, and a later one finds the reply. The reverse order would leave a gap in which a
    // cancellation is lost.
    if (m_cancelled) {
        track(nullptr);
        reply->abort();
        throw cancelled(url);
    }

    QEventLoop loop;
    QTimer connectTimer;
    QTimer idleTimer;
    QTimer deadlineTimer;
    connectTimer.setSingleShot(true);
    idleTimer.setSingleShot(true);
    deadlineTimer.setSingleShot(true);
    QByteArray body;
    std::optional<UserError> failed;
    // Keeps the first reason and ends the wait, since abort() makes the reply emit finished.
    // Without the stored reason the user would read only that the operation was cancelled.
    const auto fail = [&](const QString &sentence, const QString &technical) {
        if (!failed)
            failed = failure(sentence, technical);
        reply->abort();
    };
    const auto failIfTooLarge = [&](qint64 bytes) {
        // A body of exactly maxBodyBytes still passes; one byte more fails.
        if (bytes > m_limits.maxBodyBytes)
            fail(QStringLiteral("服务器返回的内容过大，已停止接收"),
                 QStringLiteral("response body exceeds %1 bytes: %2")
                     .arg(m_limits.maxBodyBytes)
                     .arg(url.toString()));
    };
    // Any sign of progress ends the connect phase and restarts the idle time from zero.
    const auto dataSeen = [&] {
        connectTimer.stop();
        idleTimer.start(m_limits.readTimeoutMs);
    };
    QObject::connect(reply, &QNetworkReply::requestSent, &loop, dataSeen);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        dataSeen();
        // An announced length over the limit stops the transfer before the body is collected. The
        // header may be absent, so readyRead counts the bytes as well.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            failIfTooLarge(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        dataSeen();
        body += reply->readAll();
        failIfTooLarge(body.size());
    });
    QObject::connect(&connectTimer, &QTimer::timeout, &loop, [&] {
        fail(QStringLiteral("连接服务器超时"),
             QStringLiteral("connection timed out after %1 ms: %2")
                 .arg(m_limits.connectTimeoutMs)
                 .arg(url.toString()));
    });
    QObject::connect(&idleTimer, &QTimer::timeout, &loop, [&] {
        fail(QStringLiteral("服务器长时间没有发送数据"),
             QStringLiteral("no data received for %1 ms: %2")
                 .arg(m_limits.readTimeoutMs)
                 .arg(url.toString()));
    });
    QObject::connect(&deadlineTimer, &QTimer::timeout, &loop, [&] {
        fail(QStringLiteral("请求用时过长，已停止"),
             QStringLiteral("request timed out after %1 ms: %2")
                 .arg(m_limits.requestTimeoutMs)
                 .arg(url.toString()));
    });
    // Also fires after an abort, so success, time-out and cancellation all leave the loop here.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The idle timer is not started yet: until the request is out, only the connect time-out and
    // the deadline apply.
    connectTimer.start(m_limits.connectTimeoutMs);
    // Only what earlier hops left: if they took 20000 of 60000 ms, this one gets 40000. With
    // nothing left, the timer fires as soon as the loop runs.
    deadlineTimer.start(int(deadline.remainingTime()));
    // A reply that has already finished will not emit the signal again, and the loop would wait
    // for the deadline.
    if (!reply->isFinished())
        loop.exec();
    // Done while the reply still exists, so cancel() cannot reach a pointer the manager has since
    // deleted.
    track(nullptr);

    // Our own reason comes first, then the cancellation, then Qt's error: both of the former abort
    // the reply, so Qt's error alone would hide them.
    if (failed)
        throw *failed;
    // An answer that was complete when cancel() came is discarded too.
    if (m_cancelled)
        throw cancelled(url);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status alone is not enough: a connection lost in the middle of the body has a status as
    // well, but its error is not a status error.
    if (!status.isValid() || !isStatusError(reply->error()))
        throw failure(transportSentence(reply->error()), reply->errorString());
    // Takes whatever the readyRead handler has not collected, such as the body of a reply that
    // finished before the loop ran.
    body += reply->readAll();

    Hop hop;
    hop.response.status = status.toInt();
    hop.response.statusText =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    hop.response.url = url.toString(QUrl::FullyEncoded);
    for (const auto &[name, value] : reply->rawHeaderPairs())
        hop.response.headers.append({QString::fromLatin1(name), QString::fromUtf8(value)});
    // Decoded in one piece at the end, because a chunk may stop in the middle of a multi-byte
    // character.
    hop.response.body = QString::fromUtf8(body);
    const QString location = hop.response.header(u"location");
    // A redirect status without a Location leaves the target empty, so get() returns it as the
    // final response.
    if (isRedirectStatus(hop.response.status) && !location.isEmpty())
        hop.redirectTarget = redirectTarget(url, location);
    return hop;
}
