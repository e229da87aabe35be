// A user's file as text: any bytes decode, as UTF-16 by its byte-order mark, as strict UTF-8 or
// else GB18030.
#include "core/csv/DrawCsv.h"
#include "fuzz/FuzzInput.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString text = decodeUserFileBytes(bytes);
    // Valid UTF-8 comes back as exactly its text, a leading byte-order mark dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString strict = utf8.decode(bytes);
    if (!utf8.hasError())
        require(text == strict);
    // Little-endian UTF-16 comes back as its text after the byte-order mark.
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        require(text == utf16.decode(bytes.sliced(2)));
    }
    return 0;
}
