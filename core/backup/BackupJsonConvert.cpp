// A BackupJson value as the other forms the backup needs: a JSON tree for one record, a
// database parameter for the restore.
#include "core/backup/BackupJson.h"
#include "core/backup/BackupJsonTape.h"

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
        Json object = Json::object();
        const qsizetype end = qsizetype(payloadOf(word));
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
