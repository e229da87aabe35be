#pragma once

#include "core/store/SqlConnection.h"

#include <QList>
#include <QString>

// One schema step; there is no reverse step.
struct Migration
{
    qint64 version = 0;
    QString description;
    QString sql; // one statement
};

// The program's migration list for vardelo.db.
QList<Migration> programMigrations();

// Creates the bookkeeping table when missing and runs, in ascending version order, every
// migration not recorded yet, with its record (version, description, success, SHA-384 checksum of
// the SQL, execution time in nanoseconds), all in one write transaction that reads the record
// first, so two programs opening a new file at once apply each step once. A migration recorded
// with the same checksum is skipped; one recorded with another checksum throws UserError.
void applyMigrations(SqlConnection &db, QList<Migration> migrations);
