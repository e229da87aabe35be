#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// JSON text from outside the program (stored columns, answers of the official API, files of
// tickets), read by simdjson in time linear in its size. Members are never looked up while the
// text is read: a general JSON tree (ordered_json) looks every member up as it inserts it, which
// makes an object of n members cost n² / 2 comparisons. Read-only once parsed.
class JsonDocument
{
public:
    class Value;

    // Deeper nesting is refused as not JSON: as deep as a backup may nest, so that every stored
    // value can be backed up.
    static constexpr int kMaxDepth = 512;

    // The value of UTF-8 JSON text; nothing when the text is not one JSON value with nothing but
    // white space around it (a byte-order mark, a NUL byte or text after the value included).
    // Integers beyond 64 bits are read as the nearest double, as JavaScript reads them. The bytes
    // are not held once read.
    static std::optional<JsonDocument> parse(QByteArray utf8);

    JsonDocument(JsonDocument &&other) noexcept;
    JsonDocument &operator=(JsonDocument &&other) noexcept;
    ~JsonDocument();

    Value root() const;

private:
    struct Parsed;
    explicit JsonDocument(std::unique_ptr<Parsed> parsed);

    std::unique_ptr<Parsed> m_parsed;
};

// One value of a JsonDocument, or an absent member. Cheap to copy; valid while the document lives.
class JsonDocument::Value
{
public:
    enum class Kind { Absent, Null, Boolean, Integer, Unsigned, Float, Text, Array, Object };

    Value() = default;

    Kind kind() const { return m_kind; }
    bool isAbsent() const { return m_kind == Kind::Absent; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isNumber() const
    {
        return m_kind == Kind::Integer || m_kind == Kind::Unsigned || m_kind == Kind::Float;
    }
    bool isText() const { return m_kind == Kind::Text; }
    bool isArray() const { return m_kind == Kind::Array; }
    bool isObject() const { return m_kind == Kind::Object; }

    bool boolean() const; // false unless the value true
    std::int64_t integer() const; // 0 unless an Integer
    std::uint64_t unsignedInteger() const; // 0 unless an Unsigned (above int64's range)
    double number() const; // any number as a double; 0 for other kinds
    // The number when it is a whole number within int's range (5 and 5.0 alike).
    std::optional<int> wholeInt() const;
    std::string_view text() const; // empty unless a text
    QString toQString() const;

    // The member's value (the last one when the name repeats, as JavaScript reads it); absent
    // when this is not an object or has no such member. One pass over the members.
    Value member(std::string_view name) const;

    // The elements of an array (nothing for other kinds).
    class Iterator;
    Iterator begin() const;
    Iterator end() const;
    qsizetype size() const; // number of elements of an array, 0 for other kinds

    // Compact JSON, as the JSON library's dump() writes the value it would read from the same
    // text: a repeated name once, in its first place, with its last value.
    void writeCompact(std::string &out) const;

private:
    friend class JsonDocument;
    // simdjson's own handle of a value or of a place in an array (its document and an index on
    // its tape), held here without simdjson's header.
    struct Handle
    {
        const void *document = nullptr;
        std::size_t index = 0;
    };

    Value(Kind kind, Handle handle)
        : m_kind(kind)
        , m_handle(handle)
    {
    }
    static Value of(Handle handle);

    Kind m_kind = Kind::Absent;
    Handle m_handle;
};

class JsonDocument::Value::Iterator
{
public:
    Value operator*() const;
    Iterator &operator++();
    bool operator==(const Iterator &other) const { return m_at.index == other.m_at.index; }

private:
    friend class Value;
    explicit Iterator(Handle at)
        : m_at(at)
    {
    }

    Handle m_at;
};
