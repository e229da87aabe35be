#pragma once

#include "core/rules/Draw.h"

#include <QList>
#include <QString>

// Source label of the built-in snapshot's draws.
QString snapshotSource();

// The built-in snapshot (":/data/dlt_history.csv") in canonical order, each draw with the
// snapshot's source label. Read and parsed anew on every call. Throws UserError
// "无法读取内置开奖数据" when the resource cannot be read, or the first bad row's error.
QList<Draw> loadSnapshotDraws();
