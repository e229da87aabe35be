#pragma once

#include "core/data/SqlConnection.h"

// Runs body between BEGIN and COMMIT. When anything after BEGIN fails (COMMIT included) the
// transaction is rolled back and the failure passed on; a failing ROLLBACK is raised instead.
// When the database has already rolled back by itself (a full disk), no ROLLBACK is sent: it
// could only fail and hide the real cause.
template<typename Body>
void runInTransaction(SqlConnection &db, Body &&body)
{
    db.execute(QStringLiteral("BEGIN"));
    try {
        body();
        db.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        if (db.inTransaction())
            db.execute(QStringLiteral("ROLLBACK"));
        throw;
    }
}
