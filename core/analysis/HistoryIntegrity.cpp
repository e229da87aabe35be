/*
 * Checks a list of draws for gaps and disorder. missingIssuesByPrefix groups the issues by all but
 * their last three digits and looks for unused sequence numbers inside each group; integrityReport
 * adds the invalid, duplicate and misordered counts and the date range. An invalid draw still
 * takes part in the other checks.
 */
#include "core/analysis/HistoryIntegrity.h"

#include "core/UserError.h"
#include "core/rules/Text.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

constexpr int kSequenceDigits = 3;

bool isIssueText(const QString &issue)
{
    return issue.size() >= 5 && issue.size() <= 7 && isAsciiDigits(issue);
}

struct IssueYear
{
    int first = 0;
    int last = 0;
    QSet<QString> issues;
};

} // namespace

QStringList missingIssuesByPrefix(const QList<Draw> &draws)
{
    QMap<QString, IssueYear> years;
    for (const Draw &draw : draws) {
        if (!isIssueText(draw.issue))
            continue;
        // "2025012" gives prefix "2025" and sequence 12; isIssueText has made sure of at least two
        // prefix digits.
        const QString prefix = draw.issue.chopped(kSequenceDigits);
        const int sequence = draw.issue.right(kSequenceDigits).toInt();
        const auto found = years.find(prefix);
        if (found == years.end()) {
            years.insert(prefix, {sequence, sequence, {draw.issue}});
            continue;
        }
        found->first = std::min(found->first, sequence);
        found->last = std::max(found->last, sequence);
        found->issues.insert(draw.issue);
    }

    QStringList missing;
    for (auto year = years.cbegin(); year != years.cend(); ++year) {
        // Sequences 12 and 15 alone give 013 and 014; nothing before 12 or after 15 is reported.
        for (int sequence = year->first + 1; sequence < year->last; ++sequence) {
            const QString issue = year.key() + QStringLiteral("%1").arg(sequence, kSequenceDigits,
                                                                        10, QLatin1Char('0'));
            if (!year->issues.contains(issue))
                missing.append(issue);
        }
    }
    // The map orders prefixes, not whole issues: prefix 20 comes before 2007, yet 2007001 sorts
    // before 20150.
    std::sort(missing.begin(), missing.end());
    return missing;
}

IntegrityReport integrityReport(const QList<Draw> &draws)
{
    IntegrityReport report;
    report.total = int(draws.size());
    QSet<QString> issues;
    for (qsizetype p = 0; p < draws.size(); ++p) {
        const Draw &draw = draws.at(p);
        try {
            validateDraw(draw);
        } catch (const UserError &) {
            ++report.invalidCount;
        }
        issues.insert(draw.issue);
        if (p > 0 && draws.at(p - 1).date < draw.date)
            ++report.outOfOrderCount;
    }
    // An issue listed three times counts as two duplicates.
    report.duplicateIssueCount = report.total - int(issues.size());
    report.missingIssues = missingIssuesByPrefix(draws);
    // For an empty list minmax_element returns end iterators, which must not be dereferenced; the
    // dates stay empty.
    if (!draws.isEmpty()) {
        const auto dates =
            std::minmax_element(draws.cbegin(), draws.cend(),
                                [](const Draw &a, const Draw &b) { return a.date < b.date; });
        report.earliestDate = dates.first->date;
        report.latestDate = dates.second->date;
    }
    return report;
}
