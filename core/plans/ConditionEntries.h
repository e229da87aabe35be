#pragma once

#include "core/plans/Picking.h"
#include "core/rules/Generation.h"

#include <QString>

#include <optional>

// The random mode's numeric entry fields as the user typed them; the defaults are those the page
// opens with.
struct ConditionEntries
{
    QString count = QStringLiteral("5");
    QString oddMin = QStringLiteral("1");
    QString oddMax = QStringLiteral("4");
    QString sumMin = QStringLiteral("60");
    QString sumMax = QStringLiteral("130");
    QString maxConsecutive = QStringLiteral("2");
};

// The real number an entry holds: an optional "-", digits with an optional fraction, an optional
// exponent ("12", "1.5", "-3", ".5", "1e2"). Empty or anything else holds none.
std::optional<double> entryNumber(const QString &text);

// The constraints to generate with. A bound without a number counts as 0; a count without one is
// not a whole number, so the generator refuses it.
GenerationConstraints constraintsFrom(const ConditionEntries &entries, const MarkedNumbers &front,
                                      const MarkedNumbers &back);

// "生成 5 注；每注前区奇数 1—4 个；…", each value as entered, nothing for an empty entry.
QString conditionSummary(const ConditionEntries &entries);
