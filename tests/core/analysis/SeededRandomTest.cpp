/*
 * Fixes the exact output of the text hash and of the generator seeded from it, because stored
 * seeds must keep reproducing the same tickets. Doubles are compared for exact equality on
 * purpose.
 */
#include "core/analysis/SeededRandom.h"

#include <gtest/gtest.h>

TEST(SeedHash, FnvOneAOverUtf16CodeUnits)
{
    // The empty text leaves the FNV-1a starting value untouched.
    EXPECT_EQ(seedHash(QString()), 0x811C9DC5u);
    EXPECT_EQ(seedHash("abc"), 0x1A47E90Bu);
    // One code unit, not the two bytes of its UTF-8 form (which would give 0x1E9DE8C1).
    EXPECT_EQ(seedHash(QString(QChar(0xE9))), 0x6C0B6C44u);
    // Outside the basic plane: the two surrogates (UTF-8 bytes would give 0x33A29608).
    EXPECT_EQ(seedHash(QString::fromUtf8("\xF0\x9F\x98\x80")), 0xCB31C4B8u);
}

TEST(SeedHash, ContinuesOverMoreText)
{
    for (const QString &text :
         {QString(), QString("abc"), QString::fromUtf8("种子|\xF0\x9F\x98\x80|7")}) {
        // The hash of the left part is the starting value for the rest. Splits include both ends
        // and the middle of a surrogate pair, which works because single code units are hashed.
        for (qsizetype split = 0; split <= text.size(); ++split)
            EXPECT_EQ(seedHash(QStringView(text).mid(split), seedHash(text.left(split))),
                      seedHash(text))
                << qPrintable(text) << split;
    }
}

TEST(SeededRandom, GoldenValuesOfAbc)
{
    SeededRandom generator = seededRandom("abc");
    EXPECT_EQ(generator(), 0.5166419988963753);
    EXPECT_EQ(generator(), 0.6596221292857081);
    EXPECT_EQ(generator(), 0.0018796597141772509);
}

TEST(SeededRandom, ZeroSeedStartsFromTheIncrement)
{
    // Seed 0 and the increment must give one and the same sequence.
    SeededRandom zero(0);
    SeededRandom increment(0x6D2B79F5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(zero(), increment());
}

TEST(SeededRandom, GeneratorsOfOneTextRepeatAndStayApart)
{
    SeededRandom first = seededRandom("QINGLAN-2026|baseline|26139|0");
    SeededRandom second = seededRandom("QINGLAN-2026|baseline|26139|0");
    SeededRandom other = seededRandom("QINGLAN-2026|baseline|26139|1");
    int differing = 0;
    for (int i = 0; i < 1000; ++i) {
        const double value = first();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        EXPECT_EQ(value, second());
        differing += value != other() ? 1 : 0;
    }
    // Allows a few chance matches between the two streams.
    EXPECT_GT(differing, 990);
}
