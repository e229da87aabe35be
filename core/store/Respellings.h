#pragma once

#include "core/rules/Draw.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Earlier versions stored a restored issue as it was written (" 26139 ", 2026139), and the next
// load seeded the snapshot's draw beside it. Such a row is another spelling of the issue the
// store now keeps (FullYearIssue.h).
struct Respellings
{
    // Stored issues whose row is the same draw as the one stored, or about to be seeded, under
    // the issue's own form: plain duplicates, to be dropped.
    QStringList duplicates;
    // Rows left as they are (their numbers or date differ), by the issue each stands for when no
    // row holds that issue itself: the snapshot's draw of it is not seeded beside the row, and an
    // import compares with the row.
    QHash<QString, QString> kept;
};

// The respellings among every stored draw; quick when no stored issue may be one
// (mayBeRespelled).
Respellings findRespellings(const QList<Draw> &stored, const QList<Draw> &snapshot);
