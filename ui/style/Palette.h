#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

// Every colour of the interface, named once by its role. The painted widgets use the constants;
// the style sheet names them as tokens ("$red", table in Palette.cpp). Values with opacity are
// #aarrggbb. Shared colours come first, then the frame, the welcome dialog and one group per page
// in name order; a new colour goes here and into the table before any part uses it.
namespace Palette {

// The colour at alpha 0 (clear) to 255 (opaque).
constexpr QRgb withAlpha(QRgb colour, int alpha)
{
    return qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha);
}

// Accents
inline constexpr QRgb red = 0xffe43d4d;
inline constexpr QRgb blue = 0xff2876dc;
inline constexpr QRgb green = 0xff27a66a;
inline constexpr QRgb amber = 0xffe5a528;
inline constexpr QRgb white = 0xffffffff;

// Text, darkest first
inline constexpr QRgb ink = 0xff172033;
inline constexpr QRgb text = 0xff1d2635;
inline constexpr QRgb textSecondary = 0xff515c6e;
inline constexpr QRgb emptyHeading = 0xff525e70;
inline constexpr QRgb textQuiet = 0xff596477;
inline constexpr QRgb textControl = 0xff5e697a;
inline constexpr QRgb textSoft = 0xff687386;
inline constexpr QRgb textLabel = 0xff6d7788;
inline constexpr QRgb textStartup = 0xff748094;
inline constexpr QRgb textMuted = 0xff758095;
inline constexpr QRgb tableHeaderText = 0xff778196;
inline constexpr QRgb textHelp = 0xff7f8999;
inline constexpr QRgb textTimestamp = 0xff818c9d;
inline constexpr QRgb toolbarNote = 0xff8a94a4;
inline constexpr QRgb textFaint = 0xff8a94a5;
inline constexpr QRgb emptyText = 0xff8b95a5;
inline constexpr QRgb textPale = 0xff929ba9;
inline constexpr QRgb textHint = 0xff9aa3b1;
inline constexpr QRgb eyebrow = 0xffe14555;

// Lines
inline constexpr QRgb border = 0xffe4e9f0;
inline constexpr QRgb borderSoft = 0xffe8ecf2;
inline constexpr QRgb borderControl = 0xffdfe4eb;
inline constexpr QRgb borderHover = 0xffb9c1cd;
inline constexpr QRgb rule = 0xffedf0f4; // table rows, progress tracks

// Surfaces
inline constexpr QRgb surface = white;
inline constexpr QRgb surfaceSunken = 0xfff7f9fc;
inline constexpr QRgb surfaceHover = 0xfffafbfd;
inline constexpr QRgb surfaceMuted = 0xffeef2f7; // tags
inline constexpr QRgb surfaceNavy = 0xff172238;
inline constexpr QRgb pageBackgroundFrom = 0xfff5f7fb;
inline constexpr QRgb pageBackgroundTo = 0xffedf2f8;
inline constexpr QRgb panelShadow = 0x0a263750;
inline constexpr QRgb emptySign = 0xffced4dd;

// Buttons and switches
inline constexpr QRgb primaryFrom = 0xffeb4757;
inline constexpr QRgb primaryTo = 0xffcb293c;
inline constexpr QRgb primaryDisabledFrom = 0xfff3a0a8;
inline constexpr QRgb primaryDisabledTo = 0xffe5949d;
inline constexpr QRgb primaryShadow = 0x40d53146;
inline constexpr QRgb textControlDisabled = withAlpha(textControl, 115);
inline constexpr QRgb borderControlDisabled = withAlpha(borderControl, 115);
inline constexpr QRgb dangerButtonText = 0xffd43849;
inline constexpr QRgb dangerButtonBorder = 0xfff0cbd0;
inline constexpr QRgb segmentedStrip = 0xffe9edf3;
inline constexpr QRgb segmentedCurrent = 0xffd93749;
inline constexpr QRgb segmentedShadow = 0x182b3a54;

