#include "ui/style/Style.h"

#include "ui/style/AppStyle.h"
#include "ui/style/FocusRings.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/UiResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QStyle>
#include <QWidget>

namespace {

// Roles whose type is spaced out; a style sheet cannot set letter spacing.
struct Spacing
{
    QStringView role;
    qreal px;
};
constexpr Spacing kSpacedRoles[] = {
    {u"eyebrow", 2.5},
    {u"brand-subtitle", 1.4},
    {u"kicker", 1.8},
};

// The sheet's parts, in this order; the pages' own parts follow in name order.
constexpr const char *kSharedParts[] = {"frame",  "panels",  "forms",  "tables",
                                        "alerts", "numbers", "welcome"};
const QString kPartFolder = QStringLiteral(":/style/");
const QString kPagePartFolder = QStringLiteral(":/style/pages/");

QString readPart(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("style sheet part %s is missing", qPrintable(path));
    }
    return QString::fromUtf8(file.readAll());
}

// The stack for every widget through the sheet too: Windows sets its own fonts for some classes
// again once the program runs (item views get the icon-title font, "MS Shell Dlg"), over the
// application's fonts for those classes.
QString fontFamilyRule(const QStringList &families)
{
    QStringList quoted;
    for (const QString &family : families)
        quoted += u'"' + family + u'"';
    return QStringLiteral("QWidget { font-family: %1; }\n").arg(quoted.join(QStringLiteral(", ")));
}

} // namespace

namespace Style {

QStringList fontFamilies()
{
    // A symbol face after each system's text faces, for the sidebar's signs they lack (⌂ ⌁ ↻ ⚙):
    // Segoe UI Symbol on Windows, DejaVu Sans on Linux.
    return {QStringLiteral("Segoe UI"),        QStringLiteral("Microsoft YaHei"),
            QStringLiteral("Segoe UI Symbol"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("Noto Sans SC"),    QStringLiteral("WenQuanYi Micro Hei"),
            QStringLiteral("DejaVu Sans"),     QStringLiteral("sans-serif")};
}

QString styleSheet()
{
    UiResources::registerResources();
    QString sheet = fontFamilyRule(fontFamilies());
    for (const char *part : kSharedParts) {
        sheet += readPart(kPartFolder + QLatin1String(part) + QStringLiteral(".qss"));
    }
    const QStringList pages =
        QDir(kPagePartFolder).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    for (const QString &page : pages) {
        sheet += readPart(kPagePartFolder + page);
    }
    QStringList unknown;
    const QString resolved = Palette::substituteTokens(sheet, &unknown);
    if (!unknown.isEmpty()) {
        qFatal("style sheet names colours missing from the palette: $%s",
               qPrintable(unknown.join(QStringLiteral(", $"))));
    }
    return resolved;
}

void install(QApplication &app)
{
    QFont font = QApplication::font();
    font.setFamilies(fontFamilies());
    font.setPixelSize(14);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    // The Windows platform gives these their own system fonts (tables the icon-title font,
    // tooltips the status-bar one …), which would win over the application's: the style's stack
    // is the font everywhere.
    for (const char *className : {"QAbstractItemView", "QHeaderView", "QListView", "QMenu",
                                  "QMenuBar", "QMessageBox", "QTipLabel", "QStatusBar"}) {
        QApplication::setFont(font, className);
    }
    QApplication::setStyle(new AppStyle);
    app.setStyleSheet(styleSheet());
    showFocusRingsForKeyboardOnly(app);
}

void setRole(QWidget *widget, const QString &role)
{
    widget->setProperty("role", role);
    const QString first = role.section(u' ', 0, 0);
    for (const Spacing &spaced : kSpacedRoles) {
        if (first == spaced.role) {
            QFont font = widget->font();
            font.setLetterSpacing(QFont::AbsoluteSpacing, spaced.px);
            widget->setFont(font);
        }
    }
    // A style sheet draws no shadows; the raised buttons get theirs from the widget system.
    if (role.split(u' ').contains(u"primary") && !widget->graphicsEffect()) {
        addDropShadow(widget, {0, 6}, 15, QColor::fromRgba(Palette::primaryShadow));
    }
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace Style
