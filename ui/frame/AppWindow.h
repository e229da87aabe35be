#pragma once

class QApplication;
class QWidget;

// The program's identity on the application (names, version, style) and on its one window
// (title, initial and minimum size, icon). Shared by the program and its tools.
void configureApplication(QApplication &app);
void configureMainWindow(QWidget &window);
