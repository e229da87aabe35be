#pragma once

class QApplication;

// Qt's own texts (the buttons of message boxes, file dialogs, the context menu of text fields)
// in Simplified Chinese like the rest of the interface, whatever the system's language. Read
// from Qt's translations folder, or from "translations" beside the program as windeployqt
// leaves it; without either, Qt's English texts stay.
void installQtTranslations(QApplication &app);
