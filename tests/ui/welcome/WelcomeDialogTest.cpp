/*
 * Runs the welcome dialog over a real window with a real media player. open() builds the window,
 * its content and the dialog, and waits for the player, which exists only after the first paint
 * has been followed by the event loop. The tests then click the dialog's parts and read the
 * player's state, the audio and the closed signal. Others delete the dialog during and after
 * loading, give it a video that cannot play, or vary the window's size. Those that need the moment
 * before the player exists build the window themselves instead of calling open().
 */
#include "tests/ui/UiTestSupport.h"

#include "ui/style/Palette.h"
#include "ui/style/UiResources.h"
#include "ui/welcome/VideoView.h"
#include "ui/welcome/WelcomeDialog.h"

#include <QAbstractButton>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFrame>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {

// Averages each channel over the image, rounding down. The image must not be empty, since the sums
// are divided by its pixel count. The sums have 64 bits because a large image would overflow 32.
QColor meanColour(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 red = 0, green = 0, blue = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const qint64 count = qint64(rgb.width()) * rgb.height();
    return QColor(int(red / count), int(green / count), int(blue / count));
}

// A window with some content, and the dialog over it.
class WelcomeDialogTest : public UiTest
{
protected:
    // The content button is what the dialog disables while it is open. The spy is attached before
    // the dialog is shown, so that an early closed signal is counted too.
    void open(const QUrl &video, QSize window = {1360, 860})
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(window);
        auto *layout = new QVBoxLayout(m_window.get());
        m_content = new QPushButton(QStringLiteral("内容"));
        layout->addWidget(m_content);
        m_window->show();
        m_dialog = new WelcomeDialog(m_content, m_window.get(), video);
        m_closed = std::make_unique<QSignalSpy>(m_dialog, &WelcomeDialog::closed);
        m_dialog->show();
        // The player is made once the dialog has been painted.
        ASSERT_TRUE(waitUntil([&] { return m_dialog->player() != nullptr; }));
    }

    QUrl shortClip() const
    {
        return QUrl::fromLocalFile(testDataPath(QStringLiteral("short-clip.mp4")));
    }

    void clickAt(QWidget *widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

    // Declared before the spy and so destroyed after it, as members go in reverse order. The
    // button belongs to this window through its layout.
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_content = nullptr;
    WelcomeDialog *m_dialog = nullptr;
    std::unique_ptr<QSignalSpy> m_closed;
};

TEST_F(WelcomeDialogTest, StartsPlayingMutedOverTheDisabledContent)
{
    open(WelcomeDialog::defaultVideo());
    EXPECT_EQ(m_dialog->player()->source(),
              QUrl(QStringLiteral("qrc:/videos/qinglan-welcome.mp4")));
    EXPECT_TRUE(m_dialog->audio()->isMuted());
    EXPECT_EQ(m_dialog->player()->playbackState(), QMediaPlayer::PlayingState);
    // The dialog widget covers the whole window, backdrop included. The visible box in its middle
    // is what dialog() returns.
    EXPECT_EQ(m_dialog->geometry(), m_window->rect());
    EXPECT_FALSE(m_content->isEnabled());
    // Closing has to give the content back, or the window would stay unusable.
    m_dialog->closeDialog();
    EXPECT_TRUE(m_content->isEnabled());
}

// Portrait pictures of 720 x 1280, about 15 seconds long, with sound.
TEST_F(WelcomeDialogTest, TheEmbeddedVideoDecodes)
{
    open(WelcomeDialog::defaultVideo());
    EXPECT_TRUE(waitUntil([&] { return m_dialog->videoView()->hasFrame(); }));
    EXPECT_EQ(m_dialog->videoView()->frameSize(), QSize(720, 1280));
    // Duration and tracks are reported on their own, sometimes after the first picture.
    EXPECT_TRUE(waitUntil(
        [&] { return m_dialog->player()->duration() > 0 && m_dialog->player()->hasAudio(); }));
    EXPECT_NEAR(m_dialog->player()->duration(), 15000, 500);
}

// The page behind is painted before the media framework is set up, which takes longer.
TEST_F(WelcomeDialogTest, ThePlayerIsMadeAfterTheFirstPaint)
{
    // Built by hand because open() returns only once the player exists, too late to see that it
    // was missing.
    m_window = std::make_unique<QWidget>();
    m_window->resize(1360, 860);
    m_window->show();
    m_dialog = new WelcomeDialog(m_window.get(), m_window.get(), shortClip());
    m_dialog->show();
    EXPECT_EQ(m_dialog->player(), nullptr);
    // A paint queues it behind itself.
    paintedImage(*m_dialog);
    // Painting alone must not create the player. It appears only when the event loop runs the
    // queued call.
    EXPECT_EQ(m_dialog->player(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return m_dialog->player() != nullptr; }));
    EXPECT_EQ(m_dialog->player()->source(), shortClip());
    EXPECT_EQ(m_dialog->player()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(m_dialog->audio()->isMuted());
}

