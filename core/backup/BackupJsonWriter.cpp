// A BackupJson value written as JSON text, as JavaScript's JSON.stringify writes it.
#include "core/backup/BackupJson.h"
#include "core/backup/BackupJsonTape.h"
#include "core/store/JsonQuoted.h"

#include <charconv>

using namespace BackupJsonTape;

namespace {

// Without a precision, to_chars gives a double the shortest digits that read back as the same
// value. 32 characters hold the longest results: 20 for an int64, 24 for a double.
void appendNumber(QByteArray &out, auto number)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end - digits);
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
    // A value with a negative index has no word to read, so nothing is appended.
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
    // Two spaces for each container still open. A closing bracket therefore needs its container
    // popped first, to line up with the line that opened it.
    const auto newLine = [&] {
        out += '\n';
        out.append(qsizetype(open.size() * 2), ' ');
    };
    // The value may lie inside a larger document, so the walk ends at its own last word, not at
    // the end of the words.
    const qsizetype stop = nextIndex(words, m_at);
    qsizetype at = m_at;
    while (true) {
        // A loop, as several containers may end at one index: in [[1]] the words are array, array,
        // 1, and both arrays end at index 3. It runs before the test against stop, or the
        // outermost bracket would be lost.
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
            // A member's name takes one word whether its text is big or not, so one step reaches
            // its value, written below in the same turn.
            if (container.object) {
                appendJsonQuoted(out, Value(m_json, at).text());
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
            appendJsonQuoted(out, Value(m_json, at).text());
            break;
        case TagArray:
        case TagObject: {
            const bool object = tagOf(word) == TagObject;
            const qsizetype end = qsizetype(payloadOf(word));
            // No words lie between the container and its end, so it never goes on the stack.
            if (end == at + 1) {
                out += object ? "{}" : "[]";
            } else {
                out += object ? '{' : '[';
                open.push_back({end, object, true});
                ++at;
                // Goes on to the first word inside; nextIndex would jump over the whole content.
                continue;
            }
            break;
        }
        }
        at = nextIndex(words, at);
    }
}
