/*
 * Looks up a stored block cover for a wheel case and tests it again before use. readyCover finds
 * the row with the same v, m and t, decodeBlocks turns its letters into bit masks, and covers then
 * checks the masks against the case. A failure at any step gives an empty list.
 */
#include "core/wheels/ReadyCovers.h"

#include "core/wheels/CoverProof.h"

#include <algorithm>
#include <cstring>

QByteArray encodeBlocks(const QList<quint32> &blocks)
{
    QByteArray text;
    text.reserve(blocks.size() * kBlockSize);
    for (quint32 block : blocks) {
        // Clearing the lowest set bit each round puts the letters in ascending order: bits 0, 1,
        // 2, 3 and 6 give "abcdg".
        for (; block != 0; block &= block - 1)
            text.append(char('a' + std::countr_zero(block)));
    }
    return text;
}

QList<quint32> decodeBlocks(const char *text)
{
    const std::size_t length = std::strlen(text);
    if (length % kBlockSize != 0)
        return {};
    QList<quint32> blocks;
    blocks.reserve(qsizetype(length / kBlockSize));
    for (std::size_t at = 0; at < length; at += kBlockSize) {
        quint32 block = 0;
        for (std::size_t i = at; i < at + kBlockSize; ++i) {
            const int position = text[i] - 'a';
            if (position < 0 || position >= kMaxCoverPositions)
                return {};
            block |= quint32(1) << position;
        }
        // A repeated letter sets one bit twice, so "aabcd" leaves four bits and is refused.
        if (countBits(block) != kBlockSize)
            return {};
        blocks.append(block);
    }
    return blocks;
}

QList<quint32> readyCover(const CoverSpec &spec)
{
    const std::span<const ReadyCoverEntry> entries = readyCoverEntries();
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const ReadyCoverEntry &e) {
        return CoverSpec {e.v, e.m, e.t} == spec;
    });
    if (entry == entries.end())
        return {};
    QList<quint32> blocks = decodeBlocks(entry->blocks);
    if (blocks.isEmpty() || blocks.size() > entry->greedySize || !covers(blocks, spec))
        return {};
    return blocks;
}
