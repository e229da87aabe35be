#include "ui/widgets/RecordHeader.h"

#include "ui/widgets/ColumnFit.h"

#include <QStyleOptionHeader>

RecordHeader::RecordHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // As the tables' own headers.
    setSectionsClickable(true);
}

QString RecordHeader::shownText(int logicalIndex) const
{
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QFontMetrics metrics(font());
    const int oneLine = metrics.horizontalAdvance(text);
    // The section's room for its text: its width less what the style puts around the text.
    const int room =
        sectionSize(logicalIndex) - (sectionSizeFromContents(logicalIndex).width() - oneLine);
    return oneLine <= room ? text : brokenInTwo(metrics, text);
}

void RecordHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->text = shownText(logicalIndex);
    option->textAlignment &= ~Qt::TextWordWrap;
}
