#pragma once

#include "core/data/DrawCsv.h"

// parseDrawCsv as a reference: the same results, computed the plain slow way.
CsvParseResult referenceParseDrawCsv(const QString &text,
                                     const QString &source = defaultCsvSource());
