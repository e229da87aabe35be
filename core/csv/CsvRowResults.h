#pragma once

#include "core/csv/CsvCells.h"
#include "core/csv/DrawCsv.h"
#include "core/rules/DrawRules.h"

#include <algorithm>
#include <memory>

// The result of a draw reader, row by row in file order: a rejected row keeps its problem, an
// accepted draw is held packed, and a row repeating an accepted issue is counted, with an error
// when its draw differs. The error texts are written at the end.
class CsvRowResults
{
public:
    explicit CsvRowResults(const QString &source);
    ~CsvRowResults();

    // Row numbers count the non-blank lines, the header being 1.
    void reject(qsizetype row, QString problem);
    void take(qsizetype row, const PackedDraw &draw);

    CsvParseResult finish(qsizetype totalRows);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The draw rules over the fields read from a row, then the row packed with its numbers sorted;
// the first rule's problem, or a null text.
template<typename Front, typename Back>
QString packRow(QStringView issue, const DrawDate &date, const Front &front, const Back &back,
                PackedDraw &row)
{
    if (QString problem = drawRulesProblem(issue, date, front, back); !problem.isNull())
        return problem;
    row.issue = packIssue(issue);
    row.date = packDate(date);
    // The rules have checked the counts; the bound says so to the compiler too, which cannot
    // see it through them and warns of an overflow.
    std::copy_n(front.begin(), std::min<qsizetype>(front.size(), row.front.size()),
                row.front.begin());
    std::copy_n(back.begin(), std::min<qsizetype>(back.size(), row.back.size()), row.back.begin());
    sortNumbers(row);
    return {};
}

// The rows left in `lines`, each read into `cells` and then by `readRow(cells, PackedDraw &)`,
// which gives the row's problem or a null text.
template<typename ReadRow>
CsvParseResult readCsvRows(CsvLineReader &lines, CsvRowCells &cells, const QString &source,
                           ReadRow &&readRow)
{
    CsvRowResults rows(source);
    qsizetype rowNumber = 1;
    for (QStringView line; lines.next(line);) {
        ++rowNumber;
        cells.read(line);
        PackedDraw row;
        if (QString problem = readRow(cells, row); !problem.isNull())
            rows.reject(rowNumber, std::move(problem));
        else
            rows.take(rowNumber, row);
    }
    return rows.finish(rowNumber - 1);
}
