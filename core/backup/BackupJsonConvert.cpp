// A BackupJson value as the other forms the backup needs: a JSON tree for one record, a
// database parameter for the restore.
#include "core/backup/BackupJson.h"
#include "core/backup/BackupJsonTape.h"

#include <unordered_map>

using namespace BackupJsonTape;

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
    case TagBigText:
    case TagBigKey:
        return std::string(text());
    case TagArray: {
        // Nesting is bounded by kMaxDepth, and a tree is built for one record at a time.
        Json array = Json::array();
        for (Value element : *this)
            array.push_back(element.toTree());
        return array;
    }
    default: {
        // Members are put in place by hand, a repeated name at its first place with its last value
        // as the library's reader does: the library's own insertion looks every name up first,
        // n² / 2 comparisons for n members.
        Json object = Json::object();
        Json::object_t::Container &members = object.get_ref<Json::object_t &>();
        std::unordered_map<std::string_view, std::size_t> places;
        const qsizetype end = qsizetype(payloadOf(word));
        for (qsizetype at = m_at + 1; at < end; at = nextIndex(words, at + 1)) {
            const std::string_view name = Value(m_json, at).text();
            const auto [place, fresh] = places.try_emplace(name, members.size());
            if (fresh)
                members.emplace_back(std::string(name), Value(m_json, at + 1).toTree());
            else
                members[place->second].second = Value(m_json, at + 1).toTree();
        }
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
        return qint64(boolean() ? 1 : 0);
    case Kind::Number: {
        const std::uint64_t word = m_json->m_words[std::size_t(m_at)];
        if (tagOf(word) == TagSmallInt)
            return qint64(smallValue(word));
        if (tagOf(word) == TagWideInt)
            return qint64(m_json->m_words[std::size_t(m_at) + 1]);
        return number();
    }
    case Kind::Text:
        return toQString();
    default: {
        QByteArray json;
        writeCompact(json);
        return QString::fromUtf8(json);
    }
    }
}
