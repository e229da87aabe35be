#include "core/wheels/KnownCovers.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// A permutation of the points 0..n-1, applied to a block.
using Permutation = std::function<int(int)>;

quint32 image(quint32 block, const Permutation &permutation)
{
    quint32 result = 0;
    for (; block != 0; block &= block - 1)
        result |= quint32(1) << permutation(std::countr_zero(block));
    return result;
}

// The orbit of base under the group the generators generate, ascending.
QList<quint32> orbit(quint32 base, const QList<Permutation> &generators)
{
    QSet<quint32> seen {base};
    QList<quint32> open {base};
    while (!open.isEmpty()) {
        const quint32 block = open.takeLast();
        for (const Permutation &generator : generators) {
            const quint32 next = image(block, generator);
            if (!seen.contains(next)) {
                seen.insert(next);
                open.append(next);
            }
        }
    }
    QList<quint32> blocks(seen.begin(), seen.end());
    std::sort(blocks.begin(), blocks.end());
    return blocks;
}

// S(5,6,12): the hexad of infinity and the squares mod 11 moved by PSL(2,11) on the projective
// line (x -> x + 1, x -> -1/x; infinity is point 11). The blocks through infinity, without it,
// are S(4,5,11).
QList<quint32> steiner4511()
{
    constexpr int p = 11;
    constexpr int infinity = p;
    const auto inverse = [](int x) {
        for (int y = 1; y < p; ++y) {
            if (x * y % p == 1)
                return y;
        }
        return 0;
    };
    const QList<Permutation> generators {
        [](int x) { return x == infinity ? infinity : (x + 1) % p; },
        [&](int x) {
            if (x == infinity)
                return 0;
            if (x == 0)
                return infinity;
            return (p - inverse(x)) % p;
        },
    };
    quint32 base = quint32(1) << infinity;
    for (const int square : {1, 3, 4, 5, 9})
        base |= quint32(1) << square;
    QList<quint32> derived;
    for (const quint32 hexad : orbit(base, generators)) {
        if (hexad & (quint32(1) << infinity))
            derived.append(hexad & ~(quint32(1) << infinity));
    }
    return derived;
}

// S(3,5,17), the inversive plane of order 4: the projective line over GF(16) (infinity is point
// 16) and the images of its subline over GF(4) under PGL(2,16) (x -> x + 1, x -> g x, x -> 1/x).
QList<quint32> steiner3517()
{
    constexpr int infinity = 16;
    // GF(16) as polynomials over GF(2) modulo x^4 + x + 1; g = x is primitive.
    const auto multiply = [](int a, int b) {
        int product = 0;
        for (; b != 0; b >>= 1) {
            if (b & 1)
                product ^= a;
            a <<= 1;
            if (a & 16)
                a ^= 0b10011;
        }
        return product;
    };
    std::array<int, 16> inverse {};
    for (int a = 1; a < 16; ++a) {
        for (int b = 1; b < 16; ++b) {
            if (multiply(a, b) == 1)
                inverse[a] = b;
        }
    }
    const QList<Permutation> generators {
        [](int x) { return x == infinity ? infinity : x ^ 1; },
        [&](int x) { return x == infinity ? infinity : multiply(x, 2); },
        [&](int x) {
            if (x == infinity)
                return 0;
            return x == 0 ? infinity : inverse[x];
        },
    };
    // GF(4) inside GF(16): 0, 1 and the cube roots of unity g^5, g^10.
    int cubeRoot = 1;
    for (int i = 0; i < 5; ++i)
        cubeRoot = multiply(cubeRoot, 2);
    const quint32 base = quint32(1) << infinity | 1u << 0 | 1u << 1 | quint32(1) << cubeRoot |
                         quint32(1) << multiply(cubeRoot, cubeRoot);
    return orbit(base, generators);
}

} // namespace

QList<quint32> knownCover(const CoverSpec &spec)
{
    QList<quint32> blocks;
    if (spec.t == kBlockSize) {
        forEachMask(spec.v, kBlockSize, [&](quint32 block) { blocks.append(block); });
        return blocks;
    }
    if (spec.t == 1) {
        // Consecutive runs of five from position 0 on; the last ends at the top position.
        const int served = spec.v - spec.m + 1;
        for (int first = 0; first < served; first += kBlockSize) {
            const int start = std::min(first, spec.v - kBlockSize);
            blocks.append(allPositions(kBlockSize) << start);
        }
        return blocks;
    }
    if (spec == CoverSpec {11, 4, 4})
        return steiner4511();
    if (spec == CoverSpec {17, 3, 3})
        return steiner3517();
    return {};
}
