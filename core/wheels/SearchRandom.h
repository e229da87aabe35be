#pragma once

#include "core/rules/NumberMask.h"

#include <QtGlobal>

#include <array>

// xoshiro256**, seeded through splitmix64: the same numbers on every system, which the standard
// library's distributions do not promise.
class SearchRandom
{
public:
    explicit SearchRandom(quint64 seed)
    {
        for (quint64 &word : m_state) {
            seed += 0x9E3779B97F4A7C15ull;
            quint64 z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    quint64 next()
    {
        const quint64 result = rotate(m_state[1] * 5, 7) * 9;
        const quint64 shifted = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= shifted;
        m_state[3] = rotate(m_state[3], 45);
        return result;
    }

    // Uniform in 0..n-1 (n below 2^32).
    quint32 below(quint32 n) { return quint32(((next() >> 32) * n) >> 32); }

    // One of the set bits of mask, uniformly.
    quint32 bitOf(quint32 mask)
    {
        for (quint32 skip = below(quint32(countBits(mask))); skip > 0; --skip)
            mask &= mask - 1;
        return mask & (~mask + 1);
    }

private:
    static quint64 rotate(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<quint64, 4> m_state;
};
