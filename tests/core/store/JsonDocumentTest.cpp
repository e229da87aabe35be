/*
 * Checks that JsonDocument reads and writes JSON to the same rules as nlohmann's ordered_json, and
 * that tickets read through it get the verdicts of the rules written for that library. Small
 * helpers parse a text, write a value compactly or build deeply nested lists; table-driven tests
 * then run them over many texts. Where a text is awkward to judge by hand, the expected result is
 * computed by the library itself, so the two readers are compared rather than a copied answer.
 * Integers beyond 64 bits get cases of their own, because they go through a second reader that
 * must keep the same limits.
 */
#include "core/store/JsonDocument.h"
#include "core/store/TicketsJson.h"
#include "tests/support/ManyMembers.h"
#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

namespace {

using Json = nlohmann::ordered_json;
using Value = JsonDocument::Value;

std::optional<JsonDocument> parsed(const QByteArray &text)
{
    return JsonDocument::parse(text);
}

std::string compact(Value value)
{
    std::string out;
    value.writeCompact(out);
    return out;
}

QByteArray nested(int depth)
{
    // The innermost pair of brackets is an empty list, so the depth is exactly the argument: 3
    // gives [[[]]].
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// An integer beyond 64 bits in a list within depth lists.
QByteArray wideWithin(int depth)
{
    // The number is 2^64, one above the largest unsigned 64-bit value. Its own list adds a level,
    // so wideWithin(100) is 101 deep and wideWithin(kMaxDepth) is one too deep, while
    // nested(kMaxDepth) still fits.
    return QByteArray(depth, '[') + "[18446744073709551616]" + QByteArray(depth, ']');
}

TEST(JsonDocument, ReadsOneValueWithNothingButWhiteSpaceAroundIt)
{
    struct Case
    {
        QByteArray text;
        bool json;
    };
    // Texts with a null byte pass their length, since a QByteArray made from a plain char pointer
    // stops at the first null and the junk behind it would go untested.
    const Case cases[] = {
        {"{}", true},
        {" \t\r\n[1, \"a\"] \n", true},
        {"\"text\"", true},
        {"null", true},
        {"", false},
        {"  ", false},
        {"\xEF\xBB\xBF{}", false}, // a byte-order mark is no JSON
        {QByteArray("{}\0", 3), false},
        {QByteArray("{}\0junk", 7), false},
        {"{} x", false},
        {"{}{}", false},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"\"\xFF\"", false}, // not UTF-8
        {"[01]", false},
        {"1e400", false}, // beyond a double, as the JSON library refuses it
        // Read by the JSON library's reader (an integer beyond 64 bits), to the same rules.
        {"[18446744073709551616]", true},
        {"\xEF\xBB\xBF[18446744073709551616]", false},
        {QByteArray("[18446744073709551616]\0x", 25), false},
        {"[18446744073709551616] 1", false},
        {"[18446744073709551616,01]", false},
        {wideWithin(100), true},
        {wideWithin(JsonDocument::kMaxDepth), false},
        {nested(JsonDocument::kMaxDepth), true},
        {nested(JsonDocument::kMaxDepth + 1), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parsed(c.text).has_value(), c.json) << c.text.left(60).toStdString();
}

TEST(JsonDocument, ReadsNumbersAsTheJsonLibraryDoes)
{
    // A number is paired with the int it equals, if there is one: 5.0 and 1e2 count as 5 and 100,
    // while 5.5 and 2147483648 (one above the largest 32-bit int) have none. Kinds that are no
    // number expect 0.
    struct Case
    {
        QByteArray text;
        Value::Kind kind;
        double number;
        std::optional<int> whole;
    };
    const Case cases[] = {
        {"5", Value::Kind::Integer, 5, 5},
        {"-7", Value::Kind::Integer, -7, -7},
        {"5.0", Value::Kind::Float, 5, 5},
        {"5.5", Value::Kind::Float, 5.5, std::nullopt},
        {"1e2", Value::Kind::Float, 100, 100},
        {"2147483647", Value::Kind::Integer, 2147483647, 2147483647},
        {"2147483648", Value::Kind::Integer, 2147483648.0, std::nullopt},
        {"18446744073709551615", Value::Kind::Unsigned, 18446744073709551615.0, std::nullopt},
        // Beyond 64 bits: the nearest double, as the JSON library and JavaScript read it.
        {"123456789012345678901234567890", Value::Kind::Float, 1.2345678901234568e29, std::nullopt},
        {"[123456789012345678901234567890]", Value::Kind::Array, 0, std::nullopt},
        {"\"5\"", Value::Kind::Text, 0, std::nullopt},
        {"true", Value::Kind::Boolean, 0, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<JsonDocument> document = parsed(c.text);
        // Asserted rather than expected, because the lines below dereference the optional.
        ASSERT_TRUE(document) << c.text.toStdString();
        const Value value = document->root();
        EXPECT_EQ(value.kind(), c.kind) << c.text.toStdString();
        // Doubles are compared exactly, so a wide integer must give the very double listed and not
        // just one close to it.
        EXPECT_EQ(value.number(), c.number) << c.text.toStdString();
        EXPECT_EQ(value.wholeInt(), c.whole) << c.text.toStdString();
    }
}

TEST(JsonDocument, ReadsMembersAndElementsAsJavaScriptDoes)
{
    // The name "a" comes twice, first as a number and then as an object, so the chained look-up
    // below succeeds only if the later value wins.
    const std::optional<JsonDocument> document =
        parsed(R"({"a":1,"list":[true,"x",null],"a":{"b":"last"},"t":"中文"})");
    ASSERT_TRUE(document);
    const Value root = document->root();
    EXPECT_EQ(root.member("a").member("b").text(), "last"); // the last of a repeated name
    EXPECT_EQ(root.member("t").toQString(), QStringLiteral("中文"));
    // A look-up that finds nothing gives an absent value instead of throwing; that is what lets
    // calls to member() be chained.
    EXPECT_TRUE(root.member("none").isAbsent());
    EXPECT_TRUE(root.member("t").member("a").isAbsent()); // no member of a text
    const Value list = root.member("list");
    ASSERT_EQ(list.size(), 3);
    std::vector<Value::Kind> kinds;
    for (Value element : list)
        kinds.push_back(element.kind());
    EXPECT_EQ(kinds, (std::vector<Value::Kind> {Value::Kind::Boolean, Value::Kind::Text,
                                                Value::Kind::Null}));
    EXPECT_TRUE((*list.begin()).boolean());
    // An object with members still reports size 0, so size() can't tell an empty object from a
    // full one.
    EXPECT_EQ(root.size(), 0); // an object has no elements
    EXPECT_TRUE(list.member("a").isAbsent());
}

// What the program writes again (a paged answer's audit, a message) is what the JSON library would
// have written from the same text.
TEST(JsonDocument, WritesCompactJsonAsTheJsonLibraryDoes)
{
    const char *const texts[] = {
        R"({ "b" : [ 1 , 2.5, -0.0, 1.0, 1e20, 1.5e-7, 100.0 ], "a" : { } , "c" : [ ] })",
        R"(["\u0001\u001f\u007f\"\\\/\n\t\b\f\r", "中文 \u4e2d", "\ud83d\ude00"])",
        R"({"a":1,"b":2,"a":{"c":3,"c":[4]},"d":null})",
        R"([true,false,null,-9223372036854775808,18446744073709551615])",
        // Read through the JSON library's reader first (an integer beyond 64 bits).
        R"({"k\"ey":"a\nb","n":123456789012345678901234567890,"x":[true,{},null,1.5],"k\"ey":0})",
        R"("only a text")",
        "-12",
    };
    for (const char *text : texts) {
        const std::optional<JsonDocument> document = parsed(text);
        ASSERT_TRUE(document) << text;
        // The expected text comes from the library. As ordered_json keeps names in order of first
        // appearance, a repeated name must stand in its first place with its last value: the third
        // text begins with "a" holding {"c":[4]}.
        EXPECT_EQ(compact(document->root()), Json::parse(text).dump()) << text;
    }
}