TEST_F(WelcomeDialogTest, SoundButtonUnmutesAndKeepsTheDialogOpen)
{
    open(shortClip());
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("welcome-unmute")),
                      Qt::LeftButton);
    EXPECT_FALSE(m_dialog->audio()->isMuted());
    EXPECT_EQ(m_closed->count(), 0);
}

TEST_F(WelcomeDialogTest, SoundButtonDoesNotResumeAPausedVideo)
{
    open(shortClip());
    // Paused first, so that an unmute that also started playback would show in the state below.
    m_dialog->player()->pause();
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("welcome-unmute")),
                      Qt::LeftButton);
    EXPECT_FALSE(m_dialog->audio()->isMuted());
    EXPECT_EQ(m_dialog->player()->playbackState(), QMediaPlayer::PausedState);
}

TEST_F(WelcomeDialogTest, ThePlayersOwnSoundButtonSwitchesTheSound)
{
    open(shortClip());
    auto *sound = m_dialog->findChild<QAbstractButton *>(QStringLiteral("player-sound"));
    ASSERT_NE(sound, nullptr);
    // The sound starts muted, so the first click turns it on and the second turns it off again.
    QTest::mouseClick(sound, Qt::LeftButton);
    EXPECT_FALSE(m_dialog->audio()->isMuted());
    QTest::mouseClick(sound, Qt::LeftButton);
    EXPECT_TRUE(m_dialog->audio()->isMuted());
}

TEST_F(WelcomeDialogTest, ThePlayersOwnPlayButtonPausesAndResumes)
{
    open(shortClip());
    auto *play = m_dialog->findChild<QAbstractButton *>(QStringLiteral("player-play"));
    ASSERT_NE(play, nullptr);
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(m_dialog->player()->playbackState(), QMediaPlayer::PausedState);
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(m_dialog->player()->playbackState(), QMediaPlayer::PlayingState);
}

TEST_F(WelcomeDialogTest, ClosesOnTheCloseButton)
{
    open(shortClip());
    auto *close = m_dialog->findChild<QPushButton *>(QStringLiteral("welcome-close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("×"));
    EXPECT_EQ(close->accessibleName(), QStringLiteral("关闭欢迎视频"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(m_closed->count(), 1);
    EXPECT_TRUE(m_dialog->isHidden());
    // Hiding the dialog would not be enough, since the sound could go on playing behind it.
    EXPECT_EQ(m_dialog->player()->playbackState(), QMediaPlayer::StoppedState);
}

TEST_F(WelcomeDialogTest, ClosesOnAClickOnTheBackdrop)
{
    open(shortClip());
    // The box is 900 px wide in a window of 1360 and so starts at x = 230, which leaves this point
    // well out on the backdrop.
    clickAt(m_dialog, QPoint(6, 6));
    EXPECT_EQ(m_closed->count(), 1);
}

TEST_F(WelcomeDialogTest, ClicksOnTheDialogItselfDoNotCloseIt)
{
    open(shortClip());
    for (const char *name :
         {"welcome-video", "welcome-header", "welcome-footer", "welcome-dialog"}) {
        auto *part = m_dialog->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr) << name;
        // A widget that ignores a mouse press passes it on to its parent, so a click on a part can
        // still reach the dialog's own handler and must not count as one on the backdrop.
        clickAt(part, QPoint(part->width() / 3, part->height() / 2));
    }
    // A press on the dialog that is released on the backdrop is no click on the backdrop.
    QTest::mousePress(m_dialog, Qt::LeftButton, {}, m_dialog->dialog()->geometry().center());
    // Both events go to the dialog widget itself, so only the positions of press and release tell
    // this from a real click on the backdrop.
    QTest::mouseRelease(m_dialog, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(m_closed->count(), 0);
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(WelcomeDialogTest, ClosesAtTheEndOfPlayback)
{
    open(shortClip());
    // The clip has to play through to its end, so the wait is given a long limit.
    EXPECT_TRUE(waitUntil([&] { return m_closed->count() == 1; }, 20000));
}

// The video's source is made on a thread of the media backend's, which reads the player's device
// as it goes: a dialog that goes while its video still loads leaves the player, with the device,
// until the load has ended, and that player no longer shows its pictures in the gone dialog.
TEST_F(WelcomeDialogTest, ADialogGoneWhileItsVideoLoadsLeavesThePlayerUntilTheLoadHasEnded)
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1100, 720);
    m_window->show();
    m_dialog = new WelcomeDialog(m_window.get(), m_window.get());
    m_dialog->show();
    // The player's start alone, none of the media backend's answers.
    paintedImage(*m_dialog);
    // Delivers only the calls queued for the dialog. Running the whole event loop could let the
    // load finish, and the status would no longer be LoadingMedia.
    QCoreApplication::sendPostedEvents(m_dialog, QEvent::MetaCall);
    // A QPointer turns null when its object is destroyed, which lets the test follow the player
    // after the dialog has gone.
    const QPointer<QMediaPlayer> player = m_dialog->player();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->mediaStatus(), QMediaPlayer::LoadingMedia);
    delete m_dialog;
    ASSERT_FALSE(player.isNull());
    // Without a parent the player no longer goes with any widget, and without sink and output it
    // has nothing of the dialog left to use.
    EXPECT_EQ(player->parent(), nullptr);
    EXPECT_EQ(player->videoSink(), nullptr);
    EXPECT_EQ(player->audioOutput(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return player.isNull(); }));
}

TEST_F(WelcomeDialogTest, ADialogGoneAfterItsVideoHasLoadedTakesThePlayerAlong)
{
    open(shortClip());
    const QPointer<QMediaPlayer> player = m_dialog->player();
    // Waits until loading is over, the state in which the player need not outlive the dialog for
    // long.
    ASSERT_TRUE(waitUntil([&] { return player->mediaStatus() != QMediaPlayer::LoadingMedia; }));
    delete m_dialog;
    ASSERT_FALSE(player.isNull()) << "destroyed before it let go of its source";
    // The source is cleared at once, while the player itself is destroyed only when settle() runs
    // the event loop.
    EXPECT_EQ(player->source(), QUrl());
    settle();
    EXPECT_TRUE(player.isNull());
}

// Where no frame can be decoded, the poster (the finished title card) stands in the video's
// place, letterboxed as a frame would be, and the close button still closes the dialog.
TEST_F(WelcomeDialogTest, AVideoThatCannotPlayLeavesTheDialogOpenWithItsPoster)
{
    open(QUrl::fromLocalFile(testDataPath(QStringLiteral("no-such-video.mp4"))));
    EXPECT_TRUE(waitUntil([&] { return m_dialog->player()->error() != QMediaPlayer::NoError; }));
    // Leaves time for a close that the error might set off, which the count below would then show.
    settle(300);
    EXPECT_EQ(m_closed->count(), 0);
    EXPECT_TRUE(m_dialog->isVisible());

    VideoView *view = m_dialog->videoView();
    ASSERT_FALSE(view->hasFrame());
    const QImage poster(UiResources::welcomePoster);
    ASSERT_EQ(poster.size(), QSize(720, 1280));
    const QImage shown = view->grab().toImage();
    // Worked out in the grabbed image's own pixels, so the screen's scale does not matter. In a
    // view of 900 × 584 the poster would be fitted to 328 × 584, with bars of 286 px on either
    // side.
    const QSize fitted = poster.size().scaled(shown.size(), Qt::KeepAspectRatio);
    const int left = (shown.width() - fitted.width()) / 2;
    // The bar must be wide enough for the point at half its width to lie clear of the picture.
    ASSERT_GT(left, 2);
    EXPECT_TRUE(nearColour(shown.pixelColor(left / 2, shown.height() / 2),
                           QColor::fromRgb(Palette::playerBackground)));
    // The fitted picture is the poster's: the same mean colour, far from the player's black.
    const QRect target(QPoint(left, (shown.height() - fitted.height()) / 2), fitted);
    // Scaling changes single pixels but hardly their mean, so the means are compared.
    EXPECT_TRUE(nearColour(meanColour(shown.copy(target)), meanColour(poster), 4));

    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("welcome-close")),
                      Qt::LeftButton);
    EXPECT_EQ(m_closed->count(), 1);
    EXPECT_TRUE(m_dialog->isHidden());
}

