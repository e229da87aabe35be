/*
 * Builds a wheel of tickets from the numbers and the guarantee given as options, and prints it as
 * JSON with its cost and the prize tiers it guarantees. The option texts are turned into a
 * WheelRequest, buildWheel makes the tickets, and guaranteeToJson describes what they promise. It
 * needs no database. Wrong arguments end in a UsageError, a wheel with too many tickets in a
 * UserError.
 */
#include "cli/Cli.h"

#include "core/UserError.h"
#include "core/plans/Picking.h"
#include "core/rules/BetCount.h"
#include "core/rules/TicketExpansion.h"
#include "core/wheels/Wheel.h"
#include "core/wheels/WheelGuarantee.h"

namespace Cli {

namespace {

using Json = nlohmann::ordered_json;

// "M:T", as "5:4" for 中5保4.
std::pair<int, int> guaranteeArgument(const QString &text)
{
    // split keeps empty parts: "5:4" gives two, "5" one and "5:4:3" three. "5:" also gives two,
    // and its empty second part is left to integerArgument.
    const QStringList parts = text.split(u':');
    if (parts.size() != 2)
        throw UsageError {QStringLiteral("--guarantee must be M:T, such as 5:4")};
    return {integerArgument(parts[0], QStringLiteral("--guarantee")),
            integerArgument(parts[1], QStringLiteral("--guarantee"))};
}

BackGuarantee backGuaranteeArgument(const QString &text)
{
    // Compared exactly, so "Full" is rejected.
    if (text == u"full")
        return BackGuarantee::Full;
    if (text == u"2:1")
        return BackGuarantee::TwoOne;
    throw UsageError {QStringLiteral("--back-guarantee must be full or 2:1")};
}

Json guaranteeToJson(const WheelRequest &request)
{
    Json tiers = Json::array();
    for (const GuaranteedTier &tier : guaranteedTiers(request)) {
        // A tier without a prize text gets a JSON null in place of an empty string.
        tiers.push_back({{"rule", utf8(tier.ruleLabel)},
                         {"frontHits", tier.frontHits},
                         {"backHits", tier.backHits},
                         {"prize", tier.prize.isEmpty() ? Json() : Json(utf8(tier.prize))}});
    }
    return {{"front", utf8(frontGuaranteeName(request.frontMatch, request.frontHits))},
            {"back", utf8(backGuaranteeName(request.backGuarantee))},
            {"text", utf8(guaranteeText(request))},
            {"tiers", tiers}};
}

int wheelCommand(const Context &, QStringList args)
{
    const QString front = takeOption(args, QStringLiteral("front"));
    const QString back = takeOption(args, QStringLiteral("back"));
    const QString guarantee = takeOption(args, QStringLiteral("guarantee"));
    const QString backGuarantee =
        takeOption(args, QStringLiteral("back-guarantee"), QStringLiteral("full"));
    expectOperands(args, 0);
    // Tests for null, not for empty: a missing option comes back as the default fallback, a null
    // QString, while numberListArgument accepts an empty text as the empty list. --back-guarantee
    // is not tested because it falls back to "full".
    if (front.isNull() || back.isNull() || guarantee.isNull())
        throw UsageError {QStringLiteral("--front, --back and --guarantee are required")};
    WheelRequest request;
    request.front = numberListArgument(front);
    request.back = numberListArgument(back);
    // "5:4" sets frontMatch to 5 and frontHits to 4.
    std::tie(request.frontMatch, request.frontHits) = guaranteeArgument(guarantee);
    request.backGuarantee = backGuaranteeArgument(backGuarantee);

    // A wheel of exactly kExpansionLimit tickets still passes the test below; one more throws
    // before anything is printed.
    const Wheel wheel = buildWheel(request);
    // The same limit as every expansion.
    if (wheel.tickets.size() > kExpansionLimit)
        throw UserError(overLimitText());
    // The guarantee is described from the request the wheel carries, not from the local one.
    printJson({{"tickets", listToJson(wheel.tickets, ticketToJson)},
               {"betCount", wheel.tickets.size()},
               {"cost", betCost(wheel.tickets.size())},
               {"guarantee", guaranteeToJson(wheel.request)},
               {"checked", wheel.checked}});
    return 0;
}

} // namespace

QList<Command> wheelCommands()
{
    return {
        {QStringLiteral("wheel"),
         QStringLiteral("wheel --front LIST --back LIST --guarantee M:T [--back-guarantee full|2:1]"
                        "  the fewest tickets that keep the guarantee, proven case by case"),
         wheelCommand},
    };
}

} // namespace Cli
