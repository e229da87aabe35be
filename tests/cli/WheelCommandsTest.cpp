/*
 * Runs the wheel command, which builds a reduced set of tickets from chosen numbers, and checks
 * the printed JSON. The first test does not take the stated guarantee on trust but proves it by
 * going through all the combinations it covers. The others look at the weaker guarantee for the
 * back numbers and at refusals. Those come in two kinds: a request that was read but cannot be met
 * exits with 1 and a JSON error on stdout, while arguments that cannot be read exit with 2 and the
 * usage text on stderr.
 */
#include "CliFixture.h"

#include <set>

namespace {

using Json = nlohmann::ordered_json;

using WheelCommandsTest = CliTest;

// An ordered_json object keeps its keys as they were written, so comparing this list checks their
// order as well as their names.
std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (const auto &[key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// The set sorts the numbers, which std::includes requires of both its ranges.
std::set<int> numbersOf(const Json &list)
{
    return std::set<int>(list.begin(), list.end());
}

} // namespace

TEST_F(WheelCommandsTest, PrintsTheWheelWithItsGuaranteeInWords)
{
    // 中4保4 over 11 numbers is the Steiner system S(4,5,11): 66 fronts, here with every pair of
    // three back numbers.
    const CliRun wheel = run({"wheel", "--front", "3,5,7,9,11,13,15,17,19,21,23", "--back", "2,4,6",
                              "--guarantee", "4:4"});
    ASSERT_EQ(wheel.exitCode, 0) << wheel.err;
    const Json result = wheel.json();
    EXPECT_EQ(keysOf(result),
              (std::vector<std::string> {"tickets", "betCount", "cost", "guarantee", "checked"}));
    // 66 fronts times 3 back pairs is 198 tickets, at two each 396.
    EXPECT_EQ(result["betCount"], 198);
    EXPECT_EQ(result["cost"], 396);
    EXPECT_EQ(result["checked"], true);
    EXPECT_EQ(result["guarantee"], Json::parse(R"({
        "front": "中4保4", "back": "全部组合",
        "text": "若至少 4 个前区开奖号码在所选 11 个号码中，至少一注命中其中 4 个；若 2 个后区开奖号码也都在所选 3 个号码中，其中至少一注同时命中后区 2 个。",
        "tiers": [{"rule": "九奖级规则", "frontHits": 4, "backHits": 2, "prize": "四等奖"},
                  {"rule": "七奖级规则", "frontHits": 4, "backHits": 2, "prize": "三等奖"}]})"));

    // Checked here too: every four of the numbers, with every back pair, in one ticket.
    const std::vector<int> chosen {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23};
    std::set<std::pair<std::set<int>, std::set<int>>> tickets;
    for (const Json &ticket : result["tickets"])
        tickets.insert({numbersOf(ticket["front"]), numbersOf(ticket["back"])});
    // The set merges equal tickets, so reaching 198 also shows that none is printed twice.
    ASSERT_EQ(tickets.size(), 198u);
    // Rising indices visit each four once: C(11,4) = 330 fours with 3 back pairs make 990 checks.
    // The front has to contain the four, while the back has to equal the pair.
    for (std::size_t a = 0; a < chosen.size(); ++a) {
        for (std::size_t b = a + 1; b < chosen.size(); ++b) {
            for (std::size_t c = b + 1; c < chosen.size(); ++c) {
                for (std::size_t d = c + 1; d < chosen.size(); ++d) {
                    const std::set<int> four {chosen[a], chosen[b], chosen[c], chosen[d]};
                    for (const std::set<int> &pair : {std::set {2, 4}, {2, 6}, {4, 6}}) {
                        const bool answered =
                            std::any_of(tickets.begin(), tickets.end(), [&](const auto &t) {
                                return std::includes(t.first.begin(), t.first.end(), four.begin(),
                                                     four.end()) &&
                                       t.second == pair;
                            });
                        EXPECT_TRUE(answered) << chosen[a] << ' ' << chosen[b] << ' ' << chosen[c]
                                              << ' ' << chosen[d];
                    }
                }
            }
        }
    }
}

TEST_F(WheelCommandsTest, TwoOneAtTheBackPairsTheNumbersInOrder)
{
    const CliRun wheel = run({"wheel", "--front", "1,2,3,4,5,6,7,8,9,10,11,12", "--back", "1,5,9",
                              "--guarantee", "5:4", "--back-guarantee", "2:1"});
    ASSERT_EQ(wheel.exitCode, 0) << wheel.err;
    const Json result = wheel.json();
    // One pair is enough for 2:1 here: only 9 is left out, so if both drawn back numbers are among
    // 1, 5 and 9, at least one of them is 1 or 5.
    for (const Json &ticket : result["tickets"])
        EXPECT_EQ(ticket["back"], Json::parse("[1,5]"));
    EXPECT_EQ(result["guarantee"]["back"], "中2保1");
    EXPECT_EQ(result["guarantee"]["tiers"][0]["prize"], "五等奖");
    EXPECT_EQ(result["cost"], 2 * result["betCount"].get<int>());
}

TEST_F(WheelCommandsTest, RefusesWithTheMessage)
{
    // Each list breaks one rule and names the message expected for it: too few or too many
    // numbers, a guarantee above its condition, a repeated number, and numbers just outside the
    // range, 36 in front and 0 at the back. In the last, 1173 fronts times 66 pairs would be 77418
    // tickets against a limit of 5000.
    const QList<std::pair<QStringList, std::string>> refused = {
        // 中5 over three numbers: refused as fewer than six.
        {{"--front", "1,2,3", "--back", "1,2", "--guarantee", "5:4"},
         "旋转矩阵前区需选择 6—20 个号码，当前 3 个。"},
        {{"--front", "1,2,3,4,5,6", "--back", "1,2", "--guarantee", "3:4"},
         "中3保4不成立：保的号码不能多于中的号码。"},
        {{"--front", "1,2,3,4,5,6,6", "--back", "1,2", "--guarantee", "5:4"},
         "前区号码须为 01—35 中互不重复的号码。"},
        {{"--front", "1,2,3,4,5,36", "--back", "1,2", "--guarantee", "5:4"},
         "前区号码须为 01—35 中互不重复的号码。"},
        {{"--front", "1,2,3,4,5,6", "--back", "0,2", "--guarantee", "5:4"},
         "后区号码须为 01—12 中互不重复的号码。"},
        {{"--front", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", "--back", "1,2",
          "--guarantee", "5:4"},
         "旋转矩阵前区需选择 6—20 个号码，当前 21 个。"},
        // 1 173 fronts or so, with 66 back pairs: far above the expansion limit.
        {{"--front", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", "--back",
          "1,2,3,4,5,6,7,8,9,10,11,12", "--guarantee", "4:4"},
         "超过5000注安全上限，无法保存展开。"},
    };
    for (const auto &[args, message] : refused) {
        const CliRun refusal = run(QStringList {"wheel"} + args);
        EXPECT_EQ(refusal.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_EQ(refusal.out, Json({{"error", message}}).dump() + "\n");
    }
    // Arguments the command cannot read: the usage text.
    for (const QStringList &args :
         {QStringList {"--front", "1,2,3,4,5,6", "--back", "1,2"},
          {"--front", "1,2,3,4,5,6", "--back", "1,2", "--guarantee", "5-4"},
          {"--front", "1,2,3,4,5,6", "--back", "1,2", "--guarantee", "5:4", "--back-guarantee",
           "half"},
          {"--front", "1,2,x", "--back", "1,2", "--guarantee", "5:4"}}) {
        const CliRun usage = run(QStringList {"wheel"} + args);
        EXPECT_EQ(usage.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_NE(usage.err.find("usage: vardelo-cli"), std::string::npos);
    }
}
