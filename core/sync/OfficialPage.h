#pragma once

#include "core/rules/Draw.h"
#include "core/sync/OfficialApi.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

// What one validated response document holds.
struct OfficialPageContent
{
    QList<Draw> draws; // canonical order
    qint64 pageNo = 1; // 1 when the document gives none (or 0)
    qint64 pages = 1; // likewise
};

// One fetched and validated page.
struct OfficialPage
{
    OfficialPageContent content;
    nlohmann::ordered_json document; // as parsed, keys in received order
    QString body; // the response text
    int httpStatus = 0;
    QString contentType;
};

// The text form of a JSON value: a text as itself, a number in its shortest decimal form (85, 0),
// absent or null as empty text.
QString officialTextForm(const nlohmann::ordered_json &value);

// One draw entry of a response; throws UserError when it is not a Super Lotto record or its
// numbers are not seven whole numbers.
Draw mapOfficialRecord(const nlohmann::ordered_json &entry);

// Validates a response document and returns its draws; throws UserError with the first fault.
OfficialPageContent parseOfficialPage(const nlohmann::ordered_json &document);

// GETs the address and validates the answer: status, JSON, document.
OfficialPage requestOfficialPage(const OfficialHttpGet &get, const QString &url);
