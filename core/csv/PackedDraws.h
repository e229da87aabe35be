#pragma once

#include "core/rules/Draw.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <iterator>

// A valid draw in 16 bytes: a file of a million rows is read into 16 MB instead of the quarter
// of a gigabyte a million Draw records take.
struct PackedDraw
{
    quint32 issue = 0; // packIssue
    quint32 date = 0; // packDate
    std::array<quint8, kFrontCount> front {};
    std::array<quint8, kBackCount> back {};

    friend bool operator==(const PackedDraw &, const PackedDraw &) = default;
};

// An issue of 5 to 7 ASCII digits as one number: the digit count in the top byte keeps 026139
// apart from 26139.
quint32 packIssue(QStringView issue);
inline int issueDigits(quint32 packed)
{
    return int(packed >> 24);
}
inline int issueNumber(quint32 packed)
{
    return int(packed & 0xFFFFFF);
}
QString issueText(quint32 packed);
quint32 packDate(const DrawDate &date);
DrawDate unpackDate(quint32 packed);
// Puts the numbers of each area in ascending order, as a draw holds them.
void sortNumbers(PackedDraw &draw);

// Valid draws of one source, in the order appended, each unpacked into a Draw when read.
class PackedDraws
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Draw;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = Draw;

        const_iterator(const PackedDraws *draws, qsizetype index)
            : m_draws(draws)
            , m_index(index)
        {
        }
        Draw operator*() const { return m_draws->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        friend bool operator==(const const_iterator &, const const_iterator &) = default;

    private:
        const PackedDraws *m_draws;
        qsizetype m_index;
    };

    explicit PackedDraws(const QString &source = {});

    qsizetype size() const { return m_draws.size(); }
    bool isEmpty() const { return m_draws.isEmpty(); }
    const PackedDraw &packedAt(qsizetype index) const { return m_draws.at(index); }
    Draw at(qsizetype index) const;
    Draw first() const { return at(0); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void append(const PackedDraw &draw) { m_draws.append(draw); }

    // All of them as Draw records; the few distinct back pairs share their lists.
    QList<Draw> toList() const;

private:
    QString m_source;
    QList<PackedDraw> m_draws;
};
