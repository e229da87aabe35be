#pragma once

#include "core/data/SqlConnection.h"

// Runs body between BEGIN and COMMIT. When anything after BEGIN fails (COMMIT included) the
// transaction is rolled back and the failure passed on; a failing ROLLBACK is raised instead.
template<typename Body>
void runInTransaction(SqlConnection &db, Body &&body)
{
    db.execute(QStringLiteral("BEGIN"));
    try {
        body();
        db.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        db.execute(QStringLiteral("ROLLBACK"));
        throw;
    }
}
