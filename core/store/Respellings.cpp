#include "core/store/Respellings.h"

#include "core/rules/FullYearIssue.h"

#include <QHash>

Respellings findRespellings(const QList<Draw> &stored, const QList<Draw> &snapshot)
{
    // Each respelled row under the issue's own form, with the stored form.
    QList<std::pair<QString, Draw>> respelled;
    for (const Draw &row : stored) {
        if (!mayBeRespelled(row.issue))
            continue;
        const GameIssue game = storedIssue(row.issue, row.date);
        if (!game.problem.isNull() || game.issue == row.issue)
            continue;
        Draw own = row;
        own.issue = game.issue.toString();
        respelled.append({row.issue, std::move(own)});
    }
    Respellings result;
    if (respelled.isEmpty())
        return result;

    QHash<QString, const Draw *> storedDraws;
    for (const Draw &draw : stored)
        storedDraws.insert(draw.issue, &draw);
    QHash<QString, const Draw *> snapshotDraws;
    for (const Draw &draw : snapshot)
        snapshotDraws.insert(draw.issue, &draw);
    // A differing row keeps the snapshot's draw out first, so that a same one is not dropped for
    // a draw that is then not seeded.
    QList<std::pair<QString, QString>> same; // the stored form, the issue's own
    for (const auto &[issue, draw] : std::as_const(respelled)) {
        const Draw *stored = storedDraws.value(draw.issue);
        const Draw *own = stored ? stored : snapshotDraws.value(draw.issue);
        if (own && sameDraw(*own, draw))
            same.append({issue, draw.issue});
        else if (!stored && !result.kept.contains(draw.issue))
            result.kept.insert(draw.issue, issue);
    }
    for (const auto &[issue, own] : std::as_const(same)) {
        if (storedDraws.contains(own) || !result.kept.contains(own))
            result.duplicates.append(issue);
    }
    return result;
}
