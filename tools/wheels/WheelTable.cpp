// vardelo-wheel-table: searches long for the smallest front covers of the generator's cases and
// writes them as core/wheels/ReadyCoverTable.cpp, where each is proven again when it is loaded.
// It starts from the covers already in the table, so a run never makes an entry larger.
//
//   vardelo-wheel-table [--work N] [--seeds K] [--jobs J] [--case V:M:T]... OUT.cpp

#include "core/wheels/CoverBound.h"
#include "core/wheels/CoverProof.h"
#include "core/wheels/CoverSearch.h"
#include "core/wheels/GreedyCover.h"
#include "core/wheels/KnownCovers.h"
#include "core/wheels/ReadyCovers.h"
#include "core/wheels/WheelRequest.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// One row of the table to be. main fills in spec, a worker the rest, and tableText writes spec,
// greedy and best; seconds serves the progress line and stays 0 where no search ran.
struct Case
{
    CoverSpec spec;
    qsizetype greedy = 0;
    QList<quint32> best;
    double seconds = 0;
};

// The guarantees the generator offers, as m:t.
constexpr int kGuarantees[][2] = {{5, 4}, {5, 3}, {4, 4}, {4, 3}, {3, 3}};

// Temperatures tried in turn, one per seed.
constexpr double kHeats[] = {1.0, 0.6, 1.6};

