// Reading the values of a BackupJson: kinds, scalars, members and elements.
#include "core/backup/BackupJson.h"
#include "core/backup/BackupJsonTape.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace BackupJsonTape;

BackupJson::Value BackupJson::root() const
{
    // An empty BackupJson has no word 0, so its root is absent and every reader falls back to its
    // default instead of indexing past the words.
    return {this, m_words.empty() ? -1 : 0};
}

std::size_t BackupJson::heldBytes() const
{
    // Capacities, not sizes: spare room left by growth is memory held too.
    std::size_t bytes = m_words.capacity() * sizeof(std::uint64_t) + m_texts.capacity();
    for (const std::string &text : m_bigTexts)
        bytes += text.capacity();
    return bytes;
}

BackupJson::Kind BackupJson::Value::kind() const
{
    if (m_at < 0)
        return Kind::Absent;
    switch (tagOf(m_json->m_words[std::size_t(m_at)])) {
    case TagNull:
        return Kind::Null;
    case TagFalse:
    case TagTrue:
        return Kind::Boolean;
    case TagSmallInt:
    case TagWideInt:
    case TagWideUnsigned:
    case TagFloat:
        return Kind::Number;
    // Member names count as text, because member() reads them through text(), which returns
    // nothing for any other kind.
    case TagText:
    case TagKey:
    case TagBigText:
    case TagBigKey:
        return Kind::Text;
    case TagArray:
        return Kind::Array;
    default:
        return Kind::Object;
    }
}

bool BackupJson::Value::boolean() const
{
    return m_at >= 0 && tagOf(m_json->m_words[std::size_t(m_at)]) == TagTrue;
}

double BackupJson::Value::number() const
{
    if (m_at < 0)
        return 0;
    // Integers beyond 2^53 may round on the way to double: 9007199254740993 reads as
    // 9007199254740992.
    const std::uint64_t word = m_json->m_words[std::size_t(m_at)];
    switch (tagOf(word)) {
    case TagSmallInt:
        return double(smallValue(word));
    case TagWideInt:
        return double(std::int64_t(m_json->m_words[std::size_t(m_at) + 1]));
    case TagWideUnsigned:
        return double(m_json->m_words[std::size_t(m_at) + 1]);
    case TagFloat: {
        double value;
        std::memcpy(&value, &m_json->m_words[std::size_t(m_at) + 1], sizeof value);
        return value;
    }
    default:
        return 0;
    }
}

std::optional<int> BackupJson::Value::wholeInt() const
{
    if (kind() != Kind::Number)
        return std::nullopt;
    const double value = number();
    // The range is checked before the cast, since converting an out-of-range double to int is
    // undefined. 5.0 gives 5, while 5.5 and 2147483648 give nothing.
    if (!std::isfinite(value) || std::trunc(value) != value ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::string_view BackupJson::Value::text() const
{
    if (kind() != Kind::Text)
        return {};
    const std::uint64_t word = m_json->m_words[std::size_t(m_at)];
    if (tagOf(word) == TagBigText || tagOf(word) == TagBigKey)
        return m_json->m_bigTexts[payloadOf(word)];
    const std::size_t offset = payloadOf(word);
    // Copied out bytewise because the length may start at any offset: after a first text "ab" (4 +
    // 2 bytes) the next length sits at offset 6, which is not aligned for a 32-bit read.
    std::uint32_t length;
    std::memcpy(&length, m_json->m_texts.data() + offset, sizeof length);
    return {m_json->m_texts.data() + offset + sizeof length, length};
}

bool BackupJson::Value::isFalsy() const
{
    switch (kind()) {
    case Kind::Absent:
    case Kind::Null:
        return true;
    case Kind::Boolean:
        return !boolean();
    case Kind::Number:
        return number() == 0;
    case Kind::Text:
        return text().empty();
    // Containers are truthy even when empty, as in JavaScript.
    default:
        return false;
    }
}

BackupJson::Value BackupJson::Value::member(std::string_view name) const
{
    if (!isObject())
        return {};
    const auto &words = m_json->m_words;
    const qsizetype end = qsizetype(payloadOf(words[std::size_t(m_at)]));
    qsizetype found = -1;
    // A name takes one word and its value starts right after it, so stepping from at + 1 passes
    // the whole value, nested members included. For {"a":1,"b":2} the object is word 0 with end 5,
    // the names are words 1 and 3, and "b" is found at 4. The scan runs to the end so that a later
    // duplicate replaces an earlier one.
    for (qsizetype at = m_at + 1; at < end; at = nextIndex(words, at + 1)) {
        if (Value(m_json, at).text() == name)
            found = at + 1;
    }
    return {m_json, found};
}

BackupJson::Value::Iterator BackupJson::Value::begin() const
{
    return isArray() ? Iterator(m_json, m_at + 1) : end();
}

BackupJson::Value::Iterator BackupJson::Value::end() const
{
    // For an array this is the index after its last word, which for an empty one equals begin().
    // Other kinds get -1 from both, so a loop over them runs zero times.
    return isArray() ? Iterator(m_json, nextIndex(m_json->m_words, m_at)) : Iterator(m_json, -1);
}

BackupJson::Value::Iterator &BackupJson::Value::Iterator::operator++()
{
    m_at = nextIndex(m_json->m_words, m_at);
    return *this;
}

qsizetype BackupJson::Value::size() const
{
    // Counted by walking the elements, so each call costs time in proportion to their number; keep
    // it out of loops.
    qsizetype count = 0;
    for (Iterator it = begin(), last = end(); it != last; ++it)
        ++count;
    return count;
}
