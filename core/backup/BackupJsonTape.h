#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

// How a BackupJson lays its values out in 64-bit words; shared by the files that read, write and
// build them, and by nothing else.
namespace BackupJsonTape {

// The tag in the top four bits, a 60-bit payload below it.
constexpr int kTagShift = 60;
constexpr std::uint64_t kPayloadMask = (std::uint64_t(1) << kTagShift) - 1;

enum Tag : std::uint64_t {
    TagNull,
    TagFalse,
    TagTrue,
    TagSmallInt, // payload: the value in 60-bit two's complement
    TagWideInt, // the next word: the value as int64
    TagWideUnsigned, // the next word: the value as uint64 (above int64's range)
    TagFloat, // the next word: the double's bits
    TagText, // payload: offset of the text in the text buffer
    TagKey, // a member name, as TagText; the member's value follows
    TagArray, // payload: index of the first word after the container
    TagObject,
    TagBigText, // payload: index of the text among the big texts
    TagBigKey, // a member name, as TagBigText
};

// Texts this long are kept as the reader made them instead of being copied into the text
// buffer: a backup may be one text of a hundred million characters.
constexpr std::size_t kBigTextBytes = 64 * 1024;

constexpr std::int64_t kSmallMin = -(std::int64_t(1) << (kTagShift - 1));
constexpr std::int64_t kSmallMax = (std::int64_t(1) << (kTagShift - 1)) - 1;

inline Tag tagOf(std::uint64_t word)
{
    return Tag(word >> kTagShift);
}

inline std::uint64_t payloadOf(std::uint64_t word)
{
    return word & kPayloadMask;
}

// The value of a TagSmallInt word, sign-extended from 60 bits.
inline std::int64_t smallValue(std::uint64_t word)
{
    return std::int64_t(word << (64 - kTagShift)) >> (64 - kTagShift);
}

// The index just past the value at `at`.
inline qsizetype nextIndex(const std::vector<std::uint64_t> &words, qsizetype at)
{
    const std::uint64_t word = words[std::size_t(at)];
    switch (tagOf(word)) {
    case TagWideInt:
    case TagWideUnsigned:
    case TagFloat:
        return at + 2;
    case TagArray:
    case TagObject:
        return qsizetype(payloadOf(word));
    default:
        return at + 1;
    }
}

} // namespace BackupJsonTape