// A window size with the dialog width and player height expected for it.
struct SizeCase
{
    QSize window;
    int dialogWidth;
    int playerHeight;
};

void PrintTo(const SizeCase &c, std::ostream *out)
{
    *out << c.window.width() << "x" << c.window.height();
}

// The base fixture is a test class already, so the parameter comes in through WithParamInterface
// and not through TestWithParam, which would add a second test base.
class WelcomeDialogSize
    : public WelcomeDialogTest
    , public ::testing::WithParamInterface<SizeCase>
{
};

// 94 % of 900 is 846, below the limit of 900. 68 % of 860 is 584.8, cut to 584, while 68 % of 1100
// is 748 and so held at 650.
TEST_P(WelcomeDialogSize, DialogAndPlayerFollowTheWindow)
{
    open(shortClip(), GetParam().window);
    const QRect dialog = m_dialog->dialog()->geometry();
    EXPECT_EQ(dialog.width(), GetParam().dialogWidth);
    // Both sides use the same coordinates, as the dialog widget fills the window: 230 + 450 is
    // 680, half of 1360.
    EXPECT_EQ(dialog.left() + dialog.width() / 2, m_window->width() / 2);
    EXPECT_EQ(m_dialog->findChild<QWidget *>(QStringLiteral("welcome-player"))->height(),
              GetParam().playerHeight);
}

// 900 px or 94 % of the width; the player at most 650 px or 68 % of the height.
INSTANTIATE_TEST_SUITE_P(Windows, WelcomeDialogSize,
                         ::testing::Values(SizeCase {{1360, 860}, 900, 584},
                                           SizeCase {{1100, 720}, 900, 489},
                                           SizeCase {{900, 1100}, 846, 650}),
                         [](const auto &info) {
                             // Gives names such as 1360x860, since test names may hold only
                             // letters, digits and underscores.
                             return std::to_string(info.param.window.width()) + "x" +
                                    std::to_string(info.param.window.height());
                         });

} // namespace
