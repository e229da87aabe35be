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
    // A backup as written holds about one word per 14 bytes of text.
    builder.reserveWords(size / 12 + 16);
    append(builder, root);
    return builder.finish();
}
