#pragma once

#include <QRgb>
#include <QString>

// Every colour of the interface, named once. The painted widgets use the constants; the style
// sheet names them as tokens ("$red"). Values with opacity are #aarrggbb.
namespace Palette {

inline constexpr QRgb red = 0xffe43d4d;
inline constexpr QRgb blue = 0xff2876dc;

inline constexpr QRgb frontBallLight = 0xfffa6672;
inline constexpr QRgb frontBallDark = 0xffd72f41;
inline constexpr QRgb backBallLight = 0xff59a0f4;
inline constexpr QRgb backBallDark = 0xff2471d2;
inline constexpr QRgb ballInnerShadow = 0x1f000000;
inline constexpr QRgb ballDropShadow = 0x1c27334e;

inline constexpr QRgb sidebar = 0xff111a2b;
inline constexpr QRgb navText = 0xff9da9bc;
inline constexpr QRgb navActive = 0xff26334a;
inline constexpr QRgb navBar = 0xfff14a59;
inline constexpr QRgb badge = 0xffe34454;
inline constexpr QRgb brandTile = 0xffeadbc4;
inline constexpr QRgb brandTileShadow = 0x50d85b31;
inline constexpr QRgb aboutTileShadow = 0x40cf5a37;

inline constexpr QRgb panelShadow = 0x0a263750;
inline constexpr QRgb primaryShadow = 0x40d53146;
inline constexpr QRgb pageBackgroundFrom = 0xfff5f7fb;
inline constexpr QRgb pageBackgroundTo = 0xffedf2f8;
inline constexpr QRgb sidebarShadow = 0x181c2940;

inline constexpr QRgb ringTrack = 0xffdde2ea;
inline constexpr QRgb ringArc = 0xffe23e50;

inline constexpr QRgb backdrop = 0xb80a111e;
inline constexpr QRgb dialogShadow = 0x66000000;
inline constexpr QRgb playerBackground = 0xff090b10;
inline constexpr QRgb playerControlText = 0xffdfe4ec;

inline constexpr QRgb tableMuted = 0xff929ba9;
inline constexpr QRgb tagText = 0xff697487;
inline constexpr QRgb tagBackground = 0xffeef2f7;
inline constexpr QRgb tagRedText = 0xffad3544;
inline constexpr QRgb tagRedBackground = 0xfffff1f2;
inline constexpr QRgb tagBlueText = 0xff2c5f9e;
inline constexpr QRgb tagBlueBackground = 0xffeaf2fd;
inline constexpr QRgb tagGreenText = 0xff218657;
inline constexpr QRgb tagGreenBackground = 0xffe8f8f0;
inline constexpr QRgb tagAmberText = 0xff8e671e;
inline constexpr QRgb tagAmberBackground = 0xfffff6e0;

inline constexpr QRgb navy = 0xff172033;
inline constexpr QRgb white = 0xffffffff;

// The sheet with every "$name" replaced by that colour ("#rrggbb", or "rgba(r, g, b, a)" when
// translucent). An unknown name is a programming error and stops the program.
QString substituteTokens(const QString &sheet);

} // namespace Palette
