#pragma once

#include "core/backup/BackupJson.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds a BackupJson in document order: a container is begun, its members (key, then value) or
// elements added, then ended.
class BackupJson::Builder
{
public:
    void null();
    void boolean(bool value);
    void integer(std::int64_t value);
    void unsignedInteger(std::uint64_t value);
    void floating(double value);
    void text(std::string_view value);
    void text(const QString &value);
    void key(std::string_view name);
    // The same, a long text's bytes taken over instead of copied (the string is left empty then).
    void takeText(std::string &value);
    void takeKey(std::string &name);
    void beginArray();
    void beginObject();
    void end(); // ends the innermost open container
    // A whole JSON tree (records of the store).
    void append(const nlohmann::ordered_json &value);
    // A whole parsed value (a stored JSON text), copied word by word.
    void append(const BackupJson &value);

    int depth() const { return int(m_open.size()); }
    void reserveWords(std::size_t words) { m_json.m_words.reserve(words); }
    void reserveTexts(std::size_t bytes) { m_json.m_texts.reserve(bytes); }
    // The finished value; every container must have been ended.
    BackupJson finish();

private:
    void push(std::uint64_t tag, std::uint64_t payload);
    // A text, or a member name, into the text buffer, or among the big texts when it is long.
    void pushText(bool isKey, std::string_view value);
    void takeText(bool isKey, std::string &value);

    BackupJson m_json;
    std::vector<std::size_t> m_open;
};
