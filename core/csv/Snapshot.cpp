/*
 * Loads the embedded draw history through the ordinary CSV parser, then sorts it; a single error
 * fails the whole load.
 */
#include "core/csv/Snapshot.h"

#include "core/UserError.h"
#include "core/csv/DataResources.h"
#include "core/csv/DrawCsv.h"

#include <QFile>

QString snapshotSource()
{
    return QStringLiteral("内置历史快照");
}

QList<Draw> loadSnapshotDraws()
{
    // Must come before the file is opened, or the resource may not be there.
    registerDataResources();
    QFile file(QStringLiteral(":/data/dlt_history.csv"));
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("无法读取内置开奖数据"));
    QList<Draw> draws = parseDrawCsvOrThrow(QString::fromUtf8(file.readAll()), snapshotSource());
    sortDraws(draws);
    return draws;
}