TEST(JsonDocument, AnObjectOfTwoHundredThousandMembersIsReadAndWrittenWhole)
{
    const QByteArray members = manyMembers();
    // The generated members end in a comma, so more can be put straight behind them. The name
    // k0000000 is already the first of them and is repeated here on purpose.
    const std::optional<JsonDocument> document =
        parsed("{" + members + R"("k0000000":"last","end":[1]})");
    ASSERT_TRUE(document);
    const Value root = document->root();
    EXPECT_EQ(root.member("k0199999").integer(), 199999);
    EXPECT_EQ(root.member("k0000000").text(), "last");
    EXPECT_EQ(root.member("end").size(), 1);
    // The repeated name in its first place with its last value.
    const QByteArray expected =
        "{\"k0000000\":\"last\"," + members.mid(members.indexOf(',') + 1) + "\"end\":[1]}";
    // The expected text was made by cutting the first member at its comma and putting the new
    // value in its place, so this covers the order of the members as well as their values.
    EXPECT_EQ(compact(root), expected.toStdString());
}

// The rules' own reading of the same ticket through the JSON library: message or numbers.
QString ruleReading(const std::function<void(const Json &)> &read, const char *ticket)
{
    // Parsing happens inside the guarded call, next to the rule. An empty message means that the
    // rule accepted the ticket, which the list test below relies on.
    return thrownMessage([&] { read(Json::parse(ticket)); });
}

