/*
 * Hashes a seed text one UTF-16 unit at a time and starts a generator from the resulting 32-bit
 * value.
 */
#include "core/analysis/SeededRandom.h"

quint32 seedHash(QStringView text, quint32 hash)
{
    for (const QChar unit : text) {
        hash ^= unit.unicode();
        hash *= 16777619u;
    }
    return hash;
}

quint32 seedHash(const QString &text)
{
    return seedHash(text, kSeedHashStart);
}

SeededRandom seededRandom(const QString &text)
{
    return SeededRandom(seedHash(text));
}
