#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QFontMetrics;
class QHeaderView;

// How wide a table's column wants to be and how narrow it may become: a column whose header is
// wider than its cells lets the header wrap onto a second line; an elastic column elides its
// texts.
struct ColumnNeed
{
    int natural = 0; // the header on one line and the widest cell
    int least = 0; // at most natural
    bool elastic = false; // gives as much as needed (eliding); the others give all or nothing
};

// Widths for the columns within available px: every column at its natural width when they fit,
// the last one taking what is left over. Otherwise the elastic columns give first, as much as
// needed, then the others that can give most go down to their least widths, one after the other,
// until they fit (an elided column, or else the last column that kept its width, taking what is
// left). When even the least
// widths do not fit, every column has its least width and the table scrolls sideways.
QList<int> fitColumnWidths(const QList<ColumnNeed> &needs, int available);

// Where a header may break onto a second line: at a space, and in a run of Chinese between its
// words. The tables' headers are made of two-character words, a last character (比, 数, 对)
// belonging to the word before: 前区|和值, 策略|中奖|注数, but 奇偶比 and 跨度 whole.
QList<qsizetype> headerBreaks(const QString &text);
// The text on two lines ("策略中奖\n注数") at the break that makes the longer line shortest; the
// text itself when it has no break.
QString brokenInTwo(const QFontMetrics &metrics, const QString &text);
// The width of the longer of those lines.
int twoLineWidth(const QFontMetrics &metrics, const QString &text);

// Fits the sections of a horizontal header over cells contentWidths[c] wide into available px;
// the elastic column (-1: none) may shrink to elasticLeast. A header narrower than its text shows
// it broken in two (RecordHeader); while one is, the header is tall enough for two lines.
// The texts are measured again only when they or the header's font change: a table is fitted on
// every resize, and measuring its header costs more than laying it out.
class HeaderFit
{
public:
    void fit(QHeaderView *header, const QList<int> &contentWidths, int available, int elastic = -1,
             int elasticLeast = 0);

private:
    struct Measured
    {
        QString text;
        int oneLine = 0; // the section's width with its text on one line
        int twoLines = 0; // with its text broken in two
    };
    const QList<Measured> &measure(QHeaderView *header, int columns);

    QFont m_font;
    QList<Measured> m_sections;
};
