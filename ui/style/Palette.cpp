/*
 * Turns a style sheet written with colour names into one Qt can parse. The table ties each name to
 * a constant of the header; substituteTokens goes through the sheet once from left to right, looks
 * each name up with findToken and writes the colour as cssColour formats it, copying the text
 * between names unchanged. The table is constant, so calls share no state that changes. A constant
 * without a table row, such as trendFigure, is open to painted widgets but counts as unknown in a
 * sheet.
 */
#include "ui/style/Palette.h"

#include <QColor>
#include <QRegularExpression>

namespace Palette {

namespace {

// One row of the table. Both members can be constant expressions, so the table is built at compile
// time and needs no set-up before the first lookup.
struct Token
{
    // Written without the dollar sign. It views a string literal, which lives as long as the
    // program, so the view cannot dangle.
    QStringView name;
    QRgb value;
};

// The names the style sheet may use, in the order of Palette.h.
constexpr Token kTokens[] = {
    // Accents
    {u"red", red},
    {u"blue", blue},
    {u"green", green},
    {u"amber", amber},
    {u"white", white},

    // Text, darkest first
    {u"ink", ink},
    {u"text", text},
    {u"textSecondary", textSecondary},
    {u"emptyHeading", emptyHeading},
    {u"textQuiet", textQuiet},
    {u"textControl", textControl},
    {u"textSoft", textSoft},
    {u"textLabel", textLabel},
    {u"textStartup", textStartup},
    {u"textMuted", textMuted},
    {u"tableHeaderText", tableHeaderText},
    {u"textHelp", textHelp},
    {u"textTimestamp", textTimestamp},
    {u"toolbarNote", toolbarNote},
    {u"textFaint", textFaint},
    {u"emptyText", emptyText},
    {u"textPale", textPale},
    {u"textHint", textHint},
    {u"eyebrow", eyebrow},

    // Lines
    {u"border", border},
    {u"borderSoft", borderSoft},
    {u"borderControl", borderControl},
    {u"borderHover", borderHover},
    {u"rule", rule},

    // Surfaces
    {u"surface", surface},
    {u"surfaceSunken", surfaceSunken},
    {u"surfaceHover", surfaceHover},
    {u"surfaceMuted", surfaceMuted},
    {u"surfaceNavy", surfaceNavy},
    {u"pageBackgroundFrom", pageBackgroundFrom},
    {u"pageBackgroundTo", pageBackgroundTo},
    {u"panelShadow", panelShadow},
    {u"emptySign", emptySign},

    // Buttons and switches
    {u"primaryFrom", primaryFrom},
    {u"primaryTo", primaryTo},
    {u"primaryDisabledFrom", primaryDisabledFrom},
    {u"primaryDisabledTo", primaryDisabledTo},
    {u"primaryShadow", primaryShadow},
    {u"textControlDisabled", textControlDisabled},
    {u"borderControlDisabled", borderControlDisabled},
    {u"dangerButtonText", dangerButtonText},
    {u"dangerButtonBorder", dangerButtonBorder},
    {u"segmentedStrip", segmentedStrip},
    {u"segmentedCurrent", segmentedCurrent},
    {u"segmentedShadow", segmentedShadow},

    // Alerts and pills
    {u"dangerText", dangerText},
    {u"dangerBackground", dangerBackground},
    {u"dangerBorder", dangerBorder},
    {u"dangerPillText", dangerPillText},
    {u"okText", okText},
    {u"okBackground", okBackground},
    {u"okBorder", okBorder},
    {u"okPillText", okPillText},
    {u"okPillBackground", okPillBackground},

    // Tags
    {u"tagText", tagText},
    {u"tagRedText", tagRedText},
    {u"tagRedBackground", tagRedBackground},
    {u"tagRedBorder", tagRedBorder},
    {u"tagBlueText", tagBlueText},
    {u"tagBlueBackground", tagBlueBackground},
    {u"amberText", amberText},
    {u"tagAmberBackground", tagAmberBackground},

    // Numbers
    {u"frontBallLight", frontBallLight},
    {u"frontBallDark", frontBallDark},
    {u"backBallLight", backBallLight},
    {u"backBallDark", backBallDark},
    {u"ballInnerShadow", ballInnerShadow},
    {u"ballDropShadow", ballDropShadow},
    {u"ballPlus", ballPlus},
    {u"frontNumber", frontNumber},
    {u"backNumber", backNumber},
    {u"pickBorder", pickBorder},
    {u"pickFrontSelected", pickFrontSelected},
    {u"pickExcludedText", pickExcludedText},
    {u"pickExcludedFill", pickExcludedFill},
    {u"frontDan", frontDan},
    {u"frontDanRing", frontDanRing},
    {u"frontDrag", frontDrag},
    {u"backDan", backDan},
    {u"backDanRing", backDanRing},
    {u"backDrag", backDrag},

    // Frame
    {u"sidebar", sidebar},
    {u"sidebarShadow", sidebarShadow},
    {u"sidebarRule", sidebarRule},
    {u"brandTile", brandTile},
    {u"brandTileShadow", brandTileShadow},
    {u"brandSubtitle", brandSubtitle},
    {u"navText", navText},
    {u"navActive", navActive},
    {u"navBar", navBar},
    {u"badge", badge},
    {u"localBadge", localBadge},
    {u"localDot", localDot},
    {u"localNote", localNote},
    {u"footerNotice", footerNotice},
    {u"scrollHandle", scrollHandle},
    {u"scrollHandleHover", scrollHandleHover},
    {u"ringTrack", ringTrack},
    {u"ringArc", ringArc},

    // Welcome dialog
    {u"backdrop", backdrop},
    {u"dialogBorder", dialogBorder},
    {u"dialogShadow", dialogShadow},
    {u"closeButton", closeButton},
    {u"closeButtonHover", closeButtonHover},
    {u"closeGlyph", closeGlyph},
    {u"unmuteDisabled", unmuteDisabled},
    {u"playerBackground", playerBackground},
    {u"playerControlText", playerControlText},
    {u"playerGroove", playerGroove},

    // About page
    {u"aboutTileShadow", aboutTileShadow},
    {u"aboutInk", aboutInk},
    {u"kicker", kicker},
    {u"featureIcon", featureIcon},
    {u"featureIconFrom", featureIconFrom},
    {u"featureIconTo", featureIconTo},
    {u"linkText", linkText},
    {u"linkBackground", linkBackground},
    {u"linkBorder", linkBorder},
    {u"linkHoverBackground", linkHoverBackground},
    {u"linkHoverBorder", linkHoverBorder},
    {u"companyTile", companyTile},
    {u"noticeText", noticeText},
    {u"noticeBackground", noticeBackground},
    {u"noticeBorder", noticeBorder},

    // Analysis page
    {u"chartLegend", chartLegend},
    {u"chartSwatch", chartSwatch},
    {u"distributionLabel", distributionLabel},

    // Backtest page
    {u"methodNoteBackground", methodNoteBackground},
    {u"methodNoteText", methodNoteText},
    {u"methodNoteLabel", methodNoteLabel},
    {u"riskText", riskText},
    {u"riskBackground", riskBackground},
    {u"riskBorder", riskBorder},
    {u"gainText", gainText},
    {u"lossText", lossText},
    {u"prizeHeader", prizeHeader},
    {u"prizeStrategy", prizeStrategy},
    {u"prizeBaseline", prizeBaseline},
    {u"periodHover", periodHover},
    {u"periodDetail", periodDetail},

    // Dashboard page
    {u"checkMark", checkMark},
    {u"checkItem", checkItem},
    {u"roadmapStep", roadmapStep},
    {u"stepDone", stepDone},
    {u"progressFrom", progressFrom},
    {u"progressTo", progressTo},

    // Generator page
    {u"helpStrong", helpStrong},
    {u"fieldCaption", fieldCaption},
    {u"fieldBackground", fieldBackground},
    {u"fieldHint", fieldHint},
    {u"entryArrowOff", entryArrowOff},
    {u"summaryText", summaryText},
    {u"summaryWord", summaryWord},
    {u"summaryBackground", summaryBackground},
    {u"summaryBorder", summaryBorder},
    {u"betNumber", betNumber},
    {u"betNote", betNote},

    // History page
    {u"refreshInfoText", refreshInfoText},
    {u"refreshInfoBackground", refreshInfoBackground},
    {u"refreshInfoBorder", refreshInfoBorder},
    {u"refreshSuccessText", refreshSuccessText},
    {u"refreshSuccessBackground", refreshSuccessBackground},
    {u"refreshSuccessBorder", refreshSuccessBorder},
    {u"refreshWarningText", refreshWarningText},
    {u"refreshWarningBackground", refreshWarningBackground},
    {u"refreshErrorText", refreshErrorText},
    {u"refreshErrorBorder", refreshErrorBorder},
    {u"gapCardBackground", gapCardBackground},
    {u"gapCardBorder", gapCardBorder},
    {u"gapCardValue", gapCardValue},

    // Plans page
    {u"hitTagText", hitTagText},
    {u"hitTagBackground", hitTagBackground},
    {u"tileValue", tileValue},
    {u"tileLabel", tileLabel},
    {u"metaValue", metaValue},
    {u"metaText", metaText},
    {u"reviewHeader", reviewHeader},

    // Settings page
    {u"fileFieldBackground", fileFieldBackground},
    {u"fileFieldBorder", fileFieldBorder},
    {u"fileFieldHint", fileFieldHint},
    {u"integrityBadBorder", integrityBadBorder},
    {u"integrityBadValue", integrityBadValue},
    {u"issueNoteText", issueNoteText},
    {u"issueNoteBackground", issueNoteBackground},
    {u"conflictNoteText", conflictNoteText},
    {u"conflictNoteBackground", conflictNoteBackground},
    {u"restoreWarningText", restoreWarningText},
    {u"restoreWarningBorder", restoreWarningBorder},
    {u"auditRawText", auditRawText},
    {u"disclaimerRule", disclaimerRule},
    {u"disclaimerText", disclaimerText},
};

// The notation depends on alpha: red, 0xffe43d4d, becomes "#e43d4d", while panelShadow,
// 0x0a263750, becomes "rgba(38, 55, 80, 10)".
QString cssColour(QRgb value)
{
    // fromRgba keeps the alpha byte; QColor's constructor from a QRgb ignores it and would make
    // translucent colours opaque.
    const QColor colour = QColor::fromRgba(value);
    if (colour.alpha() == 255) {
        return colour.name(QColor::HexRgb);
    }
    // Alpha is written as a whole number on the 0 to 255 scale that Qt style sheets accept, not as
    // the 0 to 1 fraction of web CSS.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// Compares row by row, case included, and returns the first match, so a second row with the same
// name would never be reached. The pointer leads into the static table and stays valid; null means
// the name is not there.
const Token *findToken(QStringView name)
{
    for (const Token &token : kTokens) {
        if (token.name == name) {
            return &token;
        }
    }
    return nullptr;
}

} // namespace

// For "color: $red;" the match spans positions 7 to 11: "color: " is copied, "#e43d4d" added, and
// the rest, ";", follows after the loop. unknown must point to a list; it is appended to and not
// cleared, so names from earlier calls stay in it.
QString substituteTokens(const QString &sheet, QStringList *unknown)
{
    // A name starts with a letter, so "$5" is plain text. The match is greedy: "$textSoft" is read
    // whole, not as "$text" followed by "Soft". Hyphens belong to the name too, so "$red-x" looks
    // up "red-x". Static, so the pattern is compiled once.
    static const QRegularExpression token(QStringLiteral("\\$([a-zA-Z][a-zA-Z0-9-]*)"));
    QString out;
    // Only a first estimate: "$red" grows from 4 characters to 7, while longer names shrink.
    out.reserve(sheet.size());
    // Position in the sheet of the first character not yet copied to out.
    qsizetype last = 0;
    // The search runs over the sheet and not over out, so inserted colours are never scanned
    // again.
    for (const QRegularExpressionMatch &match : token.globalMatch(sheet)) {
        // Copies the text between the previous name and this one; the length is 0 when a name
        // opens the sheet.
        out += QStringView(sheet).mid(last, match.capturedStart() - last);
        // Group 1 is the name without its dollar sign, the form the table holds.
        if (const Token *found = findToken(match.capturedView(1))) {
            out += cssColour(found->value);
        } else {
            // The whole match goes back, dollar sign included, so the sheet's text is unchanged
            // here.
            out += match.capturedView();
            // A name used twice is listed twice, in sheet order. captured makes a QString of its
            // own, which the list can keep after the match is gone.
            unknown->append(match.captured(1));
        }
        // Moves past the name in both cases; otherwise the next copy would repeat it.
        last = match.capturedEnd();
    }
    // The text after the last name, or the entire sheet when it has none.
    out += QStringView(sheet).mid(last);
    return out;
}

} // namespace Palette
