#pragma once

#include "core/store/Store.h"
#include "shell/Database.h"

// A database file opened with the store started on it, as the program's database worker opens
// one: every command works on the tables and the seeded snapshot.
class StoreDatabase : public Database
{
public:
    explicit StoreDatabase(const QString &path)
        : Database(path)
    {
        startStore(*this);
    }
};
