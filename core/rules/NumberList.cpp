/*
 * Reads JSON entries as whole numbers by value, not notation: 5 and 5.0 both give 5, while the
 * text "5" is refused. isWholeNumber guards each conversion to double in the other functions,
 * since get throws on a value that is not a number.
 */
#include "core/rules/NumberList.h"

#include <cmath>
#include <limits>

bool isWholeNumber(const nlohmann::ordered_json &value)
{
    if (value.is_number_integer()) {
        return true;
    }
    if (!value.is_number_float()) {
        return false;
    }
    const double number = value.get<double>();
    // Infinity equals its own truncation, so it needs the separate finiteness test.
    return std::isfinite(number) && std::trunc(number) == number;
}

std::optional<int> wholeNumberToInt(const nlohmann::ordered_json &value)
{
    if (!isWholeNumber(value)) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    // The range is checked before the cast, because casting a double outside int's range is
    // undefined.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

bool isNumberInRange(const nlohmann::ordered_json &value, int max)
{
    if (!isWholeNumber(value)) {
        return false;
    }
    const double number = value.get<double>();
    return number >= 1 && number <= max;
}

std::optional<QList<int>> wholeNumbersToInts(const nlohmann::ordered_json &array)
{
    QList<int> numbers;
    numbers.reserve(static_cast<qsizetype>(array.size()));
    for (const auto &entry : array) {
        const std::optional<int> number = wholeNumberToInt(entry);
        if (!number) {
            // One unusable entry discards the whole list, so callers never get a shortened one.
            return std::nullopt;
        }
        numbers.append(*number);
    }
    return numbers;
}

nlohmann::ordered_json numbersToJson(const QList<int> &numbers)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (int number : numbers) {
        array.push_back(number);
    }
    return array;
}
