#include "core/analysis/SeededRandom.h"

quint32 seedHash(const QString &text)
{
    quint32 hash = 0x811C9DC5u;
    for (const QChar unit : text) {
        hash ^= unit.unicode();
        hash *= 16777619u;
    }
    return hash;
}

SeededRandom seededRandom(const QString &text)
{
    return SeededRandom(seedHash(text));
}