// Shared by the two tests below. An entry may break a ticket rule but has to be valid JSON, since
// both tests stop at a text that doesn't parse. No verdict is written here: each test works it out
// with the library.
const char *const kTickets[] = {
    R"({"front":[1,2,3,4,5],"back":[1,2]})",
    R"({"back":[11,12],"front":[31,32,33,34,35]})",
    R"({"front":[1,2,3,4,5.0],"back":[1,2e0],"note":{"a":[1,2]}})",
    R"({"front":[9,9,9,9,9],"front":[1,2,3,4,5],"back":[1,2]})",
    R"({"front":[1,2,3,4,5],"back":[1,2],"back":"none"})",
    R"({"front":[1,2,3,4,5],"back":[1,2,3]})",
    R"({"front":[1,2,3,4,4.0],"back":[1,2]})",
    R"({"front":[1,2,3,4,36],"back":[1,2]})",
    R"({"front":[0,2,3,4,5],"back":[1,2]})",
    R"({"front":[1,2,3,4,5.5],"back":[1,2]})",
    R"({"front":[1,2,3,4,"5"],"back":[1,2]})",
    R"({"front":[1,2,3,4,{"a":1}],"back":[1,2]})",
    R"({"front":[1,2,3,4,[5]],"back":[1,2]})",
    R"({"front":[1,2,3,4,null],"back":[1,2]})",
    R"({"front":[1,2,3,4,true],"back":[1,2]})",
    R"({"front":[{"a":1},{"a":1},3,4,5],"back":[1,2]})",
    R"({"front":[1,2,3,4,5],"back":[1,2147483648]})",
    R"({"front":[1,2,3,4,5],"back":[1,18446744073709551615]})",
    R"({"front":{"0":1},"back":[1,2]})",
    R"({"front":"1 2 3 4 5","back":[1,2]})",
    R"({"front":[1,2,3,4,5]})",
    R"({})",
    R"([[1,2,3,4,5],[1,2]])",
    R"("ticket")",
    R"(null)",
};

TEST(TicketsJson, TheRuleViewGivesTheRulesOwnVerdicts)
{
    for (const char *ticket : kTickets) {
        const std::optional<JsonDocument> document = parsed(ticket);
        ASSERT_TRUE(document) << ticket;
        // The view is an ordinary Json value, so the same rule functions run on it and on the full
        // parse, and any difference in message comes from the view.
        const Json view = ticketRuleView(document->root());
        const QString label = QStringLiteral("Ticket 1");
        EXPECT_EQ(thrownMessage([&] { validateTicket(view, label); }),
                  ruleReading([&](const Json &json) { validateTicket(json, label); }, ticket))
            << ticket;
        EXPECT_EQ(thrownMessage([&] { ticketFromJson(view); }),
                  ruleReading([](const Json &json) { ticketFromJson(json); }, ticket))
            << ticket;
    }
}

TEST(TicketsJson, ReadsEachTicketAsTheRuleReadsIt)
{
    for (const char *ticket : kTickets) {
        // Wrapped in a list of one, because ticketsFromJson takes the whole list and not a single
        // ticket.
        const std::optional<JsonDocument> list = parsed(QByteArray("[") + ticket + "]");
        ASSERT_TRUE(list) << ticket;
        const QString expected =
            ruleReading([](const Json &json) { ticketFromJson(json); }, ticket);
        EXPECT_EQ(thrownMessage([&] { ticketsFromJson(list->root()); }), expected) << ticket;
        // Only accepted tickets have a value to compare; for a refused one, the equal message
        // above is the whole check.
        if (expected.isEmpty()) {
            EXPECT_EQ(ticketsFromJson(list->root()),
                      QList<Ticket> {ticketFromJson(Json::parse(ticket))})
                << ticket;
        }
    }
}

TEST(TicketsJson, ATicketOfTwoHundredThousandMembersIsItsFrontAndBack)
{
    const std::optional<JsonDocument> list =
        parsed("[{" + manyMembers() + R"("front":[3,13,17,29,32],"back":[4,5]}])");
    ASSERT_TRUE(list);
    EXPECT_EQ(ticketsFromJson(list->root()), (QList<Ticket> {{{3, 13, 17, 29, 32}, {4, 5}}}));
    // The view holds just front and back, so the rules don't have to carry the other members
    // along.
    EXPECT_EQ(ticketRuleView(*list->root().begin()).dump(),
              R"({"front":[3,13,17,29,32],"back":[4,5]})");
}

} // namespace
