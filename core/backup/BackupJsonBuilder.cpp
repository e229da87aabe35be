/*
 * Turns a sequence of calls into the flat word array that BackupJson's readers walk. Each value
 * appends a tagged word, with a second word for numbers that do not fit beside the tag, while text
 * bytes go to side buffers and the word keeps their position. A container's first word is written
 * before its contents, so its end index is filled in when it is closed, with a stack of open
 * containers telling which word to patch. Whole trees and already parsed values go through the
 * same storage, the latter with their positions shifted.
 */
#include "core/backup/BackupJsonBuilder.h"
#include "core/backup/BackupJsonTape.h"

#include <cstring>
#include <limits>

using namespace BackupJsonTape;

void BackupJson::Builder::push(std::uint64_t tag, std::uint64_t payload)
{
    // The payload is not masked here: a caller whose value may have bits in the tag's place, such
    // as a negative integer, must mask it first.
    m_json.m_words.push_back((tag << kTagShift) | payload);
}

void BackupJson::Builder::pushText(bool isKey, std::string_view value)
{
    // This and the private takeText() hand over to each other, but each passes on only the sizes
    // the other handles itself, so the calls end after one hop.
    if (value.size() >= kBigTextBytes) {
        std::string text(value);
        takeText(isKey, text);
        return;
    }
    // The word is pushed before the bytes are appended, so its payload is the offset where the
    // length prefix is about to land.
    push(isKey ? TagKey : TagText, m_json.m_texts.size());
    const std::uint32_t length = std::uint32_t(value.size());
    m_json.m_texts.append(reinterpret_cast<const char *>(&length), sizeof length);
    m_json.m_texts.append(value);
}

void BackupJson::Builder::takeText(bool isKey, std::string &value)
{
    if (value.size() < kBigTextBytes) {
        pushText(isKey, value);
        return;
    }
    push(isKey ? TagBigKey : TagBigText, m_json.m_bigTexts.size());
    m_json.m_bigTexts.push_back(std::move(value));
    // A moved-from string has an unspecified value; assigning an empty one gives the caller a
    // known state to reuse.
    value = std::string();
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
        // A negative value has its high bits set (-1 is all ones), which would overwrite the tag
        // without the mask.
        push(TagSmallInt, std::uint64_t(value) & kPayloadMask);
    } else {
        push(TagWideInt, 0);
        m_json.m_words.push_back(std::uint64_t(value));
    }
}

void BackupJson::Builder::unsignedInteger(std::uint64_t value)
{
    // Values that fit a signed integer take that path, so 5 is stored the same whichever method
    // receives it; only those from 2^63 up get the unsigned tag.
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
    // The bit pattern is kept as it is, so the double comes back exactly, the sign of -0.0
    // included.
    std::memcpy(&bits, &value, sizeof bits);
    m_json.m_words.push_back(bits);
}

void BackupJson::Builder::text(std::string_view value)
{
    pushText(false, value);
}

void BackupJson::Builder::text(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    pushText(false, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void BackupJson::Builder::key(std::string_view name)
{
    // Exactly one value must follow each name, because member() takes the word after a name as the
    // start of its value.
    pushText(true, name);
}

void BackupJson::Builder::takeText(std::string &value)
{
    takeText(false, value);
}

void BackupJson::Builder::takeKey(std::string &name)
{
    takeText(true, name);
}

void BackupJson::Builder::beginArray()
{
    // The index is remembered rather than a pointer, since later pushes may reallocate the words.
    m_open.push_back(m_json.m_words.size());
    push(TagArray, 0);
}

void BackupJson::Builder::beginObject()
{
    m_open.push_back(m_json.m_words.size());
    push(TagObject, 0);
}

void BackupJson::Builder::end()
{
    const std::size_t start = m_open.back();
    m_open.pop_back();
    // The payload was pushed as 0, so OR sets it without touching the tag. [1,2] begun at word 0
    // ends with three words held, and its payload becomes 3, one past its last element. Calls must
    // pair with a begin: back() on an empty stack is undefined.
    m_json.m_words[start] |= m_json.m_words.size();
}

void BackupJson::Builder::append(const nlohmann::ordered_json &value)
{
    using Type = nlohmann::ordered_json::value_t;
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
    default:
        null();
    }
}

void BackupJson::Builder::append(const BackupJson &value)
{
    // The words move up by what this one holds already, its texts behind these ones.
    const std::uint64_t words = m_json.m_words.size();
    // All three sizes are taken before the loop, which makes the words grow. With 1 word and 6
    // text bytes held, an appended {"a":1} has its end moved from 3 to 4 and its name's offset
    // from 0 to 6.
    const std::uint64_t texts = m_json.m_texts.size();
    const std::uint64_t bigTexts = m_json.m_bigTexts.size();
    for (std::size_t at = 0; at < value.m_words.size(); ++at) {
        const std::uint64_t word = value.m_words[at];
        switch (tagOf(word)) {
        case TagWideInt:
        case TagWideUnsigned:
        case TagFloat:
            m_json.m_words.push_back(word);
            // Taking the second word here also steps over it; otherwise the loop would read raw
            // number bits as a tag.
            m_json.m_words.push_back(value.m_words[++at]); // the value's own bits
            break;
        case TagText:
        case TagKey:
            push(tagOf(word), payloadOf(word) + texts);
            break;
        case TagBigText:
        case TagBigKey:
            push(tagOf(word), payloadOf(word) + bigTexts);
            break;
        case TagArray:
        case TagObject:
            push(tagOf(word), payloadOf(word) + words);
            break;
        default:
            // Null, booleans and small integers hold no position, so their words are valid
            // anywhere.
            m_json.m_words.push_back(word);
        }
    }
    m_json.m_texts += value.m_texts;
    m_json.m_bigTexts.insert(m_json.m_bigTexts.end(), value.m_bigTexts.begin(),
                             value.m_bigTexts.end());
}

BackupJson BackupJson::Builder::finish()
{
    // Open containers are forgotten, not closed: one left open would keep the end index 0 and read
    // as empty.
    m_open.clear();
    return std::move(m_json);
}
