#pragma once

#include "core/data/DrawCsv.h"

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
