#pragma once

#include "core/store/SqlConnection.h"

// Passes every statement on to a real connection once intercept() has let it through; a test
// connection throws there the way the database would reject the statement.
class InterceptedConnection : public SqlConnection
{
public:
    explicit InterceptedConnection(SqlConnection &inner)
        : m_inner(inner)
    {
    }

    SqlExecResult execute(const QString &sql, const QVariantList &params = {}) override
    {
        intercept(sql);
        return m_inner.execute(sql, params);
    }

    QList<SqlRow> select(const QString &sql, const QVariantList &params = {}) override
    {
        intercept(sql);
        return m_inner.select(sql, params);
    }

    void selectEach(const QString &sql, const QVariantList &params,
                    const std::function<void(const SqlRow &)> &row) override
    {
        intercept(sql);
        m_inner.selectEach(sql, params, row);
    }

    bool inTransaction() override { return m_inner.inTransaction(); }

protected:
    virtual void intercept(const QString &sql) = 0;

private:
    SqlConnection &m_inner;
};
