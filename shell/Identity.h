/*
 * Defines the program's names and window sizes inline, so any source can include them without a
 * separate definition.
 */
#pragma once

#include <QString>

// The program's identity, fixed at build time.
namespace Identity {

inline QString productName() { return QStringLiteral("青岚大乐透助手"); }
inline QString version() { return QStringLiteral("0.1.1"); }
// Also begins the single-instance socket name, so builds with different values cannot reach each
// other there.
inline QString identifier() { return QStringLiteral("com.local.vardelo"); }
inline QString description() { return QStringLiteral("青岚大乐透本地数据分析与辅助选号工具"); }

inline constexpr int windowWidth = 1360;
inline constexpr int windowHeight = 860;
inline constexpr int windowMinWidth = 1100;
inline constexpr int windowMinHeight = 720;

} // namespace Identity
