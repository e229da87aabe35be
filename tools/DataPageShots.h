#pragma once

#include <QString>

#include <functional>

class AppFrame;
class DatabaseWorker;
class QWidget;

// Writes one PNG of widget under name; false when it cannot.
using SaveShot = std::function<bool(QWidget &widget, const QString &name)>;

// The states of the draw database and statistics pages beyond their first look: a search, the
// refresh running and finished, the structure view and the back area, at 1360, 1250 and 1100 px
// wide. They are shown in a frame of their own over worker's database, whose refresh answers from a
// script, so no request leaves the machine.
bool saveDataPageStates(DatabaseWorker &worker, const SaveShot &save);

// The window with its page scrolled to the table named, the table's own rows scrolled halfway
// (its header stays in place), then everything back at the top.
bool saveTableShot(AppFrame &frame, const SaveShot &save, const QString &name, const char *table);
