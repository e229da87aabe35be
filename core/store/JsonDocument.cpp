/*
 * Parses JSON text with simdjson and hands out small Value handles into the parsed document, which
 * can be walked or written back as compact text. The text is read directly first; only after a
 * number error is it rewritten by way of the nlohmann reader, with integers beyond 64 bits as
 * doubles, and read again. Values and iterators are simdjson objects kept as plain bits. They
 * point into the Parsed object, so they may be used only while the document that owns it lives.
 */
#include "core/store/JsonDocument.h"
#include "core/store/JsonQuoted.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Element = simdjson::dom::element;
using ArrayIterator = simdjson::dom::array::iterator;

// Copies, not the references value_unsafe() gives into a temporary result.
simdjson::dom::array arrayOf(Element element)
{
    return element.get_array().value_unsafe();
}

// As with arrayOf, the caller must already know the type, because value_unsafe() does not look at
// the error.
simdjson::dom::object objectOf(Element element)
{
    return element.get_object().value_unsafe();
}

template<typename Integer>
void appendInteger(std::string &out, Integer number)
{
    // The longest 64-bit integers take 20 characters, sign included, so to_chars cannot run out of
    // room.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// In the JSON library's form (1.0, 1e+20), so that a value reads as it did before.
void appendDouble(std::string &out, double number)
{
    out += nlohmann::json(number).dump();
}

// Compact JSON text of what the JSON library reads, its doubles standing for the integers beyond
// 64 bits that simdjson refuses.
class CompactSax
{
public:
    explicit CompactSax(std::string &out)
        : m_out(out)
    {
    }

    // In these callbacks true lets the reader go on, while false stops it and makes sax_parse
    // return false.
    bool null() { return scalar("null"); }
    bool boolean(bool value) { return scalar(value ? "true" : "false"); }
    bool number_integer(std::int64_t value)
    {
        separate();
        appendInteger(m_out, value);
        return true;
    }
    bool number_unsigned(std::uint64_t value)
    {
        separate();
        appendInteger(m_out, value);
        return true;
    }
    // The library also reports integers that fit neither 64-bit type here, so 18446744073709551616
    // is written as 1.8446744073709552e+19.
    bool number_float(double value, const std::string &)
    {
        separate();
        appendDouble(m_out, value);
        return true;
    }
    bool string(std::string &value)
    {
        separate();
        appendJsonQuoted(m_out, value);
        return true;
    }
    // JSON text has no binary values, but the library's SAX interface asks for this member.
    bool binary(nlohmann::json::binary_t &) { return false; }
    bool start_object(std::size_t) { return open('{'); }
    bool key(std::string &name)
    {
        separate();
        appendJsonQuoted(m_out, name);
        m_out += ':';
        // The value after the colon takes no comma, so the next separate() only clears this flag.
        m_afterKey = true;
        return true;
    }
    bool end_object() { return close('}'); }
    bool start_array(std::size_t) { return open('['); }
    bool end_array() { return close(']'); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &)
    {
        return false;
    }

private:
    // The comma before a member or an element that is not the first of its container.
    void separate()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        // A value at the top level has no container and takes no comma.
        if (m_empty.empty())
            return;
        // For [1,2] the bracket pushes true, the 1 turns it to false without a comma, and the 2
        // finds false and writes one.
        if (!m_empty.back())
            m_out += ',';
        m_empty.back() = false;
    }
    bool scalar(const char *text)
    {
        separate();
        m_out += text;
        return true;
    }
    bool open(char bracket)
    {
        // The same depth limit that read() gives to simdjson.
        if (m_empty.size() >= std::size_t(JsonDocument::kMaxDepth))
            return false;
        // Must come before the push, since the comma belongs to the enclosing container and not to
        // the one being opened.
        separate();
        m_out += bracket;
        m_empty.push_back(true);
        return true;
    }
    bool close(char bracket)
    {
        m_empty.pop_back();
        m_out += bracket;
        return true;
    }

    std::string &m_out;
    std::vector<bool> m_empty; // of each open container: nothing written in it yet
    bool m_afterKey = false;
};

std::optional<QByteArray> withWideIntegersAsDoubles(const QByteArray &utf8)
{
    // The library skips a byte-order mark and ends the text at a NUL byte; JSON text holds
    // neither outside its strings, nor unescaped inside them.
    if (utf8.startsWith("\xEF\xBB\xBF") || utf8.contains('\0'))
        return std::nullopt;
    std::string out;
    out.reserve(std::size_t(utf8.size()));
    CompactSax sax(out);
    // False both for text that is not JSON and when a callback stopped the reader, as open() does
    // for nesting that is too deep.
    if (!nlohmann::json::sax_parse(utf8.constData(), utf8.constData() + utf8.size(), &sax))
        return std::nullopt;
    return QByteArray::fromStdString(out);
}

