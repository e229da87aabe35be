#pragma once

// What the trend grid shows besides the balls.
struct TrendOptions
{
    bool showOmission = true; // the omission figure in every cell without a ball
    bool layered = false; // shade each column below the number's last hit
    bool lines = true; // back area: join the drawn balls from row to row
    bool newestFirst = false;

    // The chart's index of the row shown at position row (0 is the top).
    int chartIndex(int row, int rowCount) const { return newestFirst ? rowCount - 1 - row : row; }

    friend bool operator==(const TrendOptions &, const TrendOptions &) = default;
};
