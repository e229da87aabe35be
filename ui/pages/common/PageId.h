#pragma once

#include <QString>

// The eight pages, in sidebar order.
enum class PageId { Dashboard, History, Analysis, Backtest, Generator, Plans, Settings, About };

inline constexpr PageId kFirstPage = PageId::Dashboard;
