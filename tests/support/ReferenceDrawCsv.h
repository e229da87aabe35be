#pragma once

#include "core/csv/DrawCsv.h"

// A CsvParseResult with its draws held as Draw records.
struct ReferenceCsvResult
{
    QList<Draw> draws;
    QStringList errors;
    int totalRows = 0;
    int duplicateRows = 0;
};

// parseDrawCsv as a reference: the same results, computed the plain slow way.
ReferenceCsvResult referenceParseDrawCsv(const QString &text,
                                         const QString &source = defaultCsvSource());

// Its line, cell and header rules, shared with the compatible reader's reference: the non-blank
// lines of a text (a leading U+FEFF removed first), the trimmed cells of one line, a header cell
// as it is compared, and the header texts a field of the template accepts ("issue", "front1").
QList<QStringView> referenceCsvLines(QStringView text);
QStringList referenceCsvCells(QStringView line);
QString referenceHeaderText(const QString &cell);
QStringList referenceTemplateTexts(const QString &field);
// And the issue read against the year of the draw's normalised date: seven digits 20YYNNN of the
// year 20YY as YYNNN; other seven digits throw; anything else as it is.
QString referenceGameIssue(const QString &issue, const QString &date);
