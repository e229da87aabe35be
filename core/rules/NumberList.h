#pragma once

#include <QList>

#include <nlohmann/json.hpp>

#include <optional>

// Checks shared by typed records and by the same records read from JSON files, where an entry
// may be of any kind. Distinctness compares JSON values as JSON does: 5 and 5.0 are equal, 5 and
// "5" are not.

// Whether the value is a JSON number without a fractional part; a number held as text is not.
bool isWholeNumber(const nlohmann::ordered_json &value);

// The value as an int when it is a whole number that fits one.
std::optional<int> wholeNumberToInt(const nlohmann::ordered_json &value);

inline bool isNumberInRange(int value, int max)
{
    return value >= 1 && value <= max;
}

// Whether the value is a whole number from 1 to max.
bool isNumberInRange(const nlohmann::ordered_json &value, int max);

// Whether the list holds exactly count entries, pairwise distinct.
template<typename List>
bool hasDistinctEntries(const List &list, qsizetype count)
{
    if (static_cast<qsizetype>(list.size()) != count) {
        return false;
    }
    for (qsizetype i = 0; i < count; ++i) {
        for (qsizetype j = i + 1; j < count; ++j) {
            if (list[i] == list[j]) {
                return false;
            }
        }
    }
    return true;
}

// Whether every entry is a whole number from 1 to max.
template<typename List>
bool allNumbersInRange(const List &list, int max)
{
    for (const auto &entry : list) {
        if (!isNumberInRange(entry, max)) {
            return false;
        }
    }
    return true;
}

// The entries of a JSON array as ints, or nothing when one of them is not a whole number that
// fits an int.
std::optional<QList<int>> wholeNumbersToInts(const nlohmann::ordered_json &array);

// The numbers as a JSON array.
nlohmann::ordered_json numbersToJson(const QList<int> &numbers);
