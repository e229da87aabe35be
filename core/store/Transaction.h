#pragma once

#include "core/store/SqlConnection.h"

#include <type_traits>
#include <utility>

namespace TransactionDetail {

// Runs body between begin and COMMIT. When anything after begin fails (COMMIT included) the
// transaction is rolled back and the failure passed on; a failing ROLLBACK is raised instead.
// When the database has already rolled back by itself (a full disk), no ROLLBACK is sent: it
// could only fail and hide the real cause.
template<typename Body>
auto run(SqlConnection &db, const QString &begin, Body &&body)
{
    db.execute(begin);
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            db.execute(QStringLiteral("COMMIT"));
        } else {
            auto result = body();
            db.execute(QStringLiteral("COMMIT"));
            return result;
        }
    } catch (...) {
        if (db.inTransaction())
            db.execute(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace TransactionDetail

// Runs body in a write transaction: BEGIN IMMEDIATE takes the database's write lock before body
// reads anything, so what body reads stays true until COMMIT, and a second program writing to the
// same file waits for this one instead of acting on what it read before.
template<typename Body>
auto runInTransaction(SqlConnection &db, Body &&body)
{
    return TransactionDetail::run(db, QStringLiteral("BEGIN IMMEDIATE"), std::forward<Body>(body));
}

// Runs body in a read transaction: every read of body sees the database as it was at the first
// one, whatever another program commits meanwhile, so that reads of several tables agree.
template<typename Body>
auto runInReadTransaction(SqlConnection &db, Body &&body)
{
    return TransactionDetail::run(db, QStringLiteral("BEGIN"), std::forward<Body>(body));
}
