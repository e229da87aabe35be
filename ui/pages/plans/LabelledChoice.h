#pragma once

#include <QString>

class QComboBox;
class QWidget;

// A drop-down with its label before it ("开奖期号" …), gap 8 px, the drop-down at least 150 px
// wide; screen readers name the drop-down by the label.
QWidget *labelledChoice(const QString &label, QComboBox *choice);
