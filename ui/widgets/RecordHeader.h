#pragma once

#include <QHeaderView>

// The header of a table of records: a section narrower than its text shows it on two lines,
// broken between words (headerBreaks), never inside one as the style would break Chinese.
// HeaderFit gives the sections their widths and the header its height.
class RecordHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit RecordHeader(QWidget *parent = nullptr);

    // The section's text as painted: on one line, or its two lines joined by "\n".
    QString shownText(int logicalIndex) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
};
