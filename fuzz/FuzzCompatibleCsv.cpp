// A user's draw file through both readers, as the Settings page reads it: never a throw, only
// draws that pass the draw rules, and the compatible reader reads every text exactly as the plain
// reference reader, taking the same files.
#include "core/csv/CompatibleDrawCsv.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/ReferenceCompatibleDrawCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decodeUserFileBytes(fuzzBytes(data, size));
    const DrawFileReading reading = readDrawFile(text, QStringLiteral("f.csv"));
    for (const Draw &draw : reading.result.draws)
        validateDraw(draw);
    const std::optional<CsvParseResult> fast =
        parseCompatibleDrawCsv(text, QStringLiteral("f.csv"));
    const std::optional<ReferenceCsvResult> plain =
        referenceParseCompatibleDrawCsv(text, QStringLiteral("f.csv"));
    require(fast.has_value() == plain.has_value());
    if (fast) {
        require(fast->draws.toList() == plain->draws);
        require(fast->errors == plain->errors);
        require(fast->totalRows == plain->totalRows);
        require(fast->duplicateRows == plain->duplicateRows);
        for (const Draw &draw : fast->draws)
            validateDraw(draw);
    }
    return 0;
}
