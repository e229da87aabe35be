#pragma once

#include "core/UserError.h"
#include "core/data/SqlConnection.h"

// Passes every statement on to a real connection except the k-th (counted from 1 over execute and
// select alike), which fails the way the database would reject it; with Persistent every later
// statement fails too, as on a disk that has gone away.
class StatementFault : public SqlConnection
{
public:
    enum class Mode { Once, Persistent };

    StatementFault(SqlConnection &inner, int k, Mode mode = Mode::Once)
        : m_inner(inner)
        , m_k(k)
        , m_mode(mode)
    {
    }

    SqlExecResult execute(const QString &sql, const QVariantList &params = {}) override
    {
        failIfDue(sql);
        return m_inner.execute(sql, params);
    }

    QList<SqlRow> select(const QString &sql, const QVariantList &params = {}) override
    {
        failIfDue(sql);
        return m_inner.select(sql, params);
    }

    bool inTransaction() override { return m_inner.inTransaction(); }

    // Whether the k-th statement was reached (and failed).
    bool struck() const { return m_seen >= m_k; }
    // The text of the failure at statement k.
    static QString message(int k) { return QStringLiteral("injected failure %1").arg(k); }

private:
    void failIfDue(const QString &)
    {
        ++m_seen;
        if (m_seen == m_k || (m_mode == Mode::Persistent && m_seen > m_k))
            throw UserError(message(m_k));
    }

    SqlConnection &m_inner;
    int m_k;
    Mode m_mode;
    int m_seen = 0;
};
