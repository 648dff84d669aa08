// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// The registry names of the program's windows, also their object names, by which tests, screen
// readers and the README's screenshots find them.
namespace WindowNames {

inline constexpr QLatin1StringView frmCrap{"frmCrap"};
inline constexpr QLatin1StringView frmSplash{"frmSplash"};
inline constexpr QLatin1StringView frmNext{"frmNext"};
inline constexpr QLatin1StringView frmNext2{"frmNext2"};
inline constexpr QLatin1StringView frmNext3{"frmNext3"};
inline constexpr QLatin1StringView frmMain{"frmMain"};
inline constexpr QLatin1StringView frmPetstats{"frmPetstats"};
inline constexpr QLatin1StringView frmReset{"frmReset"};
inline constexpr QLatin1StringView frmInt{"frmInt"};
inline constexpr QLatin1StringView frmAbout{"frmAbout"};
inline constexpr QLatin1StringView frmHelp{"frmHelp"};
inline constexpr QLatin1StringView frmDie{"frmDie"};
inline constexpr QLatin1StringView frmEightball{"frmEightball"};
inline constexpr QLatin1StringView frmMarbels{"frmMarbels"};
inline constexpr QLatin1StringView frmPlane{"frmPlane"};
inline constexpr QLatin1StringView frmBomb{"frmBomb"};
inline constexpr QLatin1StringView frmBlocks{"frmBlocks"};

} // namespace WindowNames
