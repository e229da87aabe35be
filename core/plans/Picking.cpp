/*
 * Moves numbers between the lists behind the pickers and counts the bets a selection stands for. A
 * click takes the number out of the list it is in and puts it into the next one of its cycle, if
 * there is one; the state functions read the same lists back. As long as lists are changed only by
 * these clicks, a number stands in at most one list of its area, and once.
 */
#include "core/plans/Picking.h"

#include "core/rules/BetCount.h"
#include "core/rules/TicketExpansion.h"

#include <algorithm>

namespace {

void insertAscending(QList<int> &list, int number)
{
    // lower_bound finds the first entry not below the number: 5 goes into 3, 8 at index 1, giving
    // 3, 5, 8.
    list.insert(std::lower_bound(list.begin(), list.end(), number) - list.begin(), number);
}

} // namespace

void cycleMark(MarkedNumbers &marks, int number)
{
    // removeOne both tests and removes, so its result tells which state the number was in. A
    // number found in neither list was unmarked and becomes required.
    if (marks.required.removeOne(number)) {
        marks.excluded.append(number);
    } else if (!marks.excluded.removeOne(number)) {
        marks.required.append(number);
    }
}

PickState markState(const MarkedNumbers &marks, int number)
{
    if (marks.required.contains(number))
        return PickState::Required;
    return marks.excluded.contains(number) ? PickState::Excluded : PickState::Unmarked;
}

bool hasMarks(const MarkedNumbers &marks)
{
    return !marks.required.isEmpty() || !marks.excluded.isEmpty();
}

void toggleNumber(QList<int> &ascending, int number)
{
    if (!ascending.removeOne(number))
        insertAscending(ascending, number);
}

PickState selectionState(const QList<int> &ascending, int number)
{
    return ascending.contains(number) ? PickState::Selected : PickState::Unmarked;
}

void cycleDanDrag(DanDrag &area, int number)
{
    if (area.dan.removeOne(number)) {
        insertAscending(area.drag, number);
    } else if (!area.drag.removeOne(number)) {
        insertAscending(area.dan, number);
    }
}

PickState danDragState(const DanDrag &area, int number)
{
    if (area.dan.contains(number))
        return PickState::Dan;
    return area.drag.contains(number) ? PickState::Drag : PickState::Unmarked;
}

qint64 betCountOf(const ManualSelection &selection)
{
    return compoundBetCount(selection.front.size(), selection.back.size());
}

qint64 betCountOf(const DantuoSelection &selection)
{
    return dantuoBetCount(selection.front.dan, selection.front.drag, selection.back.dan,
                          selection.back.drag);
}

QString overLimitText()
{
    return QStringLiteral("超过5000注安全上限，无法保存展开。");
}

QString manualBetNote(qint64 betCount)
{
    // A count exactly at the limit gets no note.
    return betCount > kExpansionLimit ? overLimitText() : QString();
}

QString dantuoBetNote(qint64 betCount)
{
    // 0 has to be caught first: it is below the limit and would otherwise get an empty note.
    if (betCount == 0) {
        return QStringLiteral(
            "请按规则选择：前区固定5个或至少6个（含1—4胆）；后区固定2个或1胆+至少2拖。");
    }
    return manualBetNote(betCount);
}
