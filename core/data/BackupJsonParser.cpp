// JSON text parsed into a BackupJson: the JSON library's reader hands its events to a builder.
#include "core/data/BackupJson.h"
#include "core/data/BackupJsonBuilder.h"

namespace {

// Fills a builder from the JSON reader's events.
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

} // namespace

// ---- BackupJson

std::optional<BackupJson> BackupJson::parse(QByteArrayView utf8)
{
    // The JSON library skips a byte-order mark and ends the text at a NUL byte; JSON text holds
    // neither outside its strings, nor unescaped inside them.
    if (utf8.startsWith("\xEF\xBB\xBF") || utf8.contains('\0'))
        return std::nullopt;
    Builder builder;
    // A backup as written holds about one word per 14 bytes of text.
    builder.reserveWords(std::size_t(utf8.size() / 12) + 16);
    TapeSax sax(builder);
    const char *first = utf8.data();
    if (!nlohmann::json::sax_parse(first, first + utf8.size(), &sax))
        return std::nullopt;
    return builder.finish();
}
