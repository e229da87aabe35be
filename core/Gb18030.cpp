#include "core/Gb18030.h"

#include "core/Gb18030Table.h"

#include <algorithm>

namespace {

// Four-byte codes from 0x90308130 on stand for U+10000 onwards, in order.
constexpr int kFirstSupplementaryIndex = 189000;
constexpr char32_t kLastCodePoint = 0x10ffff;

bool inRange(unsigned char byte, unsigned low, unsigned high)
{
    return byte >= low && byte <= high;
}

bool isLead(unsigned char byte)
{
    return inRange(byte, 0x81, 0xfe);
}

bool isDigit(unsigned char byte)
{
    return inRange(byte, 0x30, 0x39);
}

char16_t twoByte(unsigned char lead, unsigned char trail)
{
    const int column = trail - (trail < 0x7f ? 0x40 : 0x41);
    return kGb18030TwoByte[(lead - 0x81) * kGb18030TwoByteTrails + column];
}

// The character of a four-byte code by its number, or U+FFFD for a number no character has.
char32_t fourByte(int index)
{
    if (index < kGb18030FourByteBmpCount) {
        const Gb18030Run *end = kGb18030FourByteRuns + kGb18030FourByteRunCount;
        const Gb18030Run *run = std::upper_bound(
            kGb18030FourByteRuns, end, index,
            [](int value, const Gb18030Run &candidate) { return value < candidate.index; });
        --run; // the first run begins at 0
        return char32_t(run->first + (index - run->index));
    }
    const char32_t codePoint = char32_t(index - kFirstSupplementaryIndex) + 0x10000;
    return index >= kFirstSupplementaryIndex && codePoint <= kLastCodePoint
               ? codePoint
               : char32_t(QChar::ReplacementCharacter);
}

} // namespace

QString decodeGb18030(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    const auto byteAt = [&](qsizetype at) {
        return static_cast<unsigned char>(bytes[at]);
    };
    QString text;
    text.reserve(size);
    qsizetype at = 0;
    // A sequence cut off by the end is one U+FFFD, and a byte that cannot follow makes what came
    // before it one U+FFFD. That byte is read again when it can start a sequence itself (an
    // ASCII byte, or the second and third bytes of a broken four-byte code), as ICU does.
    const auto broken = [&](qsizetype next) {
        text += QChar::ReplacementCharacter;
        at = next;
    };
    while (at < size) {
        const unsigned char first = byteAt(at);
        if (first < 0x80) {
            text += QChar(first);
            ++at;
        } else if (!isLead(first)) {
            broken(at + 1);
        } else if (at + 1 == size) {
            broken(size);
        } else if (const unsigned char second = byteAt(at + 1);
                   inRange(second, 0x40, 0x7e) || inRange(second, 0x80, 0xfe)) {
            text += QChar(twoByte(first, second));
            at += 2;
        } else if (!isDigit(second)) {
            broken(second < 0x80 ? at + 1 : at + 2);
        } else if (at + 2 == size) {
            broken(size);
        } else if (const unsigned char third = byteAt(at + 2); !isLead(third)) {
            broken(at + 1);
        } else if (at + 3 == size) {
            broken(size);
        } else if (const unsigned char fourth = byteAt(at + 3); !isDigit(fourth)) {
            broken(at + 1);
        } else {
            const int index =
                (((first - 0x81) * 10 + (second - 0x30)) * 126 + (third - 0x81)) * 10 +
                (fourth - 0x30);
            text += QChar::fromUcs4(fourByte(index));
            at += 4;
        }
    }
    return text;
}
