#pragma once

#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickBall.h"

#include <QString>

class QVBoxLayout;

// The generator's picker parts: a heading 19 px below what comes before and 10 px above its
// picker; the front picker ten numbers per row (nine at 1250 px or less), the back picker twelve.
void addPickerHeading(QVBoxLayout *column, const QString &text);
NumberPicker *makeFrontPicker();
NumberPicker *makeBackPicker();

// Wires a picker to one area of a mode's selection: a click applies step(area, number), shows
// the number's new state(area, number) and then calls after().
template<typename Area, typename Step, typename State, typename After>
void followClicks(NumberPicker *picker, QObject *context, Area &area, Step step, State state,
                  After after)
{
    QObject::connect(picker, &NumberPicker::clicked, context, [=, &area](int number) {
        step(area, number);
        picker->ball(number)->setState(state(area, number));
        after();
    });
}