// The text into the document; the parser, and what it sets aside while reading, goes after.
simdjson::error_code read(simdjson::dom::document &document, QByteArray &utf8, Element &root)
{
    // simdjson reads a little past the text's end.
    const std::size_t size = std::size_t(utf8.size());
    // Only the capacity grows; size was taken before and does not include the padding.
    utf8.reserve(utf8.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    simdjson::dom::parser parser;
    simdjson::error_code error = parser.allocate(size, JsonDocument::kMaxDepth);
    // The last argument, false, tells simdjson to read the text in place instead of making a
    // padded copy, which relies on the capacity reserved above.
    if (!error)
        error = parser.parse_into_document(document, utf8.constData(), size, false).get(root);
    return error;
}

// A repeated name is written once, at its first place, with its last value: the members to write.
std::vector<simdjson::dom::key_value_pair> distinctMembers(simdjson::dom::object object)
{
    std::vector<simdjson::dom::key_value_pair> members;
    std::unordered_map<std::string_view, std::size_t> places;
    for (const simdjson::dom::key_value_pair member : object) {
        // For {"a":1,"b":2,"a":3} the second a finds place 0 and replaces the value there, which
        // gives {"a":3,"b":2}.
        const auto [place, fresh] = places.try_emplace(member.key, members.size());
        if (fresh)
            members.push_back(member);
        else
            members[place->second].value = member.value;
    }
    return members;
}

// Nesting is bounded by kMaxDepth.
void write(std::string &out, Element value)
{
    using Type = simdjson::dom::element_type;
    switch (value.type()) {
    case Type::ARRAY: {
        out += '[';
        bool first = true;
        for (const Element element : arrayOf(value)) {
            // exchange returns the old value, so only the first element goes without a comma.
            if (!std::exchange(first, false))
                out += ',';
            write(out, element);
        }
        out += ']';
        break;
    }
    case Type::OBJECT: {
        out += '{';
        bool first = true;
        for (const simdjson::dom::key_value_pair &member : distinctMembers(objectOf(value))) {
            if (!std::exchange(first, false))
                out += ',';
            appendJsonQuoted(out, member.key);
            out += ':';
            write(out, member.value);
        }
        out += '}';
        break;
    }
    case Type::INT64:
        appendInteger(out, value.get_int64().value_unsafe());
        break;
    case Type::UINT64:
        appendInteger(out, value.get_uint64().value_unsafe());
        break;
    case Type::DOUBLE:
        appendDouble(out, value.get_double().value_unsafe());
        break;
    case Type::STRING:
        appendJsonQuoted(out, value.get_string().value_unsafe());
        break;
    case Type::BOOL:
        out += value.get_bool().value_unsafe() ? "true" : "false";
        break;
    case Type::NULL_VALUE:
        out += "null";
        break;
    }
}

} // namespace

// Held through a pointer because elements carry the address of their document: moving a
// JsonDocument leaves this object where it is, and handles already given out stay usable.
struct JsonDocument::Parsed
{
    simdjson::dom::document document;
    Element root;
};

JsonDocument::JsonDocument(std::unique_ptr<Parsed> parsed)
    : m_parsed(std::move(parsed))
{
}

// Defined here, where Parsed is complete, because deleting it through the pointer needs the full
// type. A document that was moved from has no Parsed left, so root() must not be called on it.
JsonDocument::JsonDocument(JsonDocument &&other) noexcept = default;
JsonDocument &JsonDocument::operator=(JsonDocument &&other) noexcept = default;
JsonDocument::~JsonDocument() = default;

// Gives nothing for text that cannot be read and throws std::bad_alloc when memory runs out, so
// that callers can tell the two apart. The parsed document keeps its own copy of the strings, so
// the text itself may go afterwards.
std::optional<JsonDocument> JsonDocument::parse(QByteArray utf8)
{
    auto parsed = std::make_unique<Parsed>();
    simdjson::error_code error = read(parsed->document, utf8, parsed->root);
    // A malformed number such as 01 gives this error too; the second reader then refuses it and
    // the result is nothing.
    if (error == simdjson::NUMBER_ERROR) {
        std::optional<QByteArray> rewritten = withWideIntegersAsDoubles(utf8);
        if (!rewritten)
            return std::nullopt;
        // Lets go of the original text before the second read asks for memory.
        utf8 = QByteArray();
        error = read(parsed->document, *rewritten, parsed->root);
    }
    // simdjson sets aside about 14 bytes for each byte of the text while it reads.
    if (error == simdjson::MEMALLOC)
        throw std::bad_alloc();
    if (error)
        return std::nullopt;
    return JsonDocument(std::move(parsed));
}

// ---- values

