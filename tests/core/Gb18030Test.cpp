/*
 * Checks the GB18030 decoder in two ways. Hand-written cases pin exact results for valid codes,
 * the edges of the code ranges and damaged input, and run on any Qt. The remaining tests compare
 * the decoder with the one Qt gets from ICU, over whole code ranges and over random damaged bytes,
 * and are skipped where Qt has no such decoder. Failures print the input bytes as hex, so a
 * failing input can be turned into a new case.
 */
#include "core/Gb18030.h"
#include "tests/support/QtTestPrinting.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <ostream>
#include <random>

namespace {

// One input as hex digits with the text it must give. The name becomes part of the test's name,
// where GoogleTest accepts only ASCII letters, digits and underscores.
struct DecodeCase
{
    const char *name;
    const char *hex;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup and prints the hex in place of the raw bytes
// of the struct.
void PrintTo(const DecodeCase &c, std::ostream *out)
{
    *out << c.hex;
}

class Gb18030Decoding : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(Gb18030Decoding, GivesTheText)
{
    EXPECT_EQ(decodeGb18030(QByteArray::fromHex(GetParam().hex)), GetParam().text);
}

const QString kBad = QString(QChar::ReplacementCharacter);

// A broken sequence gives one U+FFFD for its lead, and the bytes after it are read again. In
// 81308141 the lead 81 is replaced, 30 becomes the digit 0, and 8141 is then read as a two-byte
// code. A sequence cut off by the end gives a single U+FFFD however many bytes it had. Four-byte
// codes count up from 90308130 = U+10000: e3329a35 lies 83*12600 + 2*1260 + 25*10 + 5 = 1048575
// further on, which is U+10FFFF, so the next code is bad.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gb18030Decoding,
    ::testing::Values(
        DecodeCase {"Ascii", "2c410a7f00", QStringLiteral(",A\n\x7f") + QChar(0)},
        DecodeCase {"TwoByteChinese", "c6dabac5", QStringLiteral("期号")},
        DecodeCase {"TwoByteFirstAndLastCodes", "8140fefe", QStringLiteral("\u4E02\uE4C5")},
        DecodeCase {"TwoByteTrailsAroundTheGap", "817e8180", QStringLiteral("\u4E8A\u4E90")},
        DecodeCase {"EuroSign", "a2e3", QStringLiteral("€")},
        DecodeCase {"FourByteFirstCode", "81308130", QStringLiteral("\u0080")},
        DecodeCase {"FourByteLastOfThePlane", "8431a439", QStringLiteral("\uFFFF")},
        DecodeCase {"FourByteInsideARun", "8139ee39", QStringLiteral("\u3400")},
        DecodeCase {"FourBytePastThePlane", "8431a530", kBad},
        DecodeCase {"FourByteFirstSupplementary", "90308130", QStringLiteral("\U00010000")},
        DecodeCase {"FourByteLastCodePoint", "e3329a35", QStringLiteral("\U0010FFFF")},
        DecodeCase {"FourBytePastTheLastCodePoint", "e3329a36", kBad},
        DecodeCase {"FourByteHighestCode", "fe39fe39", kBad},
        DecodeCase {"ByteThatStartsNothing", "4180ff42", QStringLiteral("A") + kBad + kBad + "B"},
        DecodeCase {"LoneLeadAtTheEnd", "c6", kBad},
        DecodeCase {"LeadAtTheEndAfterText", "c6da41c6", QStringLiteral("期A") + kBad},
        DecodeCase {"TwoOfFourBytesAtTheEnd", "c6dac630", QStringLiteral("期") + kBad},
        DecodeCase {"ThreeOfFourBytesAtTheEnd", "813081", kBad},
        DecodeCase {"LeadThenAsciiKeepsTheAscii", "c67f2c", kBad + QStringLiteral("\x7f,")},
        DecodeCase {"LeadThenFfIsOneReplacement", "c6ff41", kBad + QStringLiteral("A")},
        DecodeCase {"LeadDigitThenNoLeadRereadsBoth", "c63041", kBad + QStringLiteral("0A")},
        DecodeCase {"BrokenFourthByteRereadsThree", "81308141", kBad + QStringLiteral("0\u4E04")},
        DecodeCase {"BrokenFourthByteAtTheEnd", "8130812c",
                    kBad + QStringLiteral("0") + kBad + QStringLiteral(",")}),
    [](const auto &info) { return std::string(info.param.name); });

// The decoder ICU gives Qt on Linux, against which the table was made: the Windows Qt has none.
QStringDecoder icuDecoder()
{
    return QStringDecoder("GB18030", QStringDecoder::Flag::Stateless);
}

// This is a macro because GTEST_SKIP returns from the function it stands in; inside a helper, the
// test itself would carry on.
#define SKIP_WITHOUT_ICU \
    if (!icuDecoder().isValid()) \
    GTEST_SKIP() << "this Qt decodes no GB18030 itself (no ICU)"

QString icuDecode(const QByteArray &bytes)
{
    // A new decoder for each call, so a damaged input cannot affect the next comparison.
    QStringDecoder decoder = icuDecoder();
    return decoder.decode(bytes);
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    // The cast lets callers write bytes above 0x7f as plain integers, where char may be signed.
    for (int value : values)
        bytes += char(value);
    return bytes;
}

TEST(Gb18030AgainstIcu, EveryTwoByteCode)
{
    SKIP_WITHOUT_ICU;
    for (int lead = 0x81; lead <= 0xfe; ++lead) {
        // The range takes in 0x7f, which is no valid trail byte, so the handling of a broken pair
        // is compared too. That makes 126 leads times 191 trails, 24066 codes; the fatal assertion
        // stops at the first mismatch instead of listing thousands.
        for (int trail = 0x40; trail <= 0xfe; ++trail) {
            const QByteArray code = bytesOf({lead, trail});
            ASSERT_EQ(decodeGb18030(code), icuDecode(code)) << code.toHex().constData();
        }
    }
}

TEST(Gb18030AgainstIcu, EveryFourByteCodeOfTheBasicPlaneAndTheSupplementaryEdges)
{
    SKIP_WITHOUT_ICU;
    // 4*10*126*10 = 50400 codes. The basic plane ends at 8431a439, so the rest of lead 84 checks
    // that unassigned codes are refused alike.
    for (int b1 = 0x81; b1 <= 0x84; ++b1) {
        for (int b2 = 0x30; b2 <= 0x39; ++b2) {
            for (int b3 = 0x81; b3 <= 0xfe; ++b3) {
                for (int b4 = 0x30; b4 <= 0x39; ++b4) {
                    const QByteArray code = bytesOf({b1, b2, b3, b4});
                    ASSERT_EQ(decodeGb18030(code), icuDecode(code)) << code.toHex().constData();
                }
            }
        }
    }
    // Supplementary codes are too many to try in full, so these 420 samples sit around the limits:
    // leads on both sides of 90 and e3, and last bytes 35 and 36, between which the final code
    // point falls.
    for (int b1 : {0x85, 0x8f, 0x90, 0xa7, 0xe3, 0xe4, 0xfe}) {
        for (int b2 : {0x30, 0x32, 0x39}) {
            for (int b3 : {0x81, 0x99, 0x9a, 0x9b, 0xfe}) {
                for (int b4 : {0x30, 0x35, 0x36, 0x39}) {
                    const QByteArray code = bytesOf({b1, b2, b3, b4});
                    ASSERT_EQ(decodeGb18030(code), icuDecode(code)) << code.toHex().constData();
                }
            }
        }
    }
}

// Damaged text of every kind, each followed by a line feed: ICU leaves a sequence cut off by the
// end out, where this decoder gives U+FFFD (the cases above).
TEST(Gb18030AgainstIcu, RandomDamagedText)
{
    SKIP_WITHOUT_ICU;
    // The fixed seed repeats the same inputs on each run, so a failure can be reproduced.
    std::mt19937 random(18030);
    // Values on and next to the borders between byte classes: digits, trail bytes, lead bytes and
    // those that start nothing. Two bytes in three are drawn from here, since evenly spread bytes
    // would seldom form a nearly complete sequence.
    const int edges[] = {0x00, 0x2f, 0x30, 0x39, 0x3a, 0x40, 0x41, 0x7e, 0x7f, 0x80,
                         0x81, 0x84, 0x85, 0x90, 0xa1, 0xc6, 0xda, 0xe3, 0xfe, 0xff};
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> kind(0, 2);
    // The bounds of this distribution are inclusive, hence the minus one.
    std::uniform_int_distribution<int> edge(0, int(std::size(edges)) - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        for (int n = length(random); n > 0; --n)
            bytes += char(kind(random) == 0 ? anyByte(random) : edges[edge(random)]);
        // A line feed can continue no sequence, so an unfinished one is broken by it and not by
        // the end of the input, where the two decoders differ.
        bytes += '\n';
        ASSERT_EQ(decodeGb18030(bytes), icuDecode(bytes)) << bytes.toHex().constData();
    }
}

} // namespace
