#pragma once

#include "core/wheels/CoverSearch.h"
#include "core/wheels/CoverSpec.h"

#include <QList>

#include <atomic>
#include <optional>

// Where a front cover came from.
enum class CoverSource { Construction, Ready, Greedy, Search };

struct FrontCover
{
    QList<quint32> blocks; // proven to hold
    CoverSource source = CoverSource::Greedy;
};

// The default effort: about a second of search on one core for the largest cases, on cases with
// no construction and no ready cover (none of the page's).
inline constexpr SearchBudget kDefaultSearch {200'000'000, 40'000'000, 1, 1};

struct CoverOptions
{
    SearchBudget search = kDefaultSearch;
    bool useReady = true; // false: the tool that makes the ready covers, and tests of the search
    const std::atomic<bool> *cancel = nullptr;
};

// The smallest cover at hand, every candidate proven before it is taken: a construction where
// one fixes the size (nothing smaller exists), else the ready cover (no larger than the greedy
// one), else the greedy cover and the search below it. Nothing when cancelled.
std::optional<FrontCover> frontCover(const CoverSpec &spec, const CoverOptions &options = {});
