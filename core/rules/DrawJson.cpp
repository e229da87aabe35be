/*
 * Converts draws to and from JSON and applies the draw rules to JSON records. Both reading paths
 * start in drawFields, which settles the kind of every field, so the code after it can take texts
 * and walk arrays without testing again. drawFromJson then converts the number entries and turns
 * to the rules only when one does not fit an int, while validateDraw runs the rules over the raw
 * entries each time.
 */
#include "core/rules/DrawJson.h"

#include "core/UserError.h"
#include "core/rules/DrawRules.h"

namespace {

using nlohmann::ordered_json;

// The pointer refers into object and is valid only while that stays alive and unchanged; null
// means the key is absent.
const ordered_json *member(const ordered_json &object, const char *key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The texts are copies, but front and back point into the JSON value, which must outlive this
// struct.
struct DrawFields
{
    QString issue;
    QString date;
    const ordered_json *front;
    const ordered_json *back;
    QString source;
};

QString textOf(const ordered_json &value)
{
    // get_ref throws a JSON library error on a value that is not a string, so the kind must be
    // checked before the call.
    return QString::fromStdString(value.get_ref<const std::string &>());
}

DrawFields drawFields(const ordered_json &value)
{
    const auto wrongKind = [] {
        return UserError(QStringLiteral(
            "开奖记录字段类型无效：期号、日期和来源须为文本，前区和后区须为号码列表"));
    };
    if (!value.is_object()) {
        throw wrongKind();
    }
    const ordered_json *issue = member(value, "issue");
    const ordered_json *date = member(value, "date");
    const ordered_json *front = member(value, "front");
    const ordered_json *back = member(value, "back");
    const ordered_json *source = member(value, "source");
    // A missing source and a null one are both accepted, and both end as an empty text below.
    if (!issue || !issue->is_string() || !date || !date->is_string() || !front ||
        !front->is_array() || !back || !back->is_array() ||
        (source && !source->is_null() && !source->is_string())) {
        throw wrongKind();
    }
    return {textOf(*issue), textOf(*date), front, back,
            source && source->is_string() ? textOf(*source) : QString()};
}

} // namespace

ordered_json drawToJson(const Draw &draw)
{
    ordered_json object = ordered_json::object();
    // ordered_json keeps insertion order, so the order of these assignments is the key order in
    // the output.
    object["issue"] = draw.issue.toStdString();
    object["date"] = draw.date.toStdString();
    object["front"] = numbersToJson(draw.front);
    object["back"] = numbersToJson(draw.back);
    object["source"] = draw.source.toStdString();
    return object;
}

Draw drawFromJson(const ordered_json &value)
{
    const DrawFields fields = drawFields(value);
    const std::optional<QList<int>> front = wholeNumbersToInts(*fields.front);
    const std::optional<QList<int>> back = wholeNumbersToInts(*fields.back);
    if (!front || !back) {
        // Such an entry is out of every range, so the rules always reject this draw.
        checkDrawRules(fields.issue, fields.date, *fields.front, *fields.back);
    }
    return {fields.issue, fields.date, front.value_or(QList<int>()), back.value_or(QList<int>()),
            fields.source};
}

void validateDraw(const ordered_json &value)
{
    const DrawFields fields = drawFields(value);
    checkDrawRules(fields.issue, fields.date, *fields.front, *fields.back);
}
