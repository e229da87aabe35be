#pragma once

#include <QString>

#include <functional>

class BetSummary;
class NumberPicker;
class QFrame;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

// The panel of the manual and dan-tuo modes, at most 950 px wide: a caption, a heading that
// follows the selection, "清空" at the right, a help line, the front picker (with what goes
// under it), the back picker and the bet summary.
struct SelectionPanel
{
    QFrame *panel;
    QLabel *heading;
    QPushButton *clear;
    NumberPicker *front;
    NumberPicker *back;
    BetSummary *summary;

    // Laid out as mode's one panel; underFront (may be null) goes between the pickers.
    static SelectionPanel make(QWidget *mode, const QString &caption, const QString &help,
                               const QString &frontHeading, const QString &backHeading,
                               QWidget *underFront = nullptr);
    // "清空" unmarks both pickers and calls reset, which empties the selection.
    void onClear(QObject *context, const std::function<void()> &reset) const;
};
