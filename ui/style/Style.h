#pragma once

#include <QString>

class QApplication;
class QWidget;

// The application's one style sheet and its roles. Pages name a role, never a colour:
//   Style::setRole(button, u"primary"_s);  Style::setRole(label, u"alert error"_s);
// A role is a space-separated list of words; the sheet matches each word.
//
// Shared roles: panel (QFrame; see makePanel), caption, heading, timestamp, muted, strong,
// metric-card (MetricCard), primary / ghost / danger-ghost / retry (QPushButton),
// segmented (QFrame of checkable QPushButtons), alert error / alert success, help,
// status-pill ok / status-pill danger, source-tag, toolbar (QFrame) with search (QLineEdit),
// toolbar-note and field-label, mini-number front / back,
// empty-state [large] (makeEmptyState), table-empty, ticket-row, ticket-index, sticky-actions,
// check-mark / check-item, progress (QProgressBar), roadmap-step [done], tag, kicker, notice.
// Entry fields, drop-downs, tables and their headers are styled by type.
//
// The sheet is the shared parts of resources/style, in the order of kSharedParts (Style.cpp),
// then every resources/style/pages/*.qss in name order. A page with roles of its own adds
// pages/<page>.qss and lists it in resources/style.qrc with the alias "pages/<page>.qss".
// Parts name colours only as palette tokens ("color: $textMuted;"); a new colour goes into
// ui/style/Palette.h and the token table in Palette.cpp first.
namespace Style {

// Installs the font family, the widget style under the sheet (AppStyle), the style sheet and focus
// rings for the keyboard only on the application.
void install(QApplication &app);

// The whole style sheet (palette and every shared role).
QString styleSheet();

// Sets the role and re-applies the sheet, so a role may change while the widget is shown.
void setRole(QWidget *widget, const QString &role);

// Font families in order of preference: Segoe UI, Microsoft YaHei, Segoe UI Symbol, then a
// sans-serif with Chinese glyphs.
QStringList fontFamilies();

// Lengths of the layout that a style sheet cannot carry (gaps between widgets, paddings of
// containers), in px.
inline constexpr int kSidebarWidth = 244;
inline constexpr int kContentPaddingTop = 34;
inline constexpr int kContentPaddingSide = 38;
inline constexpr int kContentPaddingBottom = 70;
inline constexpr int kPageMaxWidth = 1450;
inline constexpr int kContentMinWidth = 1100;
inline constexpr int kHeadingGap = 26;
inline constexpr int kPanelPadding = 22;
inline constexpr int kPanelRadius = 17;
inline constexpr int kPanelTitleGap = 19;
inline constexpr int kMetricCardPadding = 18;
inline constexpr int kMetricCardMinHeight = 124;
inline constexpr int kMetricsGridGap = 16;
inline constexpr int kSectionGap = 18;
inline constexpr int kTwoColumnGap = 18;
inline constexpr int kBallGap = 9;
inline constexpr int kAlertGap = 14;
// Window widths at or below which grids reflow.
inline constexpr int kReflowWide = 1250;
inline constexpr int kReflowNarrow = 1100;

} // namespace Style
