// Reading one answer of the official API: a page of 100 draws as the API sends it, and the same
// page with 200 000 members nobody asked for (3.2 MB), in the document or in one draw entry.
// Target: linear in the answer's size, so the large page within a few times the small one's time
// per byte.
#include "core/sync/OfficialPage.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

constexpr int kExtraKeys = 200000;

// The members, each "k0000000":12345, that a hostile answer adds.
QString extraMembers()
{
    QString members;
    members.reserve(kExtraKeys * 17);
    for (int i = 0; i < kExtraKeys; ++i)
        members += QStringLiteral("\"k%1\":12345,").arg(i, 7, 10, QLatin1Char('0'));
    return members;
}

QString entry(int i, const QString &extra = {})
{
    return QStringLiteral("{%1\"lotteryGameNum\":\"85\",\"lotteryDrawNum\":\"%2\","
                          "\"lotteryDrawTime\":\"2026-%3-%4\","
                          "\"lotteryDrawResult\":\"03 13 17 29 32 04 05\",\"poolBalanceAfterdraw\":"
                          "\"1,234,567,890\",\"lotteryUnsortDrawresult\":\"32 03 29 17 13 05 04\"}")
        .arg(extra)
        .arg(26139 - i)
        .arg(12 - i / 28, 2, 10, QLatin1Char('0'))
        .arg(28 - i % 28, 2, 10, QLatin1Char('0'));
}

enum class Extra { None, InDocument, InEntry };

QString page(Extra extra)
{
    QString list;
    for (int i = 0; i < kOfficialPageSize; ++i) {
        if (i > 0)
            list += u',';
        list += entry(i, extra == Extra::InEntry && i == 0 ? extraMembers() : QString());
    }
    return QStringLiteral("{%1\"success\":true,\"errorCode\":\"0\",\"errorMessage\":\"处理成功\","
                          "\"value\":{\"list\":[%2],\"pageNo\":1,\"pages\":8,\"total\":750}}")
        .arg(extra == Extra::InDocument ? extraMembers() : QString(), list);
}

void read(benchmark::State &state, Extra extra)
{
    const OfficialHttpResponse response {200, QStringLiteral("application/json"), page(extra)};
    const OfficialHttpGet get = [&](const QString &) {
        return response;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(requestOfficialPage(get, QStringLiteral("https://host/x")));
    state.counters["MB"] = double(response.body.toUtf8().size()) / 1e6;
    state.counters["time_per_byte"] = benchmark::Counter(
        double(response.body.toUtf8().size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OfficialPage(benchmark::State &state)
{
    read(state, Extra::None);
}
BENCHMARK(BM_OfficialPage)->Unit(benchmark::kMillisecond);

void BM_OfficialPageWithManyKeysInTheDocument(benchmark::State &state)
{
    read(state, Extra::InDocument);
}
BENCHMARK(BM_OfficialPageWithManyKeysInTheDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OfficialPageWithManyKeysInAnEntry(benchmark::State &state)
{
    read(state, Extra::InEntry);
}
BENCHMARK(BM_OfficialPageWithManyKeysInAnEntry)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
