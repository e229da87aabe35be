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

// The issue as the store keeps it, wherever a draw comes from: trimmed, then read against the
// year of the draw's date. A date that is none leaves the issue trimmed, for the draw's
// validation to refuse.
GameIssue storedIssue(QStringView issue, QStringView date);

// Whether an issue may be held in another form than the one above, as earlier versions stored
// some: white space at either end, or seven digits of a year 20YY. Needs no date.
bool mayBeRespelled(QStringView issue);
