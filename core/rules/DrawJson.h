#pragma once

#include "core/rules/Draw.h"

#include <nlohmann/json.hpp>

// A draw as a JSON object with the keys issue, date, front, back and source, in this order.
nlohmann::ordered_json drawToJson(const Draw &draw);

// A draw read from JSON (a backup file). Throws UserError when the value is not an object, issue
// or date is not text, front or back is not an array, or source is present and not text.
// Otherwise the record is returned unvalidated, except that a number entry a Draw cannot hold
// (text such as "5", a fraction, a value beyond int) already makes it invalid: then the message
// of the first draw rule it breaks is thrown, exactly as validateDraw would.
Draw drawFromJson(const nlohmann::ordered_json &value);

// The draw rules over a draw read from JSON: the kind checks of drawFromJson first, then the rules
// of validateDraw(const Draw &), with JSON entries as they stand ("5" is not a whole number and
// breaks the range rule, not the count rule).
void validateDraw(const nlohmann::ordered_json &value);
