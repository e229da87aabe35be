#pragma once

#include "core/UserError.h"
#include "core/rules/Draw.h"
#include "core/rules/NumberList.h"

// The draw rules, in the order in which they are tried, over number lists of either kind: typed
// (QList<int>) or read from JSON, where an entry may be text or fractional.
template<typename List>
void checkDrawRules(const QString &issue, const QString &date, const List &front, const List &back)
{
    if (!isValidIssue(issue)) {
        throw UserError(QStringLiteral("期号应为5至7位数字"));
    }
    normalizeDrawDate(date);
    const QString prefix = issue + u' ';
    if (!hasDistinctEntries(front, kFrontCount)) {
        throw UserError(prefix + QStringLiteral("前区必须为5个不重复码"));
    }
    if (!allNumbersInRange(front, kFrontMax)) {
        throw UserError(prefix + QStringLiteral("前区号码超出 01?35"));
    }
    if (!hasDistinctEntries(back, kBackCount)) {
        throw UserError(prefix + QStringLiteral("后区必须为2个不重复码"));
    }
    if (!allNumbersInRange(back, kBackMax)) {
        throw UserError(prefix + QStringLiteral("后区号码超出 01?12"));
    }
}