// Improves one cover over several seeds, each starting from the best so far, so gains add up. With
// seeds at 0 or less the loop is skipped and the starting cover stands.
void search(Case &entry, qint64 work, int seeds)
{
    const auto started = std::chrono::steady_clock::now();
    const QList<quint32> greedy = greedyCover(entry.spec);
    entry.greedy = greedy.size();
    QList<quint32> ready = readyCover(entry.spec);
    // The stored cover wins a tie, so an entry changes only for something smaller. The empty check
    // matters: a case without a stored cover has size 0, which would otherwise pass as the
    // smallest.
    entry.best = !ready.isEmpty() && ready.size() <= greedy.size() ? ready : greedy;
    for (int seed = 1; seed <= seeds; ++seed) {
        // Heats come round after three seeds: seeds 1 to 6 get 1.0, 0.6, 1.6, 1.0, 0.6, 1.6, and
        // the seed number still tells the repeats apart.
        const SearchBudget budget {work, work / 4, quint64(seed),
                                   kHeats[(seed - 1) % std::size(kHeats)]};
        QList<quint32> found = shrinkCover(entry.spec, entry.best, budget);
        // A result must be strictly smaller and pass covers() before it replaces the cover in
        // hand.
        if (found.size() < entry.best.size() && covers(found, entry.spec))
            entry.best = std::move(found);
        // No cover can be smaller than the lower bound, so further seeds would be wasted.
        if (entry.best.size() <= coverLowerBound(entry.spec))
            break;
    }
    entry.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// Rows follow the order of cases, not the order in which the workers finished them, so the number
// of jobs does not shuffle the table.
QByteArray tableText(const std::vector<Case> &cases)
{
    QByteArray text =
        "// Written by vardelo-wheel-table (tools/wheels): the smallest covers its long search "
        "found.\n"
        "#include \"core/wheels/ReadyCovers.h\"\n\n"
        "namespace {\n\n"
        "constexpr ReadyCoverEntry kEntries[] = {\n";
    // Laid out as clang-format lays it out, so that a new table differs only where it changed.
    constexpr qsizetype kColumns = 100;
    constexpr qsizetype kLetters = 80;
    for (const Case &entry : cases) {
        const QByteArray head = QByteArray("    {") + QByteArray::number(entry.spec.v) + ", " +
                                QByteArray::number(entry.spec.m) + ", " +
                                QByteArray::number(entry.spec.t) + ", " +
                                QByteArray::number(entry.greedy) + ",";
        // Goes between quotes unescaped, so the encoding must be free of quotes and backslashes.
        const QByteArray blocks = encodeBlocks(entry.best);
        // The 5 counts the space, two quotes, brace and comma put around the blocks. A head such
        // as {12, 5, 4, 30, takes 18 columns with its indent, which leaves room for 77 letters on
        // the line.
        if (head.size() + blocks.size() + 5 <= kColumns) {
            text += head + " \"" + blocks + "\"},\n";
            continue;
        }
        text += head;
        // Adjacent string literals join when compiled, so the cuts may fall anywhere; mid()
        // shortens the last piece.
        for (qsizetype at = 0; at < blocks.size(); at += kLetters)
            text += "\n     \"" + blocks.mid(at, kLetters) + "\"";
        text += "},\n";
    }
    text += "};\n\n"
            "} // namespace\n\n"
            "std::span<const ReadyCoverEntry> readyCoverEntries()\n"
            "{\n"
            "    return kEntries;\n"
            "}\n";
    return text;
}

// The result 2 tells a bad command line from a failed write, which ends in 1.
int usage()
{
    std::fprintf(stderr, "usage: vardelo-wheel-table [--work N] [--seeds K] [--jobs J] "
                         "[--case V:M:T]... OUT.cpp\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    qint64 work = 4'000'000'000;
    int seeds = 6;
    int jobs = 4;
    QList<CoverSpec> only;
    const char *out = nullptr;
    // An option that lacks its value falls through to the last branch and ends in usage(), as does
    // a second output path. atoll and atoi give 0 for text that is not a number.
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--work") == 0 && hasValue) {
            work = std::atoll(argv[++i]);
        } else if (std::strcmp(argv[i], "--seeds") == 0 && hasValue) {
            seeds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--jobs") == 0 && hasValue) {
            // At least one worker: with none, the cases would stay unfilled and be written that
            // way.
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--case") == 0 && hasValue) {
            // Narrows the search and adds nothing to it: a spec outside the list built below
            // matches no case.
            CoverSpec spec;
            if (std::sscanf(argv[++i], "%d:%d:%d", &spec.v, &spec.m, &spec.t) != 3)
                return usage();
            only.append(spec);
        } else if (argv[i][0] != '-' && !out) {
            out = argv[i];
        } else {
            return usage();
        }
    }
    if (!out)
        return usage();

    // Every case of the generator, the constructions left out; cases not searched this time keep
    // their entry as it is.
    std::vector<Case> cases;
    // The list is complete before the workers start and must not grow afterwards, since they hold
    // references into it.
    for (int v = kWheelFrontMin; v <= kWheelFrontMax; ++v) {
        for (const auto &[m, t] : kGuarantees) {
            const CoverSpec spec {v, m, t};
            if (knownCover(spec).isEmpty())
                cases.push_back({spec, 0, {}, 0});
        }
    }
    // next++ hands each index to a single worker, so the entries need no lock; the mutex keeps the
    // progress lines whole. A worker stops when its index reaches cases.size().
    std::atomic<std::size_t> next = 0;
    std::mutex printing;
    const auto worker = [&] {
        for (std::size_t i = next++; i < cases.size(); i = next++) {
            Case &entry = cases[i];
            const bool chosen = only.isEmpty() || only.contains(entry.spec);
            if (chosen) {
                search(entry, work, seeds);
            } else {
                // The greedy size is part of the row even without a search, and a case with no
                // stored cover gets the greedy one.
                entry.greedy = greedyCover(entry.spec).size();
                const QList<quint32> ready = readyCover(entry.spec);
                entry.best = ready.isEmpty() ? greedyCover(entry.spec) : ready;
            }
            const std::lock_guard lock(printing);
            std::printf("%2d %d:%d  greedy %4lld  ready %4lld  bound %4lld  %7.1f s%s\n",
                        entry.spec.v, entry.spec.m, entry.spec.t, qlonglong(entry.greedy),
                        qlonglong(entry.best.size()), coverLowerBound(entry.spec), entry.seconds,
                        chosen ? "" : "  (kept)");
            std::fflush(stdout);
        }
    };
    {
        // jthread joins in its destructor, so the end of this block waits for the workers before
        // tableText reads the cases.
        std::vector<std::jthread> workers;
        for (int j = 0; j < jobs; ++j)
            workers.emplace_back(worker);
    }
    // Opened after the search, so a run stopped early leaves the old table in place.
    QFile file(QString::fromLocal8Bit(out));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(tableText(cases)) < 0) {
        std::fprintf(stderr, "vardelo-wheel-table: cannot write %s\n", out);
        return 1;
    }
    return 0;
}
