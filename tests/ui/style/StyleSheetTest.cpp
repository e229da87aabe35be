/*
 * Checks the way from the style sheet's parts to the fonts that widgets end up with. Substitution
 * cases pin down how $names are replaced by palette colours and how unknown ones are reported. The
 * parts in the resources are then held to that rule, and the built sheet is searched for each part
 * after the same substitution. The font tests need the application's style in place, which is why
 * they run on the UiTest fixture.
 */
#include "tests/ui/UiTestSupport.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/style/UiResources.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// One input sheet with the text expected back. The unknown names are joined by spaces in the order
// they are reported, and an empty string means none.
struct SubstitutionCase
{
    const char *name;
    const char *sheet;
    const char *resolved;
    const char *unknown;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const SubstitutionCase &c, std::ostream *out)
{
    *out << c.name;
}

class Substitution : public ::testing::TestWithParam<SubstitutionCase>
{
};

TEST_P(Substitution, ReplacesPaletteNamesAndReportsTheRest)
{
    const SubstitutionCase &c = GetParam();
    QStringList unknown;
    const QString resolved = Palette::substituteTokens(QString::fromLatin1(c.sheet), &unknown);
    EXPECT_EQ(resolved.toStdString(), c.resolved);
    EXPECT_EQ(unknown.join(u' ').toStdString(), c.unknown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Substitution,
    ::testing::Values(
        SubstitutionCase {"Opaque", "a { color: $red; background: $surface; }",
                          "a { color: #e43d4d; background: #ffffff; }", ""},
        // Translucent colours are written out; a name ends where its letters end.
        SubstitutionCase {"TranslucentAndAdjacent",
                          "b { border: 1px solid $sidebarRule; } $textMuted$red",
                          "b { border: 1px solid rgba(255, 255, 255, 18); } #758095#e43d4d", ""},
        // A longer name is not its known prefix.
        SubstitutionCase {"Unknown", "c { color: $reddish; border-color: $nope; }",
                          "c { color: $reddish; border-color: $nope; }", "reddish nope"}),
    [](const auto &info) { return std::string(info.param.name); });

// Every part of the sheet in the resources, by path.
QMap<QString, QString> styleParts()
{
    // Must come before the iterator, which finds nothing under :/style while the resources are not
    // registered.
    UiResources::registerResources();
    QMap<QString, QString> parts;
    QDirIterator it(QStringLiteral(":/style"), {QStringLiteral("*.qss")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        parts.insert(file.fileName(), QString::fromUtf8(file.readAll()));
    }
    return parts;
}

TEST(StyleSheet, PartsNameEveryColourFromThePalette)
{
    const QMap<QString, QString> parts = styleParts();
    ASSERT_FALSE(parts.isEmpty());
    // Matches #fff or rgba( but passes over an id such as #feedback, because the run of hex digits
    // has to end at a word's end.
    static const QRegularExpression literal(QStringLiteral("#[0-9a-fA-F]{3,8}\\b|rgba?\\("));
    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
        QStringList unknown;
        // Only the list of unknown names matters here, so the resolved text is dropped.
        Palette::substituteTokens(part.value(), &unknown);
        EXPECT_TRUE(unknown.isEmpty())
            << part.key().toStdString() << " names $" << unknown.join(u" $").toStdString();
        const QRegularExpressionMatch match = literal.match(part.value());
        EXPECT_FALSE(match.hasMatch())
            << part.key().toStdString() << " spells out " << match.captured().toStdString();
    }
}

TEST(StyleSheet, BuiltSheetHoldsEveryPartWithItsColoursFilledIn)
{
    const QString sheet = Style::styleSheet();
    EXPECT_FALSE(sheet.contains(u'$'));
    const QMap<QString, QString> parts = styleParts();
    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
        QStringList unknown;
        // The part must stand in the sheet whole and in one piece. Unknown names are not looked at
        // again, as the test above reports them.
        EXPECT_TRUE(sheet.contains(Palette::substituteTokens(part.value(), &unknown)))
            << part.key().toStdString() << " is not in the sheet";
    }
}

} // namespace

// Every kind of widget the program shows gets the style's font stack at 14 px, tables, menus,
// tooltips and message boxes too, whatever fonts the platform gives them (Windows does).
class StyleFont : public UiTest
{
};

TEST_F(StyleFont, EveryKindOfWidgetGetsTheStylesStack)
{
    QTableView table;
    QListView list;
    QMenu menu;
    QMessageBox box;
    QStatusBar bar;
    QLabel label;
    // QApplication::font looks up the font set for the widget's class, so nothing has to be shown.
    // The tooltip's class is private to Qt and can only be asked for by name.
    const QList<QPair<const char *, QFont>> fonts {
        {"table", QApplication::font(&table)},
        {"header", QApplication::font(table.horizontalHeader())},
        {"list", QApplication::font(&list)},
        {"menu", QApplication::font(&menu)},
        {"message box", QApplication::font(&box)},
        {"status bar", QApplication::font(&bar)},
        {"label", QApplication::font(&label)},
        {"tooltip", QApplication::font("QTipLabel")},
    };
    for (const auto &[name, font] : fonts) {
        EXPECT_EQ(font.families(), Style::fontFamilies()) << name;
        EXPECT_EQ(font.pixelSize(), 14) << name;
    }
}

// Windows sets its own font for item views again once the program runs, over the application's
// font for their class: the tables keep the style's stack all the same.
TEST_F(StyleFont, TablesKeepTheStackWhenThePlatformSetsItsItemViewFont)
{
    // Class fonts are shared by the whole application, so this one is kept and put back for the
    // tests that follow.
    const QFont styleFont = QApplication::font("QAbstractItemView");
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg")), "QAbstractItemView");
    QTableView table;
    // An unshown table is not polished yet, and its font would not be the final one. The test
    // above reads the class font of 14 px, this one the polished table's own font of 13 px.
    table.ensurePolished();
    QApplication::setFont(styleFont, "QAbstractItemView");
    EXPECT_EQ(table.font().families().join(u','), Style::fontFamilies().join(u','));
    EXPECT_EQ(table.font().pixelSize(), 13);
}
