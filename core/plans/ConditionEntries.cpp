/*
 * Turns the typed conditions of the random mode into numbers for the generator and into a sentence
 * for the reader. The constraints go through one strict number parser, while the summary shows the
 * trimmed text itself, so an entry that is no number still appears there as typed.
 */
#include "core/plans/ConditionEntries.h"

#include "core/rules/Text.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

double boundOf(const QString &text)
{
    return entryNumber(text).value_or(0);
}

} // namespace

std::optional<double> entryNumber(const QString &text)
{
    static const QRegularExpression realNumber(
        QStringLiteral("^-?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?$"));
    const QString entry = trimmed(text);
    if (!realNumber.match(entry).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = entry.toDouble(&ok);
    // "1e999" fits the pattern but overflows a double, so it counts as no number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

GenerationConstraints constraintsFrom(const ConditionEntries &entries, const MarkedNumbers &front,
                                      const MarkedNumbers &back)
{
    GenerationConstraints constraints;
    constraints.count =
        entryNumber(entries.count).value_or(std::numeric_limits<double>::quiet_NaN());
    constraints.requiredFront = front.required;
    constraints.excludedFront = front.excluded;
    constraints.requiredBack = back.required;
    constraints.excludedBack = back.excluded;
    constraints.oddMin = boundOf(entries.oddMin);
    constraints.oddMax = boundOf(entries.oddMax);
    constraints.sumMin = boundOf(entries.sumMin);
    constraints.sumMax = boundOf(entries.sumMax);
    constraints.maxConsecutive = boundOf(entries.maxConsecutive);
    return constraints;
}

QString conditionSummary(const ConditionEntries &entries)
{
    // One arg call fills all places at once, so a "%1" typed into an entry is not replaced in
    // turn.
    return QStringLiteral("生成 %1 注；每注前区奇数 %2—%3 个；前区 5 个号码之和为 %4—%5；"
                          "连续号码最多 %6 个。")
        .arg(trimmed(entries.count), trimmed(entries.oddMin), trimmed(entries.oddMax),
             trimmed(entries.sumMin), trimmed(entries.sumMax), trimmed(entries.maxConsecutive));
}
