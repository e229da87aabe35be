#pragma once

#include "core/csv/PackedDraws.h"
#include "core/rules/Draw.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Draw history as CSV text: a header naming the columns (in any order, by any accepted alias),
// then one draw per line.

struct CsvParseResult
{
    PackedDraws draws; // accepted draws in file order, with the source label
    QStringList errors; // in row order
    int totalRows = 0; // non-blank lines after the header
    int duplicateRows = 0;
};

// The source label when none is given.
QString defaultCsvSource();

// A header cell as it is compared: leading U+FEFF removed, trimmed, lower-cased, every white-space
// character inside removed.
QString normalizeHeader(const QString &text);

// Reads the text; every problem becomes an error text, it never throws.
CsvParseResult parseDrawCsv(const QString &text, const QString &source = defaultCsvSource());

// The rows of a file whose issue was written with the whole year (2026139 for the game's 26139)
// and read as five digits (FullYearIssue.h).
struct FullYearIssues
{
    qsizetype rows = 0;
    QString example; // the first of them, as written
    QString fiveDigits; // its five-digit form
};

// parseDrawCsv's result, and whether it stopped at a header lacking one of the fields: then no
// row was read, and the file may be in a shape another reader knows.
struct TemplateCsvReading
{
    CsvParseResult result;
    bool headerMissing = false;
    FullYearIssues fullYearIssues;
};

TemplateCsvReading readTemplateCsv(const QString &text, const QString &source = defaultCsvSource());

// The accepted draws; throws UserError with the first error text if there is any.
QList<Draw> parseDrawCsvOrThrow(const QString &text, const QString &source = defaultCsvSource());

// A user's file as text: UTF-16 when it begins with a UTF-16 byte-order mark; otherwise strict
// UTF-8 (a leading byte-order mark dropped), or, when that fails on any invalid sequence, GB18030
// with undecodable bytes as U+FFFD.
QString decodeUserFileBytes(const QByteArray &bytes);
