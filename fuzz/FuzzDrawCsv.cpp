// The draw CSV reader never throws and reads every text exactly as the plain reference reader.
#include "core/csv/DrawCsv.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/ReferenceDrawCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decodeUserFileBytes(fuzzBytes(data, size));
    const CsvParseResult fast = parseDrawCsv(text, QStringLiteral("f.csv"));
    const ReferenceCsvResult plain = referenceParseDrawCsv(text, QStringLiteral("f.csv"));
    require(fast.draws.toList() == plain.draws);
    require(fast.errors == plain.errors);
    require(fast.totalRows == plain.totalRows);
    require(fast.duplicateRows == plain.duplicateRows);
    // Every accepted draw passes the draw rules.
    for (const Draw &draw : fast.draws)
        validateDraw(draw);
    return 0;
}
