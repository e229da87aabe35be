#pragma once

#include <QString>

inline constexpr quint32 kSeedHashStart = 0x811C9DC5u;

// 32-bit FNV-1a over the UTF-16 code units of the text.
quint32 seedHash(const QString &text);
// The hash continued over more text: seedHash(b, seedHash(a)) is seedHash(a + b).
quint32 seedHash(QStringView text, quint32 hash);

// Mulberry32: a small generator of doubles in [0, 1) whose whole sequence follows from one 32-bit
// seed, so a backtest gives the same tickets on every machine.
class SeededRandom
{
public:
    explicit SeededRandom(quint32 seed)
        : m_state(seed == 0 ? kIncrement : seed)
    {
    }

    // The next value: nextBits() / 2^32.
    double operator()() { return double(nextBits()) / 4294967296.0; }

    // The next value as the 32-bit integer it is made from.
    quint32 nextBits()
    {
        m_state += kIncrement;
        quint32 z = m_state;
        z = (z ^ (z >> 15)) * (z | 1u);
        z = z ^ (z + (z ^ (z >> 7)) * (z | 61u));
        return z ^ (z >> 14);
    }

    // Each call adds the increment to the state and makes its value from the sum alone, so the
    // n-th call from a state s makes the value of state s + n * kIncrement: values far ahead, or
    // of many generators, can be made side by side.
    static constexpr quint32 kIncrement = 0x6D2B79F5u;
    quint32 state() const { return m_state; }
    // Moves on as that many calls would.
    void skip(quint32 calls) { m_state += calls * kIncrement; }

private:
    quint32 m_state;
};

// The generator of a seed text.
SeededRandom seededRandom(const QString &text);
