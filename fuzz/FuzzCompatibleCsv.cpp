// A user's draw file through both readers, as the Settings page reads it: never a throw, and
// only draws that pass the draw rules.
#include "core/data/CompatibleDrawCsv.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decodeUserFileBytes(fuzzBytes(data, size));
    const DrawFileReading reading = readDrawFile(text, QStringLiteral("f.csv"));
    for (const Draw &draw : reading.result.draws)
        validateDraw(draw);
    if (std::optional<CsvParseResult> compatible = parseCompatibleDrawCsv(text)) {
        for (const Draw &draw : compatible->draws)
            validateDraw(draw);
    }
    return 0;
}
