#pragma once

#include "core/plans/Plan.h"
#include "core/rules/Draw.h"

#include <QList>
#include <QString>

// Records kept by the store. Field order is also the key order wherever they are written as JSON.

// One entry of the import log.
struct ImportLog
{
    qint64 id = 0;
    QString source; // the kind of import, e.g. "CSV手动导入"
    QString fileName;
    qint64 inserted = 0;
    qint64 updated = 0;
    qint64 skipped = 0;
    qint64 conflicts = 0;
    qint64 errors = 0;
    QString createdAt;

    friend bool operator==(const ImportLog &, const ImportLog &) = default;
};

// One successful official synchronisation, with the raw response.
struct SyncAudit
{
    qint64 id = 0;
    QString endpoint;
    QString sha256;
    qint64 httpStatus = 0;
    QString contentType;
    qint64 responseBytes = 0;
    qint64 recordCount = 0;
    QString firstIssue;
    QString lastIssue;
    QString rawJson;
    qint64 inserted = 0;
    qint64 updated = 0;
    qint64 skipped = 0;
    qint64 conflicts = 0;
    QString createdAt;

    friend bool operator==(const SyncAudit &, const SyncAudit &) = default;
};

struct StrategyTemplate
{
    QString id;
    QString name;
    QString constraints; // the value as JSON text, kept without interpretation
    QString updatedAt;

    friend bool operator==(const StrategyTemplate &, const StrategyTemplate &) = default;
};

// The result of one import.
struct ImportCounters
{
    qint64 inserted = 0;
    qint64 updated = 0;
    qint64 skipped = 0;
    qint64 conflicts = 0;

    friend bool operator==(const ImportCounters &, const ImportCounters &) = default;
};

// An import's counters and the draws it inserted or updated, each issue once as it is stored now
// (in canonical order); skipped draws are not among them.
struct ImportResult
{
    ImportCounters counters;
    QList<Draw> written;

    friend bool operator==(const ImportResult &, const ImportResult &) = default;
};

struct DrawsWithMode
{
    QList<Draw> draws;
    QString mode; // always "sqlite"
};
