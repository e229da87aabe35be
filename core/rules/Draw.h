#pragma once

#include <QList>
#include <QString>

// Game constants.
inline constexpr int kFrontMax = 35;
inline constexpr int kFrontCount = 5;
inline constexpr int kBackMax = 12;
inline constexpr int kBackCount = 2;

// One drawn result. front and back are held ascending (the producers sort them).
struct Draw
{
    QString issue;
    QString date;
    QList<int> front;
    QList<int> back;
    QString source;

    friend bool operator==(const Draw &, const Draw &) = default; // includes source
};

struct DrawConflict
{
    Draw incoming;
    Draw existing;
};

struct DrawClassification
{
    QList<Draw> additions;
    QList<Draw> identical;
    QList<DrawConflict> conflicts;
};

// Whether the trimmed text is 5 to 7 ASCII digits.
bool isValidIssue(QStringView issue);

// Normalised "YYYY-MM-DD" text of a date; throws UserError on a bad date.
QString normalizeDrawDate(const QString &text);

// Integer value of one or two ASCII digits; throws UserError "{label}不是整整" otherwise.
int parseNumberCell(const QString &cell, const QString &label);

// The same checks without throwing, for readers of many rows, where a throw per bad row would
// cost more than the row: each gives the message the throwing form raises, or a null text.
struct DrawDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const DrawDate &, const DrawDate &) = default;
};
QString drawDateProblem(QStringView text, DrawDate *date = nullptr);
// The problem of the normalised text of a date read by drawDateProblem, found without writing it.
QString drawDateProblem(const DrawDate &date);
// The normalised text: the year without leading zeros, month and day with two digits.
QString drawDateText(const DrawDate &date);
QString numberCellProblem(QStringView cell, const QString &label, int *value);

// Throws UserError with the first rule that fails. A draw read from JSON, whose fields may be of
// the wrong kind, is checked with the overload in DrawJson.h.
void validateDraw(const Draw &draw);

// Same issue, date and numbers in stored order; source is ignored.
bool sameDraw(const Draw &a, const Draw &b);

DrawClassification classifyDraws(const QList<Draw> &incoming, const QList<Draw> &existing);

// Canonical order, newest first: negative when a comes before b, positive when after, 0 when equal.
int compareDraws(const Draw &a, const Draw &b);
// Stable sort into canonical order.
void sortDraws(QList<Draw> &draws);

// "07" for 7, "12" for 12.
QString twoDigit(int number);
