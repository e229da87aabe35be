// A BackupJson value written as JSON text, as JavaScript's JSON.stringify writes it.
#include "core/backup/BackupJson.h"
#include "core/backup/BackupJsonTape.h"

#include <charconv>

using namespace BackupJsonTape;

namespace {

void appendNumber(QByteArray &out, auto number)
{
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
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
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

} // namespace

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
    if (m_at < 0)
        return;
    struct Open
    {
        qsizetype end;
        bool object;
        bool empty;
    };
    const auto &words = m_json->m_words;
    std::vector<Open> open;
    const auto newLine = [&] {
        out += '\n';
        out.append(qsizetype(open.size() * 2), ' ');
    };
    const qsizetype stop = nextIndex(words, m_at);
    qsizetype at = m_at;
    while (true) {
        while (!open.empty() && at == open.back().end) {
            const Open closed = open.back();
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
            appendNumber(out, Value(m_json, at).number());
            break;
        case TagText:
        case TagKey:
        case TagBigText:
        case TagBigKey:
            appendQuoted(out, Value(m_json, at).text());
            break;
        case TagArray:
        case TagObject: {
            const bool object = tagOf(word) == TagObject;
            const qsizetype end = qsizetype(payloadOf(word));
            if (end == at + 1) {
                out += object ? "{}" : "[]";
            } else {
                out += object ? '{' : '[';
                open.push_back({end, object, true});
                ++at;
                continue;
            }
            break;
        }
        }
        at = nextIndex(words, at);
    }
}
