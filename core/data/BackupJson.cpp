/*
 * Holds a JSON document as one array of 64-bit words in document order, with the bytes of its
 * texts in a separate buffer. Parsing passes the JSON reader's events to a Builder, which appends
 * words and, when a container closes, stores in its first word the index just past it. A Value is
 * only a pointer to the document and a word index, -1 when absent, so it must not outlive the
 * document. Readers step from value to value by index and jump over a whole container at once. All
 * of this needs balanced begin and end calls, and a key before each member's value.
 */
#include "core/data/BackupJson.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Word layout: the tag in the top four bits, a 60-bit payload below it.
constexpr int kTagShift = 60;
constexpr std::uint64_t kPayloadMask = (std::uint64_t(1) << kTagShift) - 1;

// Tags must stay below 16 to fit in the four tag bits.
enum Tag : std::uint64_t {
    TagNull,
    TagFalse,
    TagTrue,
    TagSmallInt, // payload: the value in 60-bit two's complement
    TagWideInt, // the next word: the value as int64
    TagWideUnsigned, // the next word: the value as uint64 (above int64's range)
    TagFloat, // the next word: the double's bits
    TagText, // payload: offset of the text in the text buffer
    TagKey, // a member name, as TagText; the member's value follows
    TagArray, // payload: index of the first word after the container
    TagObject,
};

// The 60-bit range, -2^59 to 2^59 - 1; a number outside it takes a second word.
constexpr std::int64_t kSmallMin = -(std::int64_t(1) << (kTagShift - 1));
constexpr std::int64_t kSmallMax = (std::int64_t(1) << (kTagShift - 1)) - 1;

Tag tagOf(std::uint64_t word)
{
    return Tag(word >> kTagShift);
}

std::uint64_t payloadOf(std::uint64_t word)
{
    return word & kPayloadMask;
}

// The value of a TagSmallInt word, sign-extended from 60 bits.
std::int64_t smallValue(std::uint64_t word)
{
    // The left shift drops the tag and brings bit 59 to the top; the signed right shift then
    // copies it down. For -1 the payload is sixty ones, which shift to 0xFFFFFFFFFFFFFFF0 and back
    // to -1.
    return std::int64_t(word << (64 - kTagShift)) >> (64 - kTagShift);
}

void appendNumber(QByteArray &out, auto number)
{
    // Enough for the longest results: 20 characters for a 64-bit integer, 24 for a double in its
    // shortest form that reads back the same.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end - digits);
}

// A JSON string as JSON.stringify writes it: quote, backslash and control characters escaped,
// everything else as it is.
void appendQuoted(QByteArray &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0; // start of the bytes not written yet
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a UTF-8 byte from 0x80 up could be negative as a plain char and would
        // pass for a control character below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        // Ordinary bytes are copied in whole runs, each ended by a character that needs escaping.
        out.append(text.data() + run, qsizetype(i - run));
        run = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    out.append(text.data() + run, qsizetype(text.size() - run));
    out += '"';
}

// Fills a builder from the JSON reader's events.
class TapeSax
{
public:
    // Each handler's return value tells the reader whether to go on; false ends the parse.
    explicit TapeSax(BackupJson::Builder &builder)
        : m_builder(builder)
    {
    }

