#pragma once

#include "core/UserError.h"
#include "tests/support/InterceptedConnection.h"

// Passes every statement on to a real connection except the k-th (counted from 1 over execute and
// select alike), which fails the way the database would reject it; with Persistent every later
// statement fails too, as on a disk that has gone away.
class StatementFault : public InterceptedConnection
{
public:
    enum class Mode { Once, Persistent };

    StatementFault(SqlConnection &inner, int k, Mode mode = Mode::Once)
        : InterceptedConnection(inner)
        , m_k(k)
        , m_mode(mode)
    {
    }

    // Whether the k-th statement was reached (and failed).
    bool struck() const { return m_seen >= m_k; }
    // The text of the failure at statement k.
    static QString message(int k) { return QStringLiteral("injected failure %1").arg(k); }

private:
    void intercept(const QString &) override
    {
        ++m_seen;
        if (m_seen == m_k || (m_mode == Mode::Persistent && m_seen > m_k))
            throw UserError(message(m_k));
    }

    int m_k;
    Mode m_mode;
    int m_seen = 0;
};
