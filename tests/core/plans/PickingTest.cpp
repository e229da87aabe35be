/*
 * Checks what a click on a number does in the three ways of picking, and how many bets the result
 * stands for. Condition marks cycle through required, excluded and unmarked; manual picks toggle;
 * dan-tuo picks cycle through dan, drag and unmarked. The state functions read a number's state
 * back from the same lists the clicks change, and the bet counts decide which note is shown.
 */
#include "core/plans/Picking.h"

#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

TEST(Picking, AMarkCyclesRequiredExcludedUnmarkedKeepingClickOrder)
{
    MarkedNumbers marks;
    for (const int number : {9, 3, 7})
        cycleMark(marks, number);
    EXPECT_EQ(marks.required, QList<int>({9, 3, 7}));
    EXPECT_EQ(markState(marks, 3), PickState::Required);

    // A second click moves a number to the end of the excluded list, so clicking 3 before 9 gives
    // 3, 9.
    cycleMark(marks, 3);
    cycleMark(marks, 9);
    EXPECT_EQ(marks.required, QList<int>({7}));
    EXPECT_EQ(marks.excluded, QList<int>({3, 9}));
    EXPECT_EQ(markState(marks, 9), PickState::Excluded);

    cycleMark(marks, 3);
    EXPECT_EQ(marks.excluded, QList<int>({9}));
    EXPECT_EQ(markState(marks, 3), PickState::Unmarked);
    EXPECT_TRUE(hasMarks(marks));
    EXPECT_FALSE(hasMarks(MarkedNumbers {}));
    // Excluded numbers alone count as marks.
    EXPECT_TRUE(hasMarks(MarkedNumbers {{}, {4}}));
}

TEST(Picking, MarksAreNotLimitedWhileClicking)
{
    MarkedNumbers marks;
    for (int number = 1; number <= 8; ++number)
        cycleMark(marks, number);
    EXPECT_EQ(marks.required.size(), 8);
}

TEST(Picking, AManualClickAddsOrRemovesKeepingTheListAscending)
{
    QList<int> front;
    for (const int number : {12, 3, 35, 7, 1, 20, 9})
        toggleNumber(front, number);
    EXPECT_EQ(front, QList<int>({1, 3, 7, 9, 12, 20, 35}));
    toggleNumber(front, 7);
    EXPECT_EQ(front, QList<int>({1, 3, 9, 12, 20, 35}));
    EXPECT_EQ(selectionState(front, 9), PickState::Selected);
    EXPECT_EQ(selectionState(front, 7), PickState::Unmarked);
}

TEST(Picking, ADanTuoClickCyclesDanDragUnmarkedInAscendingLists)
{
    DanDrag area;
    for (const int number : {6, 2, 4})
        cycleDanDrag(area, number);
    EXPECT_EQ(area.dan, QList<int>({2, 4, 6}));
    cycleDanDrag(area, 6);
    cycleDanDrag(area, 2);
    EXPECT_EQ(area.dan, QList<int>({4}));
    EXPECT_EQ(area.drag, QList<int>({2, 6}));
    EXPECT_EQ(danDragState(area, 4), PickState::Dan);
    EXPECT_EQ(danDragState(area, 2), PickState::Drag);
    cycleDanDrag(area, 2);
    EXPECT_EQ(area.drag, QList<int>({6}));
    EXPECT_EQ(danDragState(area, 2), PickState::Unmarked);
}

TEST(Picking, CountsFollowTheSelections)
{
    ManualSelection manual;
    // 12 front and 5 back numbers give C(12,5) x C(5,2) = 792 x 10 = 7920 bets.
    for (int number = 1; number <= 12; ++number)
        toggleNumber(manual.front, number);
    for (int number = 1; number <= 5; ++number)
        toggleNumber(manual.back, number);
    EXPECT_EQ(betCountOf(manual), 7920);
    EXPECT_EQ(betCountOf(ManualSelection {{1, 2, 3, 4}, {1, 2}}), 0);

    // The dan 3 is in every ticket, so four of the five drag numbers fill the rest: C(5,4) = 5,
    // times one back pair.
    const DantuoSelection dantuo {{{3}, {1, 2, 4, 5, 6}}, {{}, {7, 8}}};
    EXPECT_EQ(betCountOf(dantuo), 5);
    EXPECT_EQ(betCountOf(DantuoSelection {}), 0);
}

TEST(Picking, BetNotes)
{
    const QString limit = QStringLiteral("超过5000注安全上限，无法保存展开。");
    const QString rule =
        QStringLiteral("请按规则选择：前区固定5个或至少6个（含1—4胆）；后区固定2个或1胆+至少2拖。");
    // The limit of 5000 is inclusive. A count of 0 gives no note for a manual selection, but for
    // dan-tuo it brings up the rule.
    EXPECT_EQ(manualBetNote(0), QString());
    EXPECT_EQ(manualBetNote(5000), QString());
    EXPECT_EQ(manualBetNote(5001), limit);
    EXPECT_EQ(manualBetNote(7920), limit);
    EXPECT_EQ(dantuoBetNote(0), rule);
    EXPECT_EQ(dantuoBetNote(5), QString());
    // One front dan with 21 drag numbers gives C(21,4) = 5985.
    EXPECT_EQ(dantuoBetNote(5985), limit);
    EXPECT_EQ(overLimitText(), limit);
}
