#pragma once

#include "core/rules/Draw.h"
#include "core/store/JsonDocument.h"
#include "core/sync/OfficialApi.h"

#include <QList>
#include <QString>

#include <string>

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
    // The document as parsed, written out again as compact JSON: members in the order received,
    // a repeated name once.
    std::string document;
    QString body; // the response text
    int httpStatus = 0;
    QString contentType;
};

// The text form of a JSON value: a text as itself, a number in its shortest decimal form (85, 0),
// absent or null as empty text.
QString officialTextForm(JsonDocument::Value value);

// One draw entry of a response; throws UserError when it is not a Super Lotto record or its
// numbers are not seven whole numbers.
Draw mapOfficialRecord(JsonDocument::Value entry);

// Validates a response document and returns its draws; throws UserError with the first fault.
OfficialPageContent parseOfficialPage(JsonDocument::Value document);

// GETs the address and validates the answer: status, JSON, document. The answer is read in time
// linear in its size, whatever members it holds besides those named here.
OfficialPage requestOfficialPage(const OfficialHttpGet &get, const QString &url);
