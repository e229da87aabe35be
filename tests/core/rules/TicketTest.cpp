/*
 * Checks the two ways a ticket is read from JSON. Validation applies the game's rules and names
 * the first failure after a caller's label, while plain reading only asks for two lists of whole
 * numbers. Writing and reading back must return an equal ticket.
 */
#include "core/rules/Ticket.h"

#include "tests/core/rules/RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TEST(TicketValidation, FirstFailureWithItsLabel)
{
    const QString label = u"Plan 2, ticket 1"_s;
    const QString invalid = label + u": invalid ticket"_s;
    const QString badFront = label + u": invalid front numbers"_s;
    const QString badBack = label + u": invalid back numbers"_s;
    // An empty message means nothing was thrown. Shape is checked before numbers, and front before
    // back: front 36 with the single back number 13 reports only the front. Number order is free,
    // and 1.0 passes as a whole number where 2.5 and the text "5" don't.
    const QList<std::pair<const char *, QString>> cases = {
        {R"({"front":[1,2,3,4,5],"back":[1,2]})", {}},
        {R"({"front":[35,2,3,4,1.0],"back":[12,11]})", {}},
        {"null", invalid},
        {"5", invalid},
        {"[]", invalid},
        {R"({"front":[1,2,3,4,5]})", invalid},
        {R"({"front":"1,2,3,4,5","back":[1,2]})", invalid},
        {R"({"front":[1,2,3,4,5],"back":null})", invalid},
        {R"({"front":[1,2,3,4],"back":[1,2]})", badFront},
        {R"({"front":[1,2,3,4,5,6],"back":[1,2]})", badFront},
        {R"({"front":[1,1,3,4,5],"back":[1,2]})", badFront},
        {R"({"front":[0,2,3,4,5],"back":[1,2]})", badFront},
        {R"({"front":[36,2,3,4,5],"back":[1,2]})", badFront},
        {R"({"front":["5",2,3,4,1],"back":[1,2]})", badFront},
        {R"({"front":[2.5,2,3,4,1],"back":[1,2]})", badFront},
        {R"({"front":[36,2,3,4,5],"back":[13]})", badFront},
        {R"({"front":[1,2,3,4,5],"back":[1]})", badBack},
        {R"({"front":[1,2,3,4,5],"back":[3,3]})", badBack},
        {R"({"front":[1,2,3,4,5],"back":[1,13]})", badBack},
        {R"({"front":[1,2,3,4,5],"back":[0,1]})", badBack},
        {R"({"front":[1,2,3,4,5],"back":["1",2]})", badBack},
    };
    for (const auto &[text, message] : cases) {
        const ordered_json ticket = ordered_json::parse(text);
        EXPECT_EQ(thrownMessage([&] { validateTicket(ticket, label); }), message) << text;
    }
}

TEST(TicketJson, WritesFrontThenBackAndReadsBack)
{
    const Ticket ticket {{3, 8, 15, 22, 31}, {4, 11}};
    const ordered_json json = ticketToJson(ticket);
    // Compared as text, because ordered_json keeps insertion order and so shows that front is
    // written first.
    EXPECT_EQ(json.dump(), R"({"front":[3,8,15,22,31],"back":[4,11]})");
    EXPECT_EQ(ticketFromJson(json), ticket);
    // Reading neither counts the numbers nor needs front to come first, and 5.0 becomes 5.
    EXPECT_EQ(ticketFromJson(ordered_json::parse(R"({"back":[1],"front":[5.0]})")),
              (Ticket {{5}, {1}}));
}

TEST(TicketJson, RejectsValuesATicketCannotHold)
{
    // Wrong shape, a missing list, a text and a fraction all end in the same message, which
    // carries no label.
    const QList<const char *> values = {"null", "[]", R"({"front":[1,2,3,4,5]})",
                                        R"({"front":["1",2,3,4,5],"back":[1,2]})",
                                        R"({"front":[1,2,3,4,5],"back":[1.5,2]})"};
    for (const char *text : values) {
        const ordered_json value = ordered_json::parse(text);
        EXPECT_EQ(thrownMessage([&] { ticketFromJson(value); }),
                  u"Invalid ticket: front and back must be lists of whole numbers"_s)
            << text;
    }
}
