#pragma once

#include <QString>

// Paths of the embedded media (resources/ui.qrc; it also holds the page icon ":/favicon.png").
namespace UiResources {

inline const QString logo = QStringLiteral(":/assets/qinglan-logo-BuQ3QkMW.gif");
inline const QString welcomeVideo = QStringLiteral(":/videos/qinglan-welcome.mp4");
inline const QString welcomePoster = QStringLiteral(":/videos/qinglan-welcome-poster.jpg");
// Program icon as PNG images of 16, 24, 32, 48, 64 and 256 px: ":/icons/vardelo-<size>.png".
QString iconPath(int size);
const QList<int> &iconSizes();

// Makes the media available. They sit in a static library, whose registration the linker would
// drop unless something refers to it; every user calls this first. Cheap after the first call.
void registerResources();

} // namespace UiResources
