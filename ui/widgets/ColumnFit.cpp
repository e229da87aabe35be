#include "ui/widgets/ColumnFit.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>
#include <numeric>

QList<int> fitColumnWidths(const QList<ColumnNeed> &needs, int available)
{
    QList<int> widths;
    for (const ColumnNeed &need : needs)
        widths.append(need.natural);
    if (widths.isEmpty())
        return widths;
    int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (total <= available) {
        widths.last() += available - total;
        return widths;
    }
    for (qsizetype column = 0; column < needs.size() && total > available; ++column) {
        if (needs[column].elastic) {
            const int give =
                std::min(total - available, needs[column].natural - needs[column].least);
            widths[column] -= give;
            total -= give;
        }
    }
    // The largest give first, so that as few headers as possible wrap; of two alike the wider,
    // whose header has more to break.
    QList<qsizetype> order;
    for (qsizetype column = 0; column < needs.size(); ++column) {
        if (!needs[column].elastic)
            order.append(column);
    }
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int giveA = needs[a].natural - needs[a].least;
        const int giveB = needs[b].natural - needs[b].least;
        return giveA != giveB ? giveA > giveB : needs[a].natural > needs[b].natural;
    });
    // A column gives all it can: a header wraps at its least width, where its two lines are
    // even, rather than with a word or two on the second line.
    for (qsizetype column : order) {
        if (total <= available)
            break;
        widths[column] = needs[column].least;
        total -= needs[column].natural - needs[column].least;
    }
    // What is left goes back to an elided column, or else to the last column that kept its
    // width, so that no header wraps unevenly.
    if (total < available) {
        qsizetype taker = widths.size() - 1;
        while (taker > 0 && widths[taker] < needs[taker].natural)
            --taker;
        for (qsizetype column = 0; column < needs.size(); ++column) {
            if (needs[column].elastic && widths[column] < needs[column].natural)
                taker = column;
        }
        widths[taker] += available - total;
    }
    return widths;
}

QList<qsizetype> headerBreaks(const QString &text)
{
    constexpr qsizetype kWord = 2;
    const auto chinese = [&](qsizetype at) {
        return at < text.size() && QChar::script(text.at(at).unicode()) == QChar::Script_Han;
    };
    QList<qsizetype> breaks;
    for (qsizetype at = 0; at < text.size();) {
        if (text.at(at).isSpace()) {
            breaks.append(at + 1);
            ++at;
        } else if (chinese(at)) {
            qsizetype end = at;
            while (chinese(end))
                ++end;
            for (qsizetype word = at + kWord; end - word >= kWord; word += kWord)
                breaks.append(word);
            at = end;
        } else {
            ++at;
        }
    }
    // A break after a trailing space is none.
    breaks.removeIf([&](qsizetype at) { return at >= text.size(); });
    return breaks;
}

namespace {

struct TwoLines
{
    QString text; // the lines joined by "\n", or the text itself when no break is shorter
    int width = 0; // of the longer line
};

TwoLines bestBreak(const QFontMetrics &metrics, const QString &text)
{
    TwoLines best {text, metrics.horizontalAdvance(text)};
    for (qsizetype at : headerBreaks(text)) {
        const QString first = text.left(at).trimmed();
        const QString second = text.mid(at).trimmed();
        const int width =
            std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (width < best.width)
            best = {first + u'\n' + second, width};
    }
    return best;
}

} // namespace

QString brokenInTwo(const QFontMetrics &metrics, const QString &text)
{
    return bestBreak(metrics, text).text;
}

int twoLineWidth(const QFontMetrics &metrics, const QString &text)
{
    return bestBreak(metrics, text).width;
}

const QList<HeaderFit::Measured> &HeaderFit::measure(QHeaderView *header, int columns)
{
    const QAbstractItemModel *model = header->model();
    bool same = header->font() == m_font && m_sections.size() == columns;
    for (int c = 0; same && c < columns; ++c)
        same = model->headerData(c, Qt::Horizontal).toString() == m_sections[c].text;
    if (same)
        return m_sections;
    m_font = header->font();
    m_sections.clear();
    const QFontMetrics metrics(m_font);
    for (int c = 0; c < columns; ++c) {
        const QString text = model->headerData(c, Qt::Horizontal).toString();
        const int section = header->sectionSizeHint(c);
        // The section without its text, then the text broken in two.
        const int twoLines =
            section - metrics.horizontalAdvance(text) + twoLineWidth(metrics, text);
        m_sections.append({text, section, twoLines});
    }
    return m_sections;
}

void HeaderFit::fit(QHeaderView *header, const QList<int> &contentWidths, int available,
                    int elastic, int elasticLeast)
{
    if (!header->model())
        return;
    header->ensurePolished();
    const QList<Measured> &sections = measure(header, int(contentWidths.size()));
    QList<ColumnNeed> needs;
    for (int c = 0; c < contentWidths.size(); ++c) {
        const int section = sections[c].oneLine;
        const int natural = std::max(section, contentWidths[c]);
        const int least =
            c == elastic ? std::min(natural, std::max(section, elasticLeast))
                         : std::min(natural, std::max(contentWidths[c], sections[c].twoLines + 1));
        needs.append({natural, least, c == elastic});
    }
    const QList<int> widths = fitColumnWidths(needs, available);
    bool wraps = false;
    for (int c = 0; c < widths.size(); ++c) {
        header->resizeSection(c, widths[c]);
        wraps |= widths[c] < sections[c].oneLine;
    }
    if (wraps) {
        header->setFixedHeight(header->sizeHint().height() + QFontMetrics(m_font).lineSpacing());
    } else {
        header->setMinimumHeight(0);
        header->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}