// Alerts and pills
inline constexpr QRgb dangerText = 0xffb42b3b;
inline constexpr QRgb dangerBackground = 0xfffff0f1;
inline constexpr QRgb dangerBorder = 0xffffd1d6;
inline constexpr QRgb dangerPillText = 0xffb62d3d;
inline constexpr QRgb okText = 0xff218457;
inline constexpr QRgb okBackground = 0xffebfaf2;
inline constexpr QRgb okBorder = 0xffc9efda;
inline constexpr QRgb okPillText = 0xff218657; // ok pills, green tags
inline constexpr QRgb okPillBackground = 0xffe8f8f0; // ok pills, green tags

// Tags (neutral ones are tagText on surfaceMuted, green ones okPillText on okPillBackground)
inline constexpr QRgb tagText = 0xff697487; // neutral tags, source tags
inline constexpr QRgb tagRedText = 0xffad3544;
inline constexpr QRgb tagRedBackground = 0xfffff1f2;
inline constexpr QRgb tagRedBorder = 0xfff3d0d5;
inline constexpr QRgb tagBlueText = 0xff2c5f9e;
inline constexpr QRgb tagBlueBackground = 0xffeaf2fd;
inline constexpr QRgb amberText = 0xff8e671e; // amber tags, notice titles
inline constexpr QRgb tagAmberBackground = 0xfffff6e0;

// Numbers
inline constexpr QRgb frontBallLight = 0xfffa6672;
inline constexpr QRgb frontBallDark = 0xffd72f41;
inline constexpr QRgb backBallLight = 0xff59a0f4;
inline constexpr QRgb backBallDark = 0xff2471d2;
inline constexpr QRgb ballInnerShadow = 0x1f000000;
inline constexpr QRgb ballDropShadow = 0x1c27334e;
inline constexpr QRgb ballPlus = 0xffaab1bd;
inline constexpr QRgb frontNumber = 0xffdf3b4c;
inline constexpr QRgb backNumber = 0xff2878da;
inline constexpr QRgb pickBorder = 0xffe1e5eb;
inline constexpr QRgb pickFrontSelected = 0xffdf3a4b;
inline constexpr QRgb pickExcludedText = 0xff9aa2af;
inline constexpr QRgb pickExcludedFill = 0xffeef1f5;
inline constexpr QRgb frontDan = 0xff9f2432;
inline constexpr QRgb frontDanRing = 0xfff7c8cd;
inline constexpr QRgb frontDrag = 0xfff07c86;
inline constexpr QRgb backDan = 0xff1553a5;
inline constexpr QRgb backDanRing = 0xffc6ddfa;
inline constexpr QRgb backDrag = 0xff58a0ef;

// Frame
inline constexpr QRgb sidebar = 0xff111a2b;
inline constexpr QRgb sidebarShadow = 0x181c2940;
inline constexpr QRgb sidebarRule = withAlpha(white, 18);
inline constexpr QRgb brandTile = 0xffeadbc4;
inline constexpr QRgb brandTileShadow = 0x50d85b31;
inline constexpr QRgb brandSubtitle = 0xff7f8da5;
inline constexpr QRgb navText = 0xff9da9bc;
inline constexpr QRgb navActive = 0xff26334a;
inline constexpr QRgb navBar = 0xfff14a59;
inline constexpr QRgb badge = 0xffe34454;
inline constexpr QRgb localBadge = 0xff18253a;
inline constexpr QRgb localDot = 0xff46cf8a;
inline constexpr QRgb localNote = 0xff75839a;
inline constexpr QRgb footerNotice = 0xff647188;
inline constexpr QRgb scrollHandle = 0xffc9d0da;
inline constexpr QRgb scrollHandleHover = 0xffaab3c0;
inline constexpr QRgb ringTrack = 0xffdde2ea;
inline constexpr QRgb ringArc = 0xffe23e50;

