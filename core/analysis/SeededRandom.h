#pragma once

#include <QString>

// 32-bit FNV-1a over the UTF-16 code units of the text.
quint32 seedHash(const QString &text);

// Mulberry32: a small generator of doubles in [0, 1) whose whole sequence follows from one 32-bit
// seed, so a backtest gives the same tickets on every machine.
class SeededRandom
{
public:
    explicit SeededRandom(quint32 seed)
        : m_state(seed == 0 ? kIncrement : seed)
    {
    }

    double operator()()
    {
        m_state += kIncrement;
        quint32 z = m_state;
        z = (z ^ (z >> 15)) * (z | 1u);
        z = z ^ (z + (z ^ (z >> 7)) * (z | 61u));
        z = z ^ (z >> 14);
        return double(z) / 4294967296.0;
    }

private:
    static constexpr quint32 kIncrement = 0x6D2B79F5u;
    quint32 m_state;
};

// The generator of a seed text.
SeededRandom seededRandom(const QString &text);