    bool null()
    {
        m_builder.null();
        return true;
    }
    bool boolean(bool value)
    {
        m_builder.boolean(value);
        return true;
    }
    bool number_integer(std::int64_t value)
    {
        m_builder.integer(value);
        return true;
    }
    bool number_unsigned(std::uint64_t value)
    {
        m_builder.unsignedInteger(value);
        return true;
    }
    bool number_float(double value, const std::string &)
    {
        m_builder.floating(value);
        return true;
    }
    bool string(std::string &value)
    {
        m_builder.text(std::string_view(value));
        return true;
    }
    // JSON text has no binary values; this event belongs to the binary formats.
    bool binary(nlohmann::json::binary_t &) { return false; }
    bool start_object(std::size_t) { return begin(&BackupJson::Builder::beginObject); }
    bool key(std::string &name)
    {
        m_builder.key(name);
        return true;
    }
    bool end_object()
    {
        m_builder.end();
        return true;
    }
    bool start_array(std::size_t) { return begin(&BackupJson::Builder::beginArray); }
    bool end_array()
    {
        m_builder.end();
        return true;
    }
    // Returning false makes sax_parse report the failure, so malformed text ends as an empty
    // optional in parse() and not as an exception.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &)
    {
        return false;
    }

private:
    bool begin(void (BackupJson::Builder::*open)())
    {
        // Checked before the container is opened, so a document nested too deeply is refused as a
        // whole, and the recursion in toTree() stays bounded for parsed documents.
        if (m_builder.depth() >= BackupJson::kMaxDepth)
            return false;
        (m_builder.*open)();
        return true;
    }

    BackupJson::Builder &m_builder;
};

} // namespace

// ---- BackupJson

std::optional<BackupJson> BackupJson::parse(QByteArrayView utf8)
{
    Builder builder;
    // A backup as written holds about one word per 14 bytes of text.
    builder.reserveWords(std::size_t(utf8.size() / 12) + 16);
    TapeSax sax(builder);
    const char *first = utf8.data();
    // The reader is strict by default: anything but white space after the first value fails the
    // parse too.
    if (!nlohmann::json::sax_parse(first, first + utf8.size(), &sax))
        return std::nullopt;
    return builder.finish();
}

BackupJson::Value BackupJson::root() const
{
    // A document without words has an absent root.
    return {this, m_words.empty() ? -1 : 0};
}

std::size_t BackupJson::heldBytes() const
{
    // Counts capacity, not size, so memory reserved but unused is included.
    return m_words.capacity() * sizeof(std::uint64_t) + m_texts.capacity();
}

// ---- Value

namespace {

// The index just past the value at `at`.
qsizetype nextIndex(const std::vector<std::uint64_t> &words, qsizetype at)
{
    // `at` must be the first word of a value or a key. The second word of a wide number is raw
    // data, and its top bits would be misread as a tag.
    const std::uint64_t word = words[std::size_t(at)];
    switch (tagOf(word)) {
    case TagWideInt:
    case TagWideUnsigned:
    case TagFloat:
        return at + 2;
    case TagArray:
    case TagObject:
        return qsizetype(payloadOf(word));
    default:
        // For a key this is the index of its value, not of the next key.
        return at + 1;
    }
}

} // namespace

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
    case TagText:
    // Keys count as text so that text() can read member names as well.
    case TagKey:
        return Kind::Text;
    case TagArray:
        return Kind::Array;
    default:
        return Kind::Object;
    }
}

bool BackupJson::Value::boolean() const
{
    // No conversion: a number or a text gives false here, whatever it holds; isFalsy() is the test
    // that looks at those.
    return m_at >= 0 && tagOf(m_json->m_words[std::size_t(m_at)]) == TagTrue;
}

