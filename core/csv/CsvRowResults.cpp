#include "core/csv/CsvRowResults.h"

#include <QHash>

#include <array>
#include <vector>

namespace {

// The issues seen so far: one bit per possible issue of each length, a bit set of 1.4 MB at most
// and 12.5 KB for five-digit issues.
class IssueSet
{
public:
    // Whether the issue was there already.
    bool insert(quint32 key)
    {
        const int length = int(key >> 24);
        std::vector<quint64> &bits = m_bits[size_t(length - 5)];
        if (bits.empty())
            bits.resize(size_t(kPowersOfTen[length - 5] / 64 + 1));
        const quint32 value = key & 0xFFFFFF;
        quint64 &word = bits[value / 64];
        const quint64 bit = quint64(1) << (value % 64);
        const bool seen = word & bit;
        word |= bit;
        return seen;
    }

private:
    static constexpr quint32 kPowersOfTen[] = {100000, 1000000, 10000000};
    std::array<std::vector<quint64>, 3> m_bits;
};

// A row that was not taken: its number, and the problem, or for a repeated issue that differs
// from the accepted one, that issue.
struct RowError
{
    qsizetype row = 0;
    QString problem;
    quint32 repeatedIssue = 0;
};

// Appends in blocks that never move; taken in order, each block freed once read.
template<typename T>
class Blocks
{
public:
    void append(T value)
    {
        if (m_blocks.empty() || m_blocks.back().size() == kBlockSize) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(kBlockSize);
        }
        m_blocks.back().push_back(std::move(value));
        ++m_size;
    }

    qsizetype size() const { return m_size; }

    template<typename F>
    void drain(F &&take)
    {
        for (std::vector<T> &block : m_blocks) {
            for (T &value : block)
                take(std::move(value));
            std::vector<T>().swap(block);
        }
        m_blocks.clear();
        m_size = 0;
    }

private:
    static constexpr size_t kBlockSize = 16384;
    std::vector<std::vector<T>> m_blocks;
    qsizetype m_size = 0;
};

QString errorText(const RowError &error)
{
    const QString row = QString::number(error.row);
    if (error.repeatedIssue)
        return QStringLiteral("第 %1 行：期号 %2 重复且内容不一致")
            .arg(row, issueText(error.repeatedIssue));
    // Of its exact size: appended to, a text keeps room to grow, which the million errors of a
    // large file would hold for nothing.
    const QLatin1StringView before("Row "), after(": ");
    QString text;
    text.reserve(before.size() + row.size() + after.size() + error.problem.size());
    text.append(before).append(row).append(after).append(error.problem);
    return text;
}

} // namespace

struct CsvRowResults::State
{
    PackedDraws accepted;
    Blocks<RowError> errors;
    IssueSet issues;
    // Issue key -> index in accepted, built when the first repeated issue turns up.
    QHash<quint32, qsizetype> acceptedByIssue;
    bool repeats = false;
    int duplicateRows = 0;
};

CsvRowResults::CsvRowResults(const QString &source)
    : m_state(std::make_unique<State>())
{
    m_state->accepted = PackedDraws(source);
}

CsvRowResults::~CsvRowResults() = default;

void CsvRowResults::reject(qsizetype row, QString problem)
{
    m_state->errors.append({row, std::move(problem), 0});
}

void CsvRowResults::take(qsizetype row, const PackedDraw &draw)
{
    State &state = *m_state;
    if (state.issues.insert(draw.issue)) {
        if (!state.repeats) {
            state.repeats = true;
            for (qsizetype i = 0; i < state.accepted.size(); ++i)
                state.acceptedByIssue.insert(state.accepted.packedAt(i).issue, i);
        }
        ++state.duplicateRows;
        if (!(state.accepted.packedAt(state.acceptedByIssue.value(draw.issue)) == draw))
            state.errors.append({row, QString(), draw.issue});
        return;
    }
    if (state.repeats)
        state.acceptedByIssue.insert(draw.issue, state.accepted.size());
    state.accepted.append(draw);
}

CsvParseResult CsvRowResults::finish(qsizetype totalRows)
{
    State &state = *m_state;
    state.acceptedByIssue = {};
    state.issues = {};
    CsvParseResult result;
    result.draws = std::move(state.accepted);
    result.totalRows = int(totalRows);
    result.duplicateRows = state.duplicateRows;
    result.errors.reserve(state.errors.size());
    state.errors.drain([&](RowError &&error) { result.errors.append(errorText(error)); });
    return result;
}
