#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A parsed JSON text held compactly, for backup files of a hundred megabytes and more: one 64-bit
// word for each scalar, member name and container start (two words for a number that needs all
// 64 bits), every text in one shared buffer (BackupJsonTape.h). Values are read here
// (BackupJson.cpp), converted to a tree or a database value (BackupJsonConvert.cpp), written as
// JSON text (BackupJsonWriter.cpp), parsed from it (BackupJsonParser.cpp) and built from records
// (BackupJsonBuilder.h). A backup as the program writes it takes less memory
// here than its text; a general JSON tree takes about three times its text. Read-only once built;
// readers walk it without recursion, so no nesting depth can exhaust the stack.
class BackupJson
{
public:
    enum class Kind { Absent, Null, Boolean, Number, Text, Array, Object };

    // Deeper nesting is refused as not JSON, as JavaScript's own reader refuses it; the records
    // of a backup nest five levels deep.
    static constexpr int kMaxDepth = 512;

    class Value;
    class Builder;

    // The value of UTF-8 JSON text; nothing when the text is not one JSON value with nothing but
    // white space around it (a byte-order mark or a NUL byte included), or nests deeper than
    // kMaxDepth. The bytes are let go once read: hand them over (std::move) and the text is not
    // held together with its parsed form. Throws UserError "内存不足，无法读取备份文件" when there
    // is not the memory to read it.
    static std::optional<BackupJson> parse(QByteArray utf8);

    Value root() const;
    // Bytes held, for the memory benchmark.
    std::size_t heldBytes() const;

private:
    std::vector<std::uint64_t> m_words;
    std::string m_texts; // each text: a 4-byte length, then its UTF-8 bytes
    std::vector<std::string> m_bigTexts; // texts of BackupJsonTape::kBigTextBytes and more
};

// One value inside a BackupJson (or an absent member). Cheap to copy; valid while the BackupJson
// lives.
class BackupJson::Value
{
public:
    Value() = default;

    Kind kind() const;
    bool isAbsent() const { return m_at < 0; }
    bool isText() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isContainer() const { return isArray() || isObject(); }

    bool boolean() const; // false unless a boolean true
    double number() const; // 0 unless a number
    // The number when it is a whole number within int's range (5 and 5.0 alike).
    std::optional<int> wholeInt() const;
    std::string_view text() const; // empty unless a text
    QString toQString() const { return QString::fromUtf8(text().data(), qsizetype(text().size())); }

    // JavaScript's falsiness: absent, null, false, 0 and the empty text.
    bool isFalsy() const;

    // The member's value (the last one when the name repeats, as JavaScript reads it); absent
    // when this is not an object or has no such member.
    Value member(std::string_view name) const;

    // The elements of an array (nothing for other kinds).
    class Iterator;
    Iterator begin() const;
    Iterator end() const;
    qsizetype size() const; // number of elements of an array, 0 for other kinds

    // The value as a JSON tree, for the checks written over one (a single record, never the
    // whole document).
    nlohmann::ordered_json toTree() const;
    // The value as a database parameter: null for absent and null, 1 or 0 for booleans, the
    // number, the text, and compact JSON text for arrays and objects.
    QVariant toSqlValue() const;

    // Compact JSON text, as JavaScript's JSON.stringify writes it.
    void writeCompact(QByteArray &out) const;
    // Indented by two spaces per level, every member and element on its own line, one space
    // after each colon, [] and {} for empty containers: JSON.stringify(value, null, 2).
    void writeIndented(QByteArray &out) const;

private:
    friend class BackupJson;
    Value(const BackupJson *json, qsizetype at)
        : m_json(json)
        , m_at(at)
    {
    }
    void write(QByteArray &out, bool indented) const;

    const BackupJson *m_json = nullptr;
    qsizetype m_at = -1; // index of the value's first word; -1 when absent
};

class BackupJson::Value::Iterator
{
public:
    Value operator*() const { return {m_json, m_at}; }
    Iterator &operator++();
    bool operator==(const Iterator &other) const { return m_at == other.m_at; }

private:
    friend class Value;
    Iterator(const BackupJson *json, qsizetype at)
        : m_json(json)
        , m_at(at)
    {
    }
    const BackupJson *m_json;
    qsizetype m_at;
};
