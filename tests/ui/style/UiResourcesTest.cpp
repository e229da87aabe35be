/*
 * Checks that the embedded logo, icons and video can be read from the resources and have the
 * expected format and size. Each test registers the resources first, since their paths do not
 * resolve before that.
 */
#include "tests/ui/UiTestSupport.h"

#include "ui/style/UiResources.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

TEST(Media, TheLogoIsAnAnimatedSquareGif)
{
    UiResources::registerResources();
    QImageReader logo(UiResources::logo);
    EXPECT_EQ(logo.format(), QByteArray("gif"));
    EXPECT_EQ(logo.size(), QSize(512, 512));
    EXPECT_TRUE(logo.supportsAnimation());
    EXPECT_GT(logo.imageCount(), 10);
    EXPECT_EQ(logo.loopCount(), -1); // loops forever
}

TEST(Media, TheProgramIconComesInSixSizesAndThePageIconIsThere)
{
    UiResources::registerResources();
    for (int side : UiResources::iconSizes()) {
        // A missing or unreadable icon gives a null image of size 0 × 0 and fails the comparison.
        const QImage icon(UiResources::iconPath(side));
        EXPECT_EQ(icon.size(), QSize(side, side)) << side;
    }
    EXPECT_EQ(UiResources::iconSizes().size(), 6);
    EXPECT_FALSE(QImage(QStringLiteral(":/favicon.png")).isNull());
}

TEST(Media, TheWelcomeVideoIsAnMp4)
{
    UiResources::registerResources();
    QFile video(UiResources::welcomeVideo);
    ASSERT_TRUE(video.open(QIODevice::ReadOnly));
    // An MP4 file opens with a four-byte box length followed by the box type.
    const QByteArray head = video.read(12);
    EXPECT_EQ(head.mid(4, 4), QByteArray("ftyp"));
    // Small enough that all the embedded media stay near 4 MB.
    EXPECT_LT(video.size(), 3'500'000);
}

} // namespace
