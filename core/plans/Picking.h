#pragma once

#include <QList>
#include <QString>

// How a number stands in one of the generator's pickers.
enum class PickState { Unmarked, Required, Excluded, Selected, Dan, Drag };

// Random mode, one area: the numbers every ticket must hold and those none may hold, each list
// in click order.
struct MarkedNumbers
{
    QList<int> required;
    QList<int> excluded;
};

// Unmarked -> required -> excluded -> unmarked. Nothing is limited while clicking: too many marks
// are reported when generating.
void cycleMark(MarkedNumbers &marks, int number);
PickState markState(const MarkedNumbers &marks, int number);
bool hasMarks(const MarkedNumbers &marks);

// Manual mode, one area: an ascending list without upper limit; a click adds the number or takes
// it out.
void toggleNumber(QList<int> &ascending, int number);
PickState selectionState(const QList<int> &ascending, int number);

// Dan-tuo mode, one area: dan and drag numbers, each list ascending.
struct DanDrag
{
    QList<int> dan;
    QList<int> drag;
};

// Unmarked -> dan -> drag -> unmarked.
void cycleDanDrag(DanDrag &area, int number);
PickState danDragState(const DanDrag &area, int number);

struct ManualSelection
{
    QList<int> front;
    QList<int> back;
};

struct DantuoSelection
{
    DanDrag front;
    DanDrag back;
};

// Single bets the selection stands for; closed formulas, so cheap enough for every click.
qint64 betCountOf(const ManualSelection &selection);
qint64 betCountOf(const DantuoSelection &selection); // 0: not a valid dan-tuo

// The note under a selection's bet summary, empty when there is nothing to say: above the
// expansion limit the limit note; a dan-tuo that counts 0 the rule note.
QString manualBetNote(qint64 betCount);
QString dantuoBetNote(qint64 betCount);

// The limit note, also the message of a manual save above the limit.
QString overLimitText();
