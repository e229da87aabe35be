#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>

#include "harness/EventLoopWait.h"

#include <gtest/gtest.h>

class QWidget;

// Installs the application's style once; every GUI test of the interface starts from it.
class UiTest : public ::testing::Test
{
protected:
    void SetUp() override;
};

// Delivers the events posted so far and those they post in turn (layouts, deferred deletions,
// queued calls), waiting for nothing that is still to come from another thread or a timer.
void deliverPostedEvents();

// Runs the event loop until no animation under root is running (a fade ends by itself) or ms
// have passed; whether they have all ended.
bool waitForAnimations(const QObject *root, int ms = 10000);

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

// One notch of the mouse wheel (delta 120 up, -120 down) over the middle of widget, delivered as
// the window delivers it: to the widget under the pointer and on to its parents while they
// ignore it.
void wheelOver(QWidget *widget, int delta);

// Moves the mouse over widget to pos, as the window system reports it (QTest's own move does not
// reach widgets offscreen).
void moveMouseTo(QWidget *widget, const QPoint &pos);

// The Tab stops from start on: start (given focus), then each widget Tab moves the focus to,
// until the focus is back at start (closed), is lost or limit presses have been made.
struct TabCycle
{
    QList<QWidget *> stops;
    bool closed = false;
};
TabCycle tabCycle(QWidget *start, int limit = 400);
// The widgets under root that Tab stops at: shown, enabled, taking Tab focus themselves.
QList<QWidget *> tabStopsUnder(const QWidget *root);

// Where the screen reader's order under root goes against the screen: a shown node read after a
// sibling although it is drawn wholly above it, in the same column. Each fault reads
// "<earlier> / <later>".
QStringList readingOrderFaults(QWidget *root);
