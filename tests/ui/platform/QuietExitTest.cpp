/*
 * Checks that settling before an exit waits for registered objects to end themselves and deletes
 * those that outlast the limit. Each test registers an object through endBeforeExit, calls
 * settleBeforeExit with a limit, then looks at whether the object is gone.
 */
#include "ui/platform/QuietExit.h"

#include "tests/ui/UiTestSupport.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// An object that ends itself once its work is done, as a player ends once its load has.
struct SelfEnding
{
    QPointer<QObject> object = new QObject;
    bool endedItself = false;

    explicit SelfEnding(std::chrono::milliseconds after)
    {
        // The object is also the timer's context, so its early deletion cancels the callback and
        // endedItself stays false.
        QTimer::singleShot(after, object, [this] {
            endedItself = true;
            object->deleteLater();
        });
        endBeforeExit(object);
    }
};

TEST(QuietExit, WaitsForAnObjectThatEndsItself)
{
    SelfEnding ending(50ms);
    settleBeforeExit(10s);
    EXPECT_TRUE(ending.endedItself);
    EXPECT_TRUE(ending.object.isNull());
}

TEST(QuietExit, DeletesWhatHasNotEndedInTime)
{
    SelfEnding ending(1h);
    settleBeforeExit(20ms);
    EXPECT_FALSE(ending.endedItself);
    EXPECT_TRUE(ending.object.isNull());
}

TEST(QuietExit, AnObjectGoneBeforeTheExitIsNoMatter)
{
    auto *object = new QObject;
    endBeforeExit(object);
    delete object;
    SelfEnding ending(1h);
    settleBeforeExit(20ms);
    EXPECT_TRUE(ending.object.isNull());
}

} // namespace
