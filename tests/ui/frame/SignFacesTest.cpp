#include "tests/ui/UiTestSupport.h"

#include "ui/frame/PageRegistry.h"
#include "ui/style/Style.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

namespace {

// The first face of the style's stack installed here that draws sign; empty when none does, and
// the sign would be left to whatever face the system falls back on, or shown as a box.
QString faceDrawing(char32_t sign)
{
    for (const QString &family : Style::fontFamilies()) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        if (QRawFont::fromFont(QFont(family)).supportsCharacter(sign))
            return family;
    }
    return {};
}

// The sidebar's signs, which the About page's cards and the history page's refresh button show
// too, such as ↻ that the text faces lack.
TEST(SignFaces, EverySignOfTheSidebarIsInAFaceOfTheStyle)
{
    for (const NavigationItem &item : navigationItems()) {
        const QList<uint> signs = item.icon.toUcs4();
        ASSERT_EQ(signs.size(), 1) << item.name.toStdString();
        EXPECT_NE(faceDrawing(signs.first()), QString())
            << item.name.toStdString() << ": U+" << QString::number(signs.first(), 16).toStdString()
            << " in none of " << Style::fontFamilies().join(u", ").toStdString();
    }
}

} // namespace
