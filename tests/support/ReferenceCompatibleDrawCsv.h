#pragma once

#include "core/csv/CompatibleDrawCsv.h"
#include "tests/support/ReferenceDrawCsv.h"

#include <optional>

// parseCompatibleDrawCsv as a reference: the same results, computed the plain slow way.
std::optional<ReferenceCsvResult>
referenceParseCompatibleDrawCsv(const QString &text, const QString &source = defaultCsvSource());
