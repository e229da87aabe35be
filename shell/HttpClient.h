#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <atomic>

class QNetworkAccessManager;
class QNetworkReply;

struct HttpResponse
{
    int status = 0;
    QString statusText;
    QString url; // after redirects
    QList<QPair<QString, QString>> headers;
    QString body; // decoded as UTF-8

    // Value of the first header of that name, compared without regard to case; empty when absent.
    QString header(QStringView name) const;
};

struct HttpLimits
{
    int maxRedirections = 3;
    // Until the request has gone out on an established (TLS) connection.
    int connectTimeoutMs = 15000;
    // Longest pause without data once the request is out: a peer that accepts and then never
    // answers must not hold the program.
    int readTimeoutMs = 30000;
    // Longest time for the whole request, redirects included: a peer that sends a byte now and
    // then keeps the pause short and would hold it for days.
    int requestTimeoutMs = 60000;
    qint64 maxBodyBytes = 16 * 1024 * 1024;
};

// GET over HTTPS, confined to the URLs that start with one prefix; redirects are followed only
// inside that prefix too. get() blocks the calling thread (it runs its own event loop there), so
// call it off the UI thread, one request at a time; cancel() may come from any thread.
class HttpClient
{
public:
    explicit HttpClient(QString scopePrefix, HttpLimits limits = {});

    // Throws UserError on failure: a Chinese sentence, then the transport's message (or the
    // scope refusal) after a colon. Any HTTP status is a response.
    HttpResponse get(const QString &url);

    // Fails the request in flight, and every later one, with a cancellation message.
    void cancel();

    // Trusts these certificates besides the system's (for a test server's own certificate).
    void addTrustedCertificates(const QList<QSslCertificate> &certificates);

    bool inScope(const QString &url) const;

    // The address a redirect from `from` leads to, for the Location header given: resolved
    // against `from` (dot segments removed), fully encoded, as the scope check sees it.
    static QString redirectTarget(const QUrl &from, const QString &location);

private:
    struct Hop
    {
        HttpResponse response;
        QString redirectTarget; // empty unless the answer is a redirect
    };

    Hop exchange(QNetworkAccessManager &manager, const QUrl &url, const QDeadlineTimer &deadline);
    void track(QNetworkReply *reply);

    QString m_scopePrefix;
    HttpLimits m_limits;
    QList<QSslCertificate> m_extraCertificates;
    std::atomic_bool m_cancelled = false;
    QMutex m_mutex; // guards m_inFlight
    QNetworkReply *m_inFlight = nullptr;
};
