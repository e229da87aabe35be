#pragma once

class QLabel;
class QWidget;

// The caption and heading labels of a panel title made by makePanelTitle, for titles whose text
// follows the page's state.
QLabel *titleCaption(QWidget *title);
QLabel *titleHeading(QWidget *title);
