#pragma once

#include <QStringList>
#include <QStringView>

#include <span>
#include <vector>

// Lines and cells of CSV text, read in place, for the draw readers (DrawCsv.h,
// CompatibleDrawCsv.h).

QStringView withoutByteOrderMark(QStringView text);

// The non-blank lines of a text, one after the other, a leading U+FEFF removed first; a line ends
// at a line feed, a carriage return before it belongs to the end.
class CsvLineReader
{
public:
    explicit CsvLineReader(QStringView text);

    bool next(QStringView &line)
    {
        while (m_at <= m_text.size()) {
            const qsizetype end = m_text.indexOf(u'\n', m_at);
            const qsizetype stop = end < 0 ? m_text.size() : end;
            line = m_text.sliced(m_at, stop - m_at);
            m_at = stop + 1;
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (!isBlank(line))
                return true;
        }
        return false;
    }

private:
    static bool isBlank(QStringView line);

    QStringView m_text;
    qsizetype m_at = 0;
};

// All trimmed cells of one line. A quote toggles quoted mode wherever it stands; inside it, a
// comma is part of the cell and two quotes give one literal quote.
QStringList splitCsvCells(QStringView line);

// The trimmed cells of chosen columns in one line, by field, viewed in place; a short row lacks
// its last cells. A cell enclosed in one pair of quotes is viewed inside them; a line with any
// other quotes among the cells read is unquoted into texts of its own.
class CsvRowCells
{
public:
    // The column of each field; several fields may read one column.
    explicit CsvRowCells(std::span<const qsizetype> columns);

    void read(QStringView line);

    QStringView operator[](qsizetype field) const { return m_cells[size_t(field)]; }

private:
    void readUnquoted(QStringView line);

    std::vector<std::vector<qsizetype>> m_fieldsOf; // by column: the fields read from it
    std::vector<QStringView> m_cells;
    QStringList m_unquoted;
};
