#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

struct SqlExecResult
{
    qint64 rowsAffected = 0;
    qint64 lastInsertId = 0;
};

// One result row: column names in result order with their values. Values are null,
// qint64 (INTEGER, NUMERIC), double (REAL), QString (TEXT, DATE, TIME, DATETIME), bool (BOOLEAN)
// or QByteArray (BLOB).
struct SqlRow
{
    QStringList columns;
    QVariantList values;

    QVariant value(QStringView column) const
    {
        const qsizetype at = columns.indexOf(column);
        return at < 0 ? QVariant() : values.at(at);
    }
};

// One database connection. Statements run in the order issued; "?" parameters bind in order
// (QString as TEXT, integral numbers as INTEGER, other numbers as REAL, null as NULL).
// A statement the database rejects throws UserError with the database's own text.
class SqlConnection
{
public:
    virtual ~SqlConnection() = default;

    virtual SqlExecResult execute(const QString &sql, const QVariantList &params = {}) = 0;
    virtual QList<SqlRow> select(const QString &sql, const QVariantList &params = {}) = 0;
    // The rows of a query handed to row one at a time as they are read, for results too large to
    // hold at once. row must not run statements on this connection.
    virtual void selectEach(const QString &sql, const QVariantList &params,
                            const std::function<void(const SqlRow &)> &row) = 0;
    // Whether a transaction is open. The database ends one by itself after some failures (a full
    // disk, an I/O error).
    virtual bool inTransaction() = 0;
};
