#pragma once

#include <QString>
#include <QStringView>

// The game's issues are five digits: the year's last two and a sequence (26139). Many draw files
// and feeds write the whole year instead (2026139); taken as they stand, they would be stored
// beside the five-digit draws of the same dates.

struct GameIssue
{
    QStringView issue; // the issue to keep: the five digits of a full-year issue, else as given
    QString problem; // a seven-digit issue with no five-digit form; null otherwise
    bool shortened = false;
};

// How a seven-digit issue stands against its draw's year: 20YYNNN of a draw of the year 20YY has
// five digits (YYNNN); any other is a problem. Found from the number alone, so that a file of a
// million such rows formats no text for them.
enum class FullYear { FiveDigits, OtherYear, OutsideCentury };
FullYear fullYearOf(int sevenDigits, int year);

// The issue of a draw of `year`: 20YYNNN of a draw of the year 20YY as YYNNN; any other seven
// digits (another year, or a year outside 2000 to 2099) a problem; any other text as it is.
// The issue is expected trimmed.
GameIssue gameIssue(QStringView issue, int year);
