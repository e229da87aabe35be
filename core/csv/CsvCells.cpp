#include "core/csv/CsvCells.h"

#include "core/rules/Text.h"

#include <algorithm>

namespace {

// One cell from `at`, trimmed and viewed in place, and `at` moved to where the next begins (past
// the end of the line after the last). False when its quotes can only be undone in a copy: just a
// text enclosed in one pair of quotes, with nothing but white space around them, is viewed.
bool viewCell(QStringView line, qsizetype &at, QStringView &cell)
{
    const qsizetype start = at;
    qsizetype end = start;
    while (end < line.size() && line[end] != u',' && line[end] != u'"')
        ++end;
    if (end == line.size() || line[end] == u',') {
        cell = trimmedView(line.sliced(start, end - start));
        at = end + 1;
        return true;
    }
    const qsizetype open = end;
    if (!trimmedView(line.sliced(start, open - start)).isEmpty())
        return false;
    const qsizetype close = line.indexOf(u'"', open + 1);
    if (close < 0)
        return false;
    // Anything but white space after the closing quote, a doubled quote included, needs the copy.
    qsizetype after = close + 1;
    while (after < line.size() && line[after] != u',') {
        if (!isWhiteSpace(line[after]))
            return false;
        ++after;
    }
    cell = trimmedView(line.sliced(open + 1, close - open - 1));
    at = after + 1;
    return true;
}

} // namespace

QStringView withoutByteOrderMark(QStringView text)
{
    return text.startsWith(QChar(0xFEFF)) ? text.sliced(1) : text;
}

CsvLineReader::CsvLineReader(QStringView text)
    : m_text(withoutByteOrderMark(text))
{
}

bool CsvLineReader::isBlank(QStringView line)
{
    return std::all_of(line.begin(), line.end(), isWhiteSpace);
}

QStringList splitCsvCells(QStringView line)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            if (quoted && i + 1 < line.size() && line.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u',' && !quoted) {
            cells.append(trimmed(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.append(trimmed(cell));
    return cells;
}

CsvRowCells::CsvRowCells(std::span<const qsizetype> columns)
    : m_cells(columns.size())
{
    for (size_t field = 0; field < columns.size(); ++field) {
        const qsizetype column = columns[field];
        if (column >= qsizetype(m_fieldsOf.size()))
            m_fieldsOf.resize(size_t(column) + 1);
        m_fieldsOf[size_t(column)].push_back(qsizetype(field));
    }
}

void CsvRowCells::read(QStringView line)
{
    std::fill(m_cells.begin(), m_cells.end(), QStringView());
    qsizetype at = 0;
    for (const std::vector<qsizetype> &fields : m_fieldsOf) {
        QStringView cell;
        if (!viewCell(line, at, cell)) {
            readUnquoted(line);
            return;
        }
        for (qsizetype field : fields)
            m_cells[size_t(field)] = cell;
        if (at > line.size())
            return;
    }
}

void CsvRowCells::readUnquoted(QStringView line)
{
    m_unquoted = splitCsvCells(line);
    std::fill(m_cells.begin(), m_cells.end(), QStringView());
    const qsizetype columns = std::min(qsizetype(m_fieldsOf.size()), m_unquoted.size());
    for (qsizetype column = 0; column < columns; ++column) {
        for (qsizetype field : m_fieldsOf[size_t(column)])
            m_cells[size_t(field)] = m_unquoted.at(column);
    }
}