double BackupJson::Value::number() const
{
    if (m_at < 0)
        return 0;
    const std::uint64_t word = m_json->m_words[std::size_t(m_at)];
    switch (tagOf(word)) {
    case TagSmallInt:
        // A double holds whole numbers exactly only up to 2^53; larger ones are rounded here and
        // in the two cases below.
        return double(smallValue(word));
    case TagWideInt:
        return double(std::int64_t(m_json->m_words[std::size_t(m_at) + 1]));
    case TagWideUnsigned:
        return double(m_json->m_words[std::size_t(m_at) + 1]);
    case TagFloat: {
        double value;
        // Copies the bits as floating() stored them; a numeric cast of the word would give a
        // different number.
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
    // Judged by value, not by how it was stored: 3.0 gives 3, while 3.5 and 3000000000 give
    // nothing. The range has to be checked before the cast, since converting a double outside
    // int's range is undefined.
    if (!std::isfinite(value) || std::trunc(value) != value ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::string_view BackupJson::Value::text() const
{
    if (kind() != Kind::Text)
        return {};
    // The offset leads to a four-byte length followed by the bytes. It can fall on any address,
    // hence the memcpy. With a stored length a text may contain NUL characters. The view points
    // into the document's buffer and is no copy.
    const std::size_t offset = payloadOf(m_json->m_words[std::size_t(m_at)]);
    std::uint32_t length;
    std::memcpy(&length, m_json->m_texts.data() + offset, sizeof length);
    return {m_json->m_texts.data() + offset + sizeof length, length};
}

bool BackupJson::Value::isFalsy() const
{
    // JavaScript's notion of false, with an absent value counted as undefined: null, false, 0 and
    // "" are falsy, while arrays and objects are not, even when empty.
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
    // Goes from key to key, the value being the word after each. In {"a":1,"b":[2,3]} the keys are
    // at 1 and 3; looking up "b" finds 4, and the array's payload then leads to 7, the end. The
    // loop doesn't stop at a match, so the last of several equal names wins, as in JSON.parse. The
    // cost grows with the number of members.
    for (qsizetype at = m_at + 1; at < end; at = nextIndex(words, at + 1)) {
        if (Value(m_json, at).text() == name)
            found = at + 1;
    }
    // Still -1 when no name matched, which makes the value absent.
    return {m_json, found};
}

BackupJson::Value::Iterator BackupJson::Value::begin() const
{
    // For anything but an array both ends are at -1, so a loop over it runs zero times.
    return isArray() ? Iterator(m_json, m_at + 1) : end();
}

BackupJson::Value::Iterator BackupJson::Value::end() const
{
    return isArray() ? Iterator(m_json, nextIndex(m_json->m_words, m_at)) : Iterator(m_json, -1);
}

BackupJson::Value::Iterator &BackupJson::Value::Iterator::operator++()
{
    // A nested container counts as one element and is stepped over whole.
    m_at = nextIndex(m_json->m_words, m_at);
    return *this;
}

qsizetype BackupJson::Value::size() const
{
    // Counted by walking the elements, so each call takes time in proportion to them; an object
    // gives 0.
    qsizetype count = 0;
    for (Iterator it = begin(), last = end(); it != last; ++it)
        ++count;
    return count;
}

nlohmann::ordered_json BackupJson::Value::toTree() const
{
    using Json = nlohmann::ordered_json;
    if (m_at < 0)
        return Json();
    const auto &words = m_json->m_words;
    const std::uint64_t word = words[std::size_t(m_at)];
    switch (tagOf(word)) {
    case TagNull:
        return nullptr;
    case TagFalse:
        return false;
    case TagTrue:
        return true;
    case TagSmallInt:
        return smallValue(word);
    case TagWideInt:
        return std::int64_t(words[std::size_t(m_at) + 1]);
    case TagWideUnsigned:
        return words[std::size_t(m_at) + 1];
    case TagFloat:
        return number();
    case TagText:
    case TagKey:
        return std::string(text());
    case TagArray: {
        // Nesting is bounded by kMaxDepth, and a tree is built for one record at a time.
        Json array = Json::array();
        for (Value element : *this)
            array.push_back(element.toTree());
        return array;
    }
    default: {
        Json object = Json::object();
        const qsizetype end = qsizetype(payloadOf(word));
        // Assigning by name lets the last of several equal names win, in agreement with member().
        for (qsizetype at = m_at + 1; at < end; at = nextIndex(words, at + 1))
            object[std::string(Value(m_json, at).text())] = Value(m_json, at + 1).toTree();
        return object;
    }
    }
}

QVariant BackupJson::Value::toSqlValue() const
{
    switch (kind()) {
    case Kind::Absent:
    case Kind::Null:
        return QVariant();
    case Kind::Boolean:
        // Booleans are passed as the integers 1 and 0.
        return qint64(boolean() ? 1 : 0);
    case Kind::Number: {
        // Whole numbers in int64's range stay integers; going through number() would round those
        // above 2^53. Fractions and values above that range are passed as doubles.
        const std::uint64_t word = m_json->m_words[std::size_t(m_at)];
        if (tagOf(word) == TagSmallInt)
            return qint64(smallValue(word));
        if (tagOf(word) == TagWideInt)
            return qint64(m_json->m_words[std::size_t(m_at) + 1]);
        return number();
    }
    case Kind::Text:
        return toQString();
    // Arrays and objects are passed as their compact JSON text.
    default: {
        QByteArray json;
        writeCompact(json);
        return QString::fromUtf8(json);
    }
    }
}

void BackupJson::Value::writeCompact(QByteArray &out) const
{
    write(out, false);
}

void BackupJson::Value::writeIndented(QByteArray &out) const
{
    write(out, true);
}

// One walk through the words in document order, with the open containers on a stack of its own.
void BackupJson::Value::write(QByteArray &out, bool indented) const
{
    // An absent value writes nothing at all, not even null.
    if (m_at < 0)
        return;
    struct Open
    {
        // The index just past the container, where its closing bracket is due.
        qsizetype end;
        bool object;
        // True until the first element is written; decides whether a comma goes before the next
        // one.
        bool empty;
    };
    const auto &words = m_json->m_words;
    std::vector<Open> open;
    const auto newLine = [&] {
        out += '\n';
        // Two spaces for each container still open.
        out.append(qsizetype(open.size() * 2), ' ');
    };
    // The walk ends here, so a value inside a larger document is written without its neighbours.
    const qsizetype stop = nextIndex(words, m_at);
    qsizetype at = m_at;
    while (true) {
        // A loop, because several containers can end at the same index: in [[1]] both end at 3. It
        // runs before the stop test, or the outermost bracket would be missing.
        while (!open.empty() && at == open.back().end) {
            const Open closed = open.back();
            // Removed before the line break, so that the closing bracket is indented like the line
            // that opened the container.
            open.pop_back();
            if (indented && !closed.empty)
                newLine();
            out += closed.object ? '}' : ']';
        }
        if (at == stop)
            return;
        if (!open.empty()) {
            Open &container = open.back();
            if (!container.empty)
                out += ',';
            container.empty = false;
            if (indented)
                newLine();
            // Inside an object `at` is at a key here: the name is written, and the step forward
            // leads to its value.
            if (container.object) {
                appendQuoted(out, Value(m_json, at).text());
                out += indented ? ": " : ":";
                ++at;
            }
        }
        const std::uint64_t word = words[std::size_t(at)];
        switch (tagOf(word)) {
        case TagNull:
            out += "null";
            break;
        case TagFalse:
            out += "false";
            break;
        case TagTrue:
            out += "true";
            break;
        case TagSmallInt:
            appendNumber(out, smallValue(word));
            break;
        case TagWideInt:
            appendNumber(out, std::int64_t(words[std::size_t(at) + 1]));
            break;
        case TagWideUnsigned:
            appendNumber(out, words[std::size_t(at) + 1]);
            break;
        case TagFloat:
            // The shortest form drops a needless fraction: 1.0 is written as 1 and comes back as
            // an integer when parsed.
            appendNumber(out, Value(m_json, at).number());
            break;
        case TagText:
        case TagKey:
            appendQuoted(out, Value(m_json, at).text());
            break;
        case TagArray:
        case TagObject: {
            const bool object = tagOf(word) == TagObject;
            const qsizetype end = qsizetype(payloadOf(word));
            // A container with nothing in it ends right after its own word. It is written in one
            // piece and not opened, so indented output has no line break between the brackets.
            if (end == at + 1) {
                out += object ? "{}" : "[]";
            } else {
                out += object ? '{' : '[';
                open.push_back({end, object, true});
                // Moves to the first word inside; nextIndex() below would jump over the contents.
                ++at;
                continue;
            }
            break;
        }
        }
        at = nextIndex(words, at);
    }
}

// ---- Builder

void BackupJson::Builder::push(std::uint64_t tag, std::uint64_t payload)
{
    // The payload must fit in 60 bits, or it would change the tag.
    m_json.m_words.push_back((tag << kTagShift) | payload);
}

void BackupJson::Builder::pushText(std::uint64_t tag, std::string_view value)
{
    // The word comes first, while the buffer's size is still the offset at which this text will
    // start.
    push(tag, m_json.m_texts.size());
    const std::uint32_t length = std::uint32_t(value.size());
    m_json.m_texts.append(reinterpret_cast<const char *>(&length), sizeof length);
    m_json.m_texts.append(value);
}

void BackupJson::Builder::null()
{
    push(TagNull, 0);
}

void BackupJson::Builder::boolean(bool value)
{
    push(value ? TagTrue : TagFalse, 0);
}

void BackupJson::Builder::integer(std::int64_t value)
{
    if (value >= kSmallMin && value <= kSmallMax) {
        // The mask clears the top four bits, which are set in a negative number and would spoil
        // the tag.
        push(TagSmallInt, std::uint64_t(value) & kPayloadMask);
    } else {
        push(TagWideInt, 0);
        m_json.m_words.push_back(std::uint64_t(value));
    }
}

void BackupJson::Builder::unsignedInteger(std::uint64_t value)
{
    // Shares integer()'s forms wherever the value fits, so a number is stored the same way
    // whichever of the two calls brought it. Only values from 2^63 up need the unsigned tag.
    if (value <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
        integer(std::int64_t(value));
    } else {
        push(TagWideUnsigned, 0);
        m_json.m_words.push_back(value);
    }
}

void BackupJson::Builder::floating(double value)
{
    push(TagFloat, 0);
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    m_json.m_words.push_back(bits);
}

void BackupJson::Builder::text(std::string_view value)
{
    pushText(TagText, value);
}

void BackupJson::Builder::text(const QString &value)
{
    // Kept in a variable so that the bytes live until pushText() has copied them.
    const QByteArray utf8 = value.toUtf8();
    pushText(TagText, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void BackupJson::Builder::key(std::string_view name)
{
    // Exactly one value must follow before the next key or end(), since the readers take the word
    // after a key for its value.
    pushText(TagKey, name);
}

void BackupJson::Builder::beginArray()
{
    // Remembers where the container's word is, for end() to complete.
    m_open.push_back(m_json.m_words.size());
    // The payload stays 0 until then, and end() relies on that.
    push(TagArray, 0);
}

void BackupJson::Builder::beginObject()
{
    m_open.push_back(m_json.m_words.size());
    push(TagObject, 0);
}

void BackupJson::Builder::end()
{
    // Needs an open container. For [5] at the start of a document the array is word 0 and the
    // number word 1, so 2 is merged into word 0. The merge with |= leaves the tag as it is and is
    // right only because the payload was 0.
    const std::size_t start = m_open.back();
    m_open.pop_back();
    m_json.m_words[start] |= m_json.m_words.size();
}

void BackupJson::Builder::append(const nlohmann::ordered_json &value)
{
    using Type = nlohmann::ordered_json::value_t;
    // Walks the tree recursively and goes through the same calls as the parser, so both sources
    // give the same layout.
    switch (value.type()) {
    case Type::boolean:
        boolean(value.get<bool>());
        break;
    case Type::number_integer:
        integer(value.get<std::int64_t>());
        break;
    case Type::number_unsigned:
        unsignedInteger(value.get<std::uint64_t>());
        break;
    case Type::number_float:
        floating(value.get<double>());
        break;
    case Type::string:
        text(std::string_view(value.get_ref<const std::string &>()));
        break;
    case Type::array:
        beginArray();
        for (const auto &element : value)
            append(element);
        end();
        break;
    case Type::object:
        beginObject();
        for (const auto &[name, member] : value.items()) {
            key(name);
            append(member);
        }
        end();
        break;
    // Null, and the kinds that JSON text cannot express.
    default:
        null();
    }
}

BackupJson BackupJson::Builder::finish()
{
    // Containers have to be closed by now: one still open would keep 0 as its end.
    m_open.clear();
    // The document is moved out, not copied, so the builder no longer holds it.
    return std::move(m_json);
}
