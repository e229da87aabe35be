#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

#include "tools/EventLoopWait.h"

#include <gtest/gtest.h>

class QWidget;

// Installs the application's style once; every GUI test of the interface starts from it.
class UiTest : public ::testing::Test
{
protected:
    void SetUp() override;
};

// Texts of every label under root (visible or not), in creation order.
QStringList labelTexts(const QWidget *root);
// Texts of the labels under root that are not hidden.
QStringList visibleLabelTexts(const QWidget *root);

// The widget painted on a transparent image (without its window background).
QImage paintedImage(QWidget &widget);

// Whether two colours differ by at most tolerance in each channel.
bool nearColour(const QColor &actual, const QColor &expected, int tolerance = 12);

// Folder of the test media (a one-second cut of the welcome video).
QString testDataPath(const QString &name);
