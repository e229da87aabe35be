/*
 * Pins the character rules of the text helpers: white space is one explicit set, trimming uses
 * that set at both ends, and digits are ASCII only. Code points are given as numbers or escapes
 * because many of them can't be seen in an editor.
 */
#include "core/rules/Text.h"

#include "tests/core/rules/RulesTestSupport.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Text, WhiteSpaceIsExactlyTheSharedSet)
{
    const QList<char16_t> white = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,
                                   0xA0,   0x1680, 0x2000, 0x2005, 0x200A, 0x2028,
                                   0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF};
    for (char16_t c : white) {
        EXPECT_TRUE(isWhiteSpace(QChar(c))) << std::hex << int(c);
    }
    // Next-line and the zero-width space count as white space elsewhere, not here.
    const QList<char16_t> notWhite = {0x00,   0x08,   0x0E, 0x1F, 0x85,  0x180E,
                                      0x200B, 0x2060, u'a', u'0', 0xFF10};
    for (char16_t c : notWhite) {
        EXPECT_FALSE(isWhiteSpace(QChar(c))) << std::hex << int(c);
    }
}

TEST(Text, TrimmedRemovesOnlyTheEnds)
{
    EXPECT_EQ(trimmed(u"\uFEFF\u3000 a \u00A0b\t\r\n"_s), u"a \u00A0b"_s);
    // Text that is all white space trims to nothing; QString compares null and empty as equal, so
    // either would pass.
    EXPECT_EQ(trimmed(u" \u2028 "_s), QString());
    // U+200B and U+0085 are outside the set, so they stay even at the ends.
    EXPECT_EQ(trimmed(u"\u200Bx\u0085"_s), u"\u200Bx\u0085"_s);
}

TEST(Text, AsciiDigitsOnly)
{
    EXPECT_TRUE(isAsciiDigit(u'0'));
    EXPECT_TRUE(isAsciiDigit(u'9'));
    EXPECT_FALSE(isAsciiDigit(QChar(0xFF11))); // full-width one
    EXPECT_FALSE(isAsciiDigit(QChar(0x0661))); // Arabic-Indic one
}
