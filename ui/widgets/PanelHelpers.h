#pragma once

#include <QList>

class QLabel;
class QVBoxLayout;
class QWidget;

// Small helpers for panels made with makePanel and makePanelTitle.

// The caption and heading labels of a panel title made by makePanelTitle, for titles whose text
// follows the page's state.
QLabel *titleCaption(QWidget *title);
QLabel *titleHeading(QWidget *title);

// Fills owner with one panel (makePanel) and returns the panel's padded column.
QVBoxLayout *panelIn(QWidget *owner);

// The widgets side by side with gap between them.
QWidget *rowOf(const QList<QWidget *> &widgets, int gap);