// Welcome dialog
inline constexpr QRgb backdrop = 0xb80a111e;
inline constexpr QRgb dialogBorder = withAlpha(white, 36);
inline constexpr QRgb dialogShadow = 0x66000000;
inline constexpr QRgb closeButton = 0xfff0f2f6;
inline constexpr QRgb closeButtonHover = 0xffe5e8ee;
inline constexpr QRgb closeGlyph = 0xff475166;
inline constexpr QRgb unmuteDisabled = 0xfff09aa3;
inline constexpr QRgb playerBackground = 0xff090b10;
inline constexpr QRgb playerControlText = 0xffdfe4ec;
inline constexpr QRgb playerGroove = 0xff3a4150;

// About page
inline constexpr QRgb aboutTileShadow = 0x40cf5a37;
inline constexpr QRgb aboutInk = 0xff202b3c;
inline constexpr QRgb kicker = 0xffd53a4c;
inline constexpr QRgb featureIcon = 0xffc93648;
inline constexpr QRgb featureIconFrom = 0xfffff0f2;
inline constexpr QRgb featureIconTo = 0xfff8d8dc;
inline constexpr QRgb linkText = 0xff325f99;
inline constexpr QRgb linkBackground = 0xfff8fafc;
inline constexpr QRgb linkBorder = 0xffdce5f0;
inline constexpr QRgb linkHoverBackground = 0xfff1f7ff;
inline constexpr QRgb linkHoverBorder = 0xffb9d1ef;
inline constexpr QRgb companyTile = 0xff1f3150;
inline constexpr QRgb noticeText = 0xff7b6a49;
inline constexpr QRgb noticeBackground = 0xfffff9eb;
inline constexpr QRgb noticeBorder = 0xffefd79f;

// Analysis page: the trend chart. The layers, the highlight and the hover lie over its rules.
inline constexpr QRgb trendFigure = 0xffb2bac6;
inline constexpr QRgb trendGroupLine = 0xffd5dbe4;
inline constexpr QRgb trendZoneLine = 0xffc9d1dc;
inline constexpr QRgb trendFrontLayer = withAlpha(red, 26);
inline constexpr QRgb trendBackLayer = withAlpha(blue, 26);
inline constexpr QRgb trendHighlight = 0x47ffc533;
inline constexpr QRgb trendHighlightText = 0xffa76b13;
inline constexpr QRgb trendHover = 0x0f27334e;
inline constexpr QRgb trendBackLine = withAlpha(blue, 179);

// Analysis page: frequency columns, the chart legend and distribution bars.
inline constexpr QRgb chartValue = 0xff8790a0;
inline constexpr QRgb chartLegend = 0xff7d8798;
inline constexpr QRgb chartSwatch = 0xffe24555;
inline constexpr QRgb frontBarLight = 0xfff06a77;
inline constexpr QRgb frontBarDark = 0xffd93346;
inline constexpr QRgb backBarLight = 0xff65a8f3;
inline constexpr QRgb backBarDark = 0xff2574d7;
inline constexpr QRgb distributionLabel = 0xff354156;
inline constexpr QRgb distributionRedLight = 0xfff36b76;
inline constexpr QRgb distributionRedDark = 0xffd93648;
inline constexpr QRgb distributionBlueLight = 0xff68a9f1;
inline constexpr QRgb distributionBlueDark = 0xff2875d5;
inline constexpr QRgb distributionGreenLight = 0xff5dcc91;
inline constexpr QRgb distributionGreenDark = 0xff279b66;

// Backtest page
inline constexpr QRgb methodNoteBackground = 0xfff6f8fb;
inline constexpr QRgb methodNoteText = 0xff657185;
inline constexpr QRgb methodNoteLabel = 0xff29364b;
inline constexpr QRgb riskText = 0xff85651f;
inline constexpr QRgb riskBackground = 0xfffff8e9;
inline constexpr QRgb riskBorder = 0xfff1d59d;
inline constexpr QRgb gainText = 0xff258359; // a difference above 0
inline constexpr QRgb lossText = 0xffc63d4d; // a difference below 0
inline constexpr QRgb prizeHeader = 0xff7b8698;
inline constexpr QRgb prizeStrategy = 0xffc83245;
inline constexpr QRgb prizeBaseline = 0xff3779c6;
inline constexpr QRgb periodHover = 0xfffaf4f5;
inline constexpr QRgb periodDetail = 0xfff8fafc; // an open period's tickets

