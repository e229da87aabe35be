#pragma once

#include <QString>

#include <initializer_list>
#include <random>

// Seeded choices for generated test files: the same seed gives the same file.
class RandomChoices
{
public:
    explicit RandomChoices(unsigned seed)
        : m_random(seed)
    {
    }

protected:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    QString any(std::initializer_list<QString> choices)
    {
        return *(choices.begin() + pick(0, int(choices.size()) - 1));
    }

    std::mt19937 m_random;
};
