/*
 * Packs draws into fixed-size records and turns them back into Draw records on reading. Issue and
 * date are each packed into one integer by shifts, and the unpacking functions mirror those
 * shifts, so both sides must change together. The source label is held once for the whole list.
 */
#include "core/csv/PackedDraws.h"

#include <QHash>

#include <utility>

namespace {

template<size_t N>
QList<int> numberList(const std::array<quint8, N> &numbers)
{
    return QList<int>(numbers.begin(), numbers.end());
}

// Insertion sort: five numbers or two, one row after the other.
template<size_t N>
void sortSmall(std::array<quint8, N> &numbers)
{
    for (size_t i = 1; i < N; ++i) {
        for (size_t j = i; j > 0 && numbers[j] < numbers[j - 1]; --j)
            std::swap(numbers[j], numbers[j - 1]);
    }
}

} // namespace

quint32 packIssue(QStringView issue)
{
    // "26139" becomes 5 << 24 | 26139. Seven digits reach 9999999 at most, below 2^24, so the
    // value never runs into the digit count.
    quint32 value = 0;
    for (QChar c : issue)
        value = value * 10 + (c.unicode() - u'0');
    return quint32(issue.size()) << 24 | value;
}

QString issueText(quint32 packed)
{
    QString text(issueDigits(packed), Qt::Uninitialized);
    quint32 value = quint32(issueNumber(packed));
    // Filled from the last digit back; the stored length brings leading zeros back, so "026139"
    // keeps its six digits.
    for (qsizetype i = text.size() - 1; i >= 0; --i, value /= 10)
        text[i] = QChar(u'0' + value % 10);
    return text;
}

quint32 packDate(const DrawDate &date)
{
    // Day takes the low 5 bits, month the next 4, year the rest.
    return quint32(date.year) << 9 | quint32(date.month) << 5 | quint32(date.day);
}

DrawDate unpackDate(quint32 packed)
{
    return {int(packed >> 9), int(packed >> 5 & 0xF), int(packed & 0x1F)};
}

void sortNumbers(PackedDraw &draw)
{
    sortSmall(draw.front);
    sortSmall(draw.back);
}

PackedDraws::PackedDraws(const QString &source)
    : m_source(source)
{
}

Draw PackedDraws::at(qsizetype index) const
{
    const PackedDraw &draw = m_draws.at(index);
    return {issueText(draw.issue), drawDateText(unpackDate(draw.date)), numberList(draw.front),
            numberList(draw.back), m_source};
}

QList<Draw> PackedDraws::toList() const
{
    QList<Draw> draws;
    draws.reserve(m_draws.size());
    // At most 66 back pairs: each list is made once.
    QHash<int, QList<int>> backLists;
    for (const PackedDraw &draw : m_draws) {
        // One byte per number: 3 and 11 give 3 << 8 | 11 = 779.
        QList<int> &back = backLists[draw.back[0] << 8 | draw.back[1]];
        if (back.isEmpty())
            back = numberList(draw.back);
        draws.append({issueText(draw.issue), drawDateText(unpackDate(draw.date)),
                      numberList(draw.front), back, m_source});
    }
    return draws;
}
