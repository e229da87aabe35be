// JSON text parsed into a BackupJson. simdjson reads the text into its own document, which is
// then copied into the compact form: a 100 MB backup is read and checked in half the time the
// JSON library's reader takes, and in at most two and a half times the text's size in memory,
// where that reader holds each text of the file twice more while reading it. simdjson refuses
// integers beyond 64 bits, which JavaScript (and the JSON library) read as doubles: a text that
// holds one is read by the JSON library instead.
#include "core/UserError.h"
#include "core/backup/BackupJson.h"
#include "core/backup/BackupJsonBuilder.h"

#include <simdjson.h>

#include <cstring>

namespace {

// Fills a builder from the JSON library reader's events.
class TapeSax
{
public:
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
    // The reader lets its string be taken: a long one is then never copied.
    bool string(std::string &value)
    {
        m_builder.takeText(value);
        return true;
    }
    bool binary(nlohmann::json::binary_t &) { return false; }
    bool start_object(std::size_t) { return begin(&BackupJson::Builder::beginObject); }
    bool key(std::string &name)
    {
        m_builder.takeKey(name);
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
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &)
    {
        return false;
    }

private:
    bool begin(void (BackupJson::Builder::*open)())
    {
        if (m_builder.depth() >= BackupJson::kMaxDepth)
            return false;
        (m_builder.*open)();
        return true;
    }

    BackupJson::Builder &m_builder;
};

// Copies simdjson's value into the builder; nesting is bounded by the parser's depth limit.
void append(BackupJson::Builder &builder, simdjson::dom::element value)
{
    using Type = simdjson::dom::element_type;
    switch (value.type()) {
    case Type::ARRAY: {
        const simdjson::dom::array array = value.get_array().value_unsafe();
        builder.beginArray();
        for (simdjson::dom::element element : array)
            append(builder, element);
        builder.end();
        break;
    }
    case Type::OBJECT: {
        const simdjson::dom::object object = value.get_object().value_unsafe();
        builder.beginObject();
        for (const simdjson::dom::key_value_pair member : object) {
            builder.key(member.key);
            append(builder, member.value);
        }
        builder.end();
        break;
    }
    case Type::INT64:
        builder.integer(value.get_int64().value_unsafe());
        break;
    case Type::UINT64:
        builder.unsignedInteger(value.get_uint64().value_unsafe());
        break;
    case Type::DOUBLE:
        builder.floating(value.get_double().value_unsafe());
        break;
    case Type::STRING:
        builder.text(value.get_string().value_unsafe());
        break;
    case Type::BOOL:
        builder.boolean(value.get_bool().value_unsafe());
        break;
    case Type::NULL_VALUE:
        builder.null();
        break;
    }
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A byte that ends a token on its own side: white space beside it separates nothing.
bool isDelimiter(char c)
{
    return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
}

// The white space outside the texts taken out, in place, except a space between two bytes of
// which neither is a delimiter (as in "1 2"), which keeps the two tokens apart. JSON reads any
// white space between tokens as none, so the value is the same, and a text that is not JSON
// stays not JSON. A backup as written is three quarters indentation, and simdjson holds the text
// while it reads it into its own document.
void squeezeWhiteSpace(QByteArray &utf8)
{
    const qsizetype size = utf8.size();
    char *text = utf8.data();
    qsizetype out = 0;
    for (qsizetype at = 0; at < size;) {
        const char c = text[at];
        if (isJsonSpace(c)) {
            while (++at < size && isJsonSpace(text[at])) {
            }
            if (out > 0 && at < size && !isDelimiter(text[out - 1]) && !isDelimiter(text[at]))
                text[out++] = ' ';
            continue;
        }
        text[out++] = c;
        ++at;
        if (c != '"')
            continue;
        // A text, copied up to its closing quote; an escape takes the byte after it along.
        while (at < size) {
            qsizetype end = at;
            while (end < size && text[end] != '"' && text[end] != '\\')
                ++end;
            std::memmove(text + out, text + at, size_t(end - at));
            out += end - at;
            at = end;
            if (at == size)
                break;
            text[out++] = text[at++];
            if (text[out - 1] == '"')
                break;
            if (at < size)
                text[out++] = text[at++];
        }
    }
    utf8.truncate(out);
    utf8.squeeze();
}

// The JSON library's reader, for a text holding an integer beyond 64 bits.
std::optional<BackupJson> parseWithTheJsonLibrary(QByteArrayView utf8)
{
    // The library skips a byte-order mark and ends the text at a NUL byte; JSON text holds
    // neither outside its strings, nor unescaped inside them.
    if (utf8.startsWith("\xEF\xBB\xBF") || utf8.contains('\0'))
        return std::nullopt;
    BackupJson::Builder builder;
    builder.reserveWords(std::size_t(utf8.size() / 12) + 16);
    TapeSax sax(builder);
    const char *first = utf8.data();
    if (!nlohmann::json::sax_parse(first, first + utf8.size(), &sax))
        return std::nullopt;
    return builder.finish();
}

} // namespace

std::optional<BackupJson> BackupJson::parse(QByteArray utf8)
{
    const std::size_t written = std::size_t(utf8.size());
    squeezeWhiteSpace(utf8);
    // simdjson reads a little past the text's end; room for that, without a copy where the bytes
    // are held only here.
    utf8.reserve(utf8.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    const std::size_t size = std::size_t(utf8.size());
    simdjson::dom::document document;
    simdjson::error_code error;
    simdjson::dom::element root;
    {
        simdjson::dom::parser parser;
        error = parser.allocate(size, kMaxDepth);
        if (!error)
            error = parser.parse_into_document(document, utf8.constData(), size, false).get(root);
    }
    // simdjson sets aside about 14 bytes for each byte of the text while it reads.
    if (error == simdjson::MEMALLOC)
        throw UserError(QStringLiteral("内存不足，无法读取备份文件"));
    if (error == simdjson::NUMBER_ERROR) {
        document = simdjson::dom::document();
        return parseWithTheJsonLibrary(utf8);
    }
    if (error)
        return std::nullopt;
    // The document holds everything now: the text is let go before its copy is built.
    utf8 = QByteArray();
    Builder builder;
    // A backup as written holds about one word per 14 bytes of text, and fewer bytes of texts
    // than its text without white space: nothing is copied as they grow.
    builder.reserveWords(written / 12 + 16);
    builder.reserveTexts(size);
    append(builder, root);
    return builder.finish();
}
