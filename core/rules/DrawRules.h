#pragma once

#include "core/UserError.h"
#include "core/rules/Draw.h"
#include "core/rules/NumberList.h"

// The draw rules, in the order in which they are tried, over number lists of either kind: typed
// (QList<int>, arrays of int) or read from JSON, where an entry may be text or fractional. The
// date is a text, or a DrawDate read from one (then its normalised text is checked).
// Gives the message of the first rule that fails, or a null text.
template<typename Date, typename FrontList, typename BackList>
QString drawRulesProblem(QStringView issue, const Date &date, const FrontList &front,
                         const BackList &back)
{
    if (!isValidIssue(issue)) {
        return QStringLiteral("期号应为5至7位数字");
    }
    if (QString problem = drawDateProblem(date); !problem.isNull()) {
        return problem;
    }
    const auto prefixed = [issue](const QString &message) {
        return issue.toString() + u' ' + message;
    };
    if (!hasDistinctEntries(front, kFrontCount)) {
        return prefixed(QStringLiteral("前区必须为5个不重复码"));
    }
    if (!allNumbersInRange(front, kFrontMax)) {
        return prefixed(QStringLiteral("前区号码超出 01?35"));
    }
    if (!hasDistinctEntries(back, kBackCount)) {
        return prefixed(QStringLiteral("后区必须为2个不重复码"));
    }
    if (!allNumbersInRange(back, kBackMax)) {
        return prefixed(QStringLiteral("后区号码超出 01?12"));
    }
    return {};
}

// The same rules; throws UserError with the message of the first that fails.
template<typename List>
void checkDrawRules(const QString &issue, const QString &date, const List &front, const List &back)
{
    if (QString problem = drawRulesProblem(QStringView(issue), QStringView(date), front, back);
        !problem.isNull()) {
        throw UserError(problem);
    }
}