namespace {

using Value = JsonDocument::Value;

// Turns a handle back into the simdjson object it was made from. Elements and array iterators
// share the one handle type, so the caller has to name the right one; the assertion can compare
// only the sizes.
template<typename Simdjson, typename Handle>
Simdjson simdjsonOf(Handle handle)
{
    static_assert(sizeof(Simdjson) == sizeof(Handle) && std::is_trivially_copyable_v<Simdjson>);
    return std::bit_cast<Simdjson>(handle);
}

Value::Kind kindOf(Element element)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::ARRAY:
        return Value::Kind::Array;
    case Type::OBJECT:
        return Value::Kind::Object;
    case Type::INT64:
        return Value::Kind::Integer;
    case Type::UINT64:
        return Value::Kind::Unsigned;
    case Type::DOUBLE:
        return Value::Kind::Float;
    case Type::STRING:
        return Value::Kind::Text;
    case Type::BOOL:
        return Value::Kind::Boolean;
    default:
        return Value::Kind::Null;
    }
}

} // namespace

Value JsonDocument::root() const
{
    return Value::of(std::bit_cast<Value::Handle>(m_parsed->root));
}

Value Value::of(Handle handle)
{
    // The kind is read once here. The accessors below test it before they use value_unsafe(),
    // which is right only for the matching type.
    return {kindOf(simdjsonOf<Element>(handle)), handle};
}

bool Value::boolean() const
{
    return m_kind == Kind::Boolean && simdjsonOf<Element>(m_handle).get_bool().value_unsafe();
}

// Gives 0 for every other kind, Unsigned and Float included, so a 0 alone does not show that the
// value was an integer.
std::int64_t Value::integer() const
{
    return m_kind == Kind::Integer ? simdjsonOf<Element>(m_handle).get_int64().value_unsafe() : 0;
}

std::uint64_t Value::unsignedInteger() const
{
    return m_kind == Kind::Unsigned ? simdjsonOf<Element>(m_handle).get_uint64().value_unsafe() : 0;
}

double Value::number() const
{
    switch (m_kind) {
    case Kind::Integer:
        // Beyond 2^53 the result may be rounded: 9007199254740993 becomes 9007199254740992.
        return double(integer());
    case Kind::Unsigned:
        return double(unsignedInteger());
    case Kind::Float:
        return simdjsonOf<Element>(m_handle).get_double().value_unsafe();
    default:
        return 0;
    }
}

// Accepts a double without a fractional part as well: 5 and 5.0 both give 5, while 5.5 and
// 3000000000 give nothing.
std::optional<int> Value::wholeInt() const
{
    if (m_kind == Kind::Integer) {
        const std::int64_t value = integer();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(value);
    }
    // Unsigned values end here too: simdjson uses that type only for numbers above the signed
    // 64-bit range, which no int can hold.
    if (m_kind != Kind::Float)
        return std::nullopt;
    const double value = number();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined behaviour.
    if (!std::isfinite(value) || std::trunc(value) != value ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

// The view points into the document and must not outlive it. It is empty for other kinds, just as
// for an empty string.
std::string_view Value::text() const
{
    return m_kind == Kind::Text ? simdjsonOf<Element>(m_handle).get_string().value_unsafe()
                                : std::string_view();
}

QString Value::toQString() const
{
    const std::string_view utf8 = text();
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

Value Value::member(std::string_view name) const
{
    if (m_kind != Kind::Object)
        return {};
    Value found;
    // Runs on after a match so that the last of several equal names wins, as in distinctMembers:
    // for {"a":1,"a":2} the member a is 2.
    for (const simdjson::dom::key_value_pair member : objectOf(simdjsonOf<Element>(m_handle))) {
        if (member.key == name)
            found = of(std::bit_cast<Handle>(member.value));
    }
    return found;
}

Value::Iterator Value::begin() const
{
    // Anything but an array gives begin() equal to end(), so a loop over it runs zero times.
    if (m_kind != Kind::Array)
        return end();
    const ArrayIterator first = arrayOf(simdjsonOf<Element>(m_handle)).begin();
    return Iterator(std::bit_cast<Handle>(first));
}

Value::Iterator Value::end() const
{
    if (m_kind != Kind::Array)
        return Iterator({});
    const ArrayIterator last = arrayOf(simdjsonOf<Element>(m_handle)).end();
    return Iterator(std::bit_cast<Handle>(last));
}

// Walks the whole array, so the time grows with its length. Objects count as 0, like every other
// kind that is not an array.
qsizetype Value::size() const
{
    qsizetype count = 0;
    for (Iterator it = begin(), last = end(); it != last; ++it)
        ++count;
    return count;
}

void Value::writeCompact(std::string &out) const
{
    // An absent value has no element behind its handle, so nothing is added to out.
    if (m_kind != Kind::Absent)
        write(out, simdjsonOf<Element>(m_handle));
}

Value Value::Iterator::operator*() const
{
    // Makes a new Value on each call; the iterator must not stand at the end.
    return of(std::bit_cast<Handle>(*simdjsonOf<ArrayIterator>(m_at)));
}

Value::Iterator &Value::Iterator::operator++()
{
    ArrayIterator at = simdjsonOf<ArrayIterator>(m_at);
    // simdjson steps over a nested array or object as a whole, so the iterator visits only the
    // direct elements.
    ++at;
    m_at = std::bit_cast<Handle>(at);
    return *this;
}
