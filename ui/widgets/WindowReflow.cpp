/*
 * Picks a column count for a window width by scanning the rules, which may be in any order.
 */
#include "ui/widgets/WindowReflow.h"

#include <climits>

int WindowReflow::columnsFor(int windowWidth) const
{
    int columns = m_columns;
    int narrowest = INT_MAX;
    for (const Rule &rule : m_rules) {
        // Of two rules with equal widths, the first added wins.
        if (windowWidth <= rule.maxWindowWidth && rule.maxWindowWidth < narrowest) {
            narrowest = rule.maxWindowWidth;
            columns = rule.columns;
        }
    }
    return columns;
}
