#pragma once

#include "core/rules/Draw.h"
#include "tests/support/HttpsTestServer.h"

#include <QDate>
#include <QList>

#include <nlohmann/json.hpp>

// Scripted answers of the official draw-history API for the loopback HTTPS server.

// A draw entry as the API sends it (numbers as two-digit texts, front then back).
nlohmann::ordered_json officialEntry(const Draw &draw);

// A successful response document holding these entries.
nlohmann::ordered_json officialDocument(const nlohmann::ordered_json &entries, qint64 pageNo = 1,
                                        qint64 pages = 1);

// count draws newest first, the newest on that date, two or three days apart, with 6-digit issues
// that no built-in draw uses.
QList<Draw> syntheticHistory(int count, QDate newest);

// Answers like the API over this history: "termLimits=N" gives the newest N draws, "pageNo=n"
// page n of 100 (each page after the first repeating the last draw of the page before when
// overlap is set); pageNo and pages as the API reports them.
HttpsTestServer::Handler officialHistory(QList<Draw> history, bool overlap = false);

// An answer with this document as compact JSON.
HttpsTestReply officialReply(const nlohmann::ordered_json &document);
