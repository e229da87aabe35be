#pragma once

#include "core/UserError.h"
#include "core/store/SqlConnection.h"
#include "core/store/Store.h"
#include "shell/Database.h"
#include "tests/support/InterceptedConnection.h"
#include "tests/support/QtTestPrinting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// A fresh database file in a temporary folder, which is also the data directory's base, with the
// store's tables; the snapshot is not seeded yet.
class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("VARDELO_CONFIG_HOME", m_dir.path().toUtf8());
        m_db = std::make_unique<Database>(path());
        openStore(*m_db);
    }

    QString path() const { return m_dir.filePath(QStringLiteral("vardelo.db")); }
    Database &db() { return *m_db; }

    qint64 count(const QString &table)
    {
        return db()
            .select(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table)
            .first()
            .value(u"n")
            .toLongLong();
    }

    // A fixed clock, so timestamps can be asserted.
    static StoreClock fixedClock(const char *iso)
    {
        const QDateTime instant =
            QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
        return [instant] {
            return instant;
        };
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
};

// Passes statements on to a real connection, but fails those for which matches() holds from the
// nth (counted from 1) on, the way the database would reject them.
class FailingConnection : public InterceptedConnection
{
public:
    FailingConnection(SqlConnection &inner, std::function<bool(const QString &)> matches, int nth)
        : InterceptedConnection(inner)
        , m_matches(std::move(matches))
        , m_nth(nth)
    {
    }

private:
    void intercept(const QString &sql) override
    {
        if (m_matches(sql) && ++m_seen >= m_nth)
            throw UserError(QStringLiteral("injected failure at ") + sql.section(u' ', 0, 0));
    }

    std::function<bool(const QString &)> m_matches;
    int m_nth;
    int m_seen = 0;
};

// Every row of every table of the database (the id counters of sqlite_sequence included), to
// compare before and after an operation.
struct TableDump
{
    QList<QVariantList> rows;
    friend bool operator==(const TableDump &, const TableDump &) = default;
};

inline TableDump dump(SqlConnection &db)
{
    TableDump result;
    for (const SqlRow &table : db.select(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        const QString name = table.values.first().toString();
        result.rows.append({name});
        for (const SqlRow &row : db.select(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(name)))
            result.rows.append(row.values);
    }
    return result;
}

inline std::function<bool(const QString &)> startsWith(const char *prefix)
{
    const QString text = QString::fromLatin1(prefix);
    return [text](const QString &sql) {
        return sql.startsWith(text);
    };
}
