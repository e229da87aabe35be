#pragma once

#include <QByteArray>

// A valid backup of one draw, one plan of one ticket and one strategy, of 2.6 MB: the ticket or
// the strategy's constraints carries 200 000 members besides its own.
enum class ManyKeys { InTicket, InConstraints };

inline QByteArray manyKeysBackup(ManyKeys where)
{
    constexpr int keys = 200000;
    QByteArray extra;
    extra.reserve(keys * 13);
    for (int i = 0; i < keys; ++i)
        extra += "\"k" + QByteArray::number(i).rightJustified(7, '0') + "\":1,";
    const QByteArray ticket = "{" + (where == ManyKeys::InTicket ? extra : QByteArray()) +
                              R"("front":[1,2,3,4,5],"back":[1,2]})";
    const QByteArray constraints =
        "{" + (where == ManyKeys::InConstraints ? extra : QByteArray()) + R"("sum":[60,120]})";
    return R"({"format":"VARDELO_BACKUP","version":1,"data":{"draws":[{"issue":"27001",)"
           R"("date":"2027-01-02","front":[1,2,3,4,5],"back":[1,2],"source":"a.csv"}],)"
           R"("plans":[{"id":1,"name":"p","type":"单式","tickets":[)" +
           ticket +
           R"(],"betCount":1,"cost":2,"note":"","createdAt":"2026-12-03T08:00:00.000Z"}],)"
           R"("strategies":[{"id":"s1","name":"s","constraints":)" +
           constraints +
           R"(,"updatedAt":"2026-12-03T08:00:00.000Z"}],"importLogs":[],"officialSyncAudits":[]}})";
}