// Dashboard page
inline constexpr QRgb checkMark = 0xff39a974;
inline constexpr QRgb checkItem = 0xff596579;
inline constexpr QRgb roadmapStep = 0xff929aaa;
inline constexpr QRgb stepDone = 0xff268e60;
inline constexpr QRgb progressFrom = 0xffeb4050;
inline constexpr QRgb progressTo = 0xfff47758;

// Generator page
inline constexpr QRgb helpStrong = 0xff3f4d63; // the bold part of the marking help
inline constexpr QRgb fieldCaption = 0xff354156;
inline constexpr QRgb fieldBackground = 0xfff8fafc;
inline constexpr QRgb fieldHint = emptyText;
inline constexpr QRgb entryArrowOff = 0xffd6dbe3;
inline constexpr QRgb summaryText = 0xff52637a;
inline constexpr QRgb summaryWord = 0xff2469bd;
inline constexpr QRgb summaryBackground = 0xfff3f8ff;
inline constexpr QRgb summaryBorder = 0xffdce8f8;
inline constexpr QRgb betNumber = 0xffd82f42;
inline constexpr QRgb betNote = 0xffd4404d;

// History page: the refresh status by kind and the highlighted gap card.
inline constexpr QRgb refreshInfoText = 0xff396aab;
inline constexpr QRgb refreshInfoBackground = 0xfff2f7ff;
inline constexpr QRgb refreshInfoBorder = 0xffd6e5fa;
inline constexpr QRgb refreshSuccessText = 0xff28734c;
inline constexpr QRgb refreshSuccessBackground = 0xffeff9f3;
inline constexpr QRgb refreshSuccessBorder = 0xffcfe9da;
inline constexpr QRgb refreshWarningText = 0xff87641c;
inline constexpr QRgb refreshWarningBackground = 0xfffff8e9;
inline constexpr QRgb refreshErrorText = 0xffa63745;
inline constexpr QRgb refreshErrorBorder = 0xffefcbd0;
inline constexpr QRgb gapCardBackground = 0xfffffaf0;
inline constexpr QRgb gapCardBorder = 0xffedc77f;
inline constexpr QRgb gapCardValue = 0xffa76b13;

// Plans page
inline constexpr QRgb hitTagText = 0xff26754c;
inline constexpr QRgb hitTagBackground = 0xffeff7f2;
inline constexpr QRgb tileValue = 0xff293448;
inline constexpr QRgb tileLabel = 0xff808a9a;
inline constexpr QRgb metaValue = 0xff273246;
inline constexpr QRgb metaText = 0xff788294;
inline constexpr QRgb reviewHeader = 0xff687487;

// Settings page: file fields, integrity tiles, the notes of the import and backup previews, the
// audit's raw text and the disclaimer
inline constexpr QRgb fileFieldBackground = 0xfff8fafc;
inline constexpr QRgb fileFieldBorder = 0xffcbd3df;
inline constexpr QRgb fileFieldHint = 0xff7b8698;
inline constexpr QRgb integrityBadBorder = 0xfff5ccd1;
inline constexpr QRgb integrityBadValue = 0xffc92e40;
inline constexpr QRgb issueNoteText = 0xff8a641c;
inline constexpr QRgb issueNoteBackground = 0xfffff5e3;
inline constexpr QRgb conflictNoteText = 0xff84313a;
inline constexpr QRgb conflictNoteBackground = 0xfffff2f3;
inline constexpr QRgb restoreWarningText = 0xff9e3341;
inline constexpr QRgb restoreWarningBorder = 0xfff1cdd2;
inline constexpr QRgb auditRawText = 0xffdce5f4;
inline constexpr QRgb disclaimerRule = 0xffe14a58;
inline constexpr QRgb disclaimerText = 0xff707b8d;

// The sheet with every "$name" replaced by that colour ("#rrggbb", or "rgba(r, g, b, a)" when
// translucent). A name the palette lacks is left as it is and added to unknown.
QString substituteTokens(const QString &sheet, QStringList *unknown);

} // namespace Palette
