#pragma once

#include "core/plans/PlanReview.h"
#include "core/rules/Draw.h"
#include "core/wheels/Wheel.h"

#include <QList>

// A wheel's tickets checked over past draws as a plan's review, with how often the draws met the
// guarantee's conditions and how often it then held (every time, or the wheel is broken).
struct WheelReview
{
    PlanReview review; // the prize counts
    int frontMet = 0; // draws with at least m front numbers among the chosen ones
    int frontHeld = 0; // of those, draws where some ticket hit t of their front numbers
    int bothMet = 0; // draws of frontMet whose two back numbers were among the chosen ones too
    int bothHeld = 0; // of those, draws where some ticket hit both areas as guaranteed
};

// reviewDraws: in canonical order, as reviewDraws gives them.
WheelReview reviewWheel(const Wheel &wheel, const QList<Draw> &reviewDraws);
