/*
 * Tries sources of a cover in order of preference and returns the first that qualifies, falling
 * back to greedy construction followed by a search that starts from it.
 */
#include "core/wheels/FrontCover.h"

#include "core/wheels/CoverProof.h"
#include "core/wheels/GreedyCover.h"
#include "core/wheels/KnownCovers.h"
#include "core/wheels/ReadyCovers.h"

#include <stdexcept>

namespace {

bool cancelled(const CoverOptions &options)
{
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

} // namespace

std::optional<FrontCover> frontCover(const CoverSpec &spec, const CoverOptions &options)
{
    if (QList<quint32> known = knownCover(spec); !known.isEmpty() && covers(known, spec))
        return FrontCover {std::move(known), CoverSource::Construction};
    if (options.useReady) {
        if (QList<quint32> ready = readyCover(spec); !ready.isEmpty())
            return FrontCover {std::move(ready), CoverSource::Ready};
    }
    const QList<quint32> greedy = greedyCover(spec, options.cancel);
    // This must precede the proof: a cancelled greedyCover returns an empty list, which would
    // otherwise be reported as a logic error.
    if (cancelled(options))
        return std::nullopt;
    // The greedy cover holds by its making; a fault there must not reach a player.
    if (!covers(greedy, spec))
        throw std::logic_error("greedy cover does not hold");
    QList<quint32> searched = shrinkCover(spec, greedy, options.search, options.cancel);
    // On cancelling, shrinkCover still returns its best cover so far, which is dropped here.
    if (cancelled(options))
        return std::nullopt;
    // A search result of equal size gains nothing, so the greedy cover already proven is kept.
    if (searched.size() < greedy.size() && covers(searched, spec))
        return FrontCover {std::move(searched), CoverSource::Search};
    return FrontCover {greedy, CoverSource::Greedy};
}
