#include "core/Gb18030.h"

#include "core/UserError.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <QStringDecoder>
#endif

namespace {

UserError cannotDecode()
{
    return UserError(QStringLiteral("无法按 GB18030 解码文件"));
}

#ifdef Q_OS_WIN
// Windows decodes GB18030 itself (code page 54936); Qt's decoder for it needs ICU, which a
// Windows Qt may lack.
constexpr UINT kGb18030CodePage = 54936;

bool inRange(char c, unsigned low, unsigned high)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= low && byte <= high;
}

// Bytes in the whole sequence that starts at `at`: 1, 2 or 4, or 0 when none starts there.
qsizetype sequenceLength(const QByteArray &bytes, qsizetype at)
{
    const qsizetype left = bytes.size() - at;
    if (inRange(bytes[at], 0x00, 0x7f))
        return 1;
    if (!inRange(bytes[at], 0x81, 0xfe) || left < 2)
        return 0;
    if (inRange(bytes[at + 1], 0x40, 0x7e) || inRange(bytes[at + 1], 0x80, 0xfe))
        return 2;
    if (left >= 4 && inRange(bytes[at + 1], 0x30, 0x39) && inRange(bytes[at + 2], 0x81, 0xfe) &&
        inRange(bytes[at + 3], 0x30, 0x39))
        return 4;
    return 0;
}

// Appends whole sequences decoded strictly; false when Windows refuses them.
bool appendStrict(QString &text, const char *bytes, qsizetype size)
{
    const int wide =
        MultiByteToWideChar(kGb18030CodePage, MB_ERR_INVALID_CHARS, bytes, int(size), nullptr, 0);
    if (wide <= 0)
        return false;
    const qsizetype at = text.size();
    text.resize(at + wide);
    MultiByteToWideChar(kGb18030CodePage, MB_ERR_INVALID_CHARS, bytes, int(size),
                        reinterpret_cast<wchar_t *>(text.data() + at), wide);
    return true;
}
#endif

} // namespace

QString decodeGb18030(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    if (!IsValidCodePage(kGb18030CodePage))
        throw cannotDecode();
    QString text;
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        // The longest stretch of whole sequences goes to Windows in one call.
        qsizetype end = at;
        while (end < bytes.size()) {
            const qsizetype length = sequenceLength(bytes, end);
            if (length == 0)
                break;
            end += length;
        }
        if (end > at && !appendStrict(text, bytes.constData() + at, end - at)) {
            // Some sequence in it is unassigned: one at a time.
            for (qsizetype next = at; next < end; next += sequenceLength(bytes, next)) {
                if (!appendStrict(text, bytes.constData() + next, sequenceLength(bytes, next)))
                    text += QChar::ReplacementCharacter;
            }
        }
        if (end < bytes.size()) {
            text += QChar::ReplacementCharacter;
            ++end;
        }
        at = end;
    }
    return text;
#else
    QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
    if (!gb18030.isValid())
        throw cannotDecode();
    return gb18030.decode(bytes);
#endif
}
