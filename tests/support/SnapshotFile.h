#pragma once

#include <QFile>

// The draws of the built-in snapshot counted in its file (VARDELO_SNAPSHOT_CSV): the lines after
// the header that hold anything. For the tests of the snapshot's reader and of the programs, which
// are checked against the file itself. -1 when the file cannot be read.
inline int snapshotFileRows()
{
    QFile file(QStringLiteral(VARDELO_SNAPSHOT_CSV));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int rows = -1; // the header
    while (!file.atEnd()) {
        if (!file.readLine().trimmed().isEmpty())
            ++rows;
    }
    return rows;
}
