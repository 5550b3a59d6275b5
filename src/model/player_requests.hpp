// The bits of the player's four flag words. Code that changes the character, the map or the pack neither
// recomputes nor redraws: it sets these, and rules/player/requests.hpp serves them.
#pragma once

#include "base/types.hpp"

namespace tolvern {

// `notice`: housekeeping of the pack.
inline constexpr u32b NOTICE_COMBINE = 0x00000001;
inline constexpr u32b NOTICE_REORDER = 0x00000002;

// `update`: recalculations.
inline constexpr u32b UPDATE_BONUSES = 0x00000001;
inline constexpr u32b UPDATE_TORCH = 0x00000002;
inline constexpr u32b UPDATE_HITPOINTS = 0x00000010;
inline constexpr u32b UPDATE_MANA = 0x00000020;
inline constexpr u32b UPDATE_SPELLS = 0x00000040;
inline constexpr u32b UPDATE_FORGET_VIEW = 0x00010000;
inline constexpr u32b UPDATE_FORGET_LITE = 0x00020000;
inline constexpr u32b UPDATE_VIEW = 0x00100000;
inline constexpr u32b UPDATE_LITE = 0x00200000;
inline constexpr u32b UPDATE_MONSTERS = 0x01000000;
inline constexpr u32b UPDATE_MONSTERS_FULL = 0x02000000;
inline constexpr u32b UPDATE_FLOW = 0x10000000;

// `redraw`: the main screen. BASIC covers the side panel, EXTRA the conditions and the status line.
inline constexpr u32b REDRAW_RACE_CLASS = 0x00000001;
inline constexpr u32b REDRAW_TITLE = 0x00000002;
inline constexpr u32b REDRAW_LEVEL = 0x00000004;
inline constexpr u32b REDRAW_EXP = 0x00000008;
inline constexpr u32b REDRAW_STATS = 0x00000010;
inline constexpr u32b REDRAW_AC = 0x00000020;
inline constexpr u32b REDRAW_HP = 0x00000040;
inline constexpr u32b REDRAW_SP = 0x00000080;
inline constexpr u32b REDRAW_GOLD = 0x00000100;
inline constexpr u32b REDRAW_DEPTH = 0x00000200;
inline constexpr u32b REDRAW_EQUIPPY = 0x00000400;
inline constexpr u32b REDRAW_HEALTH = 0x00000800;
inline constexpr u32b REDRAW_CUT = 0x00001000;
inline constexpr u32b REDRAW_STUN = 0x00002000;
inline constexpr u32b REDRAW_HUNGER = 0x00004000;
inline constexpr u32b REDRAW_BLIND = 0x00010000;
inline constexpr u32b REDRAW_CONFUSED = 0x00020000;
inline constexpr u32b REDRAW_AFRAID = 0x00040000;
inline constexpr u32b REDRAW_POISONED = 0x00080000;
inline constexpr u32b REDRAW_STATE = 0x00100000;
inline constexpr u32b REDRAW_SPEED = 0x00200000;
inline constexpr u32b REDRAW_STUDY = 0x00400000;
inline constexpr u32b REDRAW_EXTRA = 0x01000000;
inline constexpr u32b REDRAW_BASIC = 0x02000000;
inline constexpr u32b REDRAW_MAP = 0x04000000;
inline constexpr u32b REDRAW_WIPE = 0x08000000;

// `window`: the sub-windows. The same bits say in `window_flag` what each terminal shows.
inline constexpr u32b WINDOW_INVEN = 0x00000001;
inline constexpr u32b WINDOW_EQUIP = 0x00000002;
inline constexpr u32b WINDOW_SPELL = 0x00000004;
inline constexpr u32b WINDOW_PLAYER = 0x00000008;
inline constexpr u32b WINDOW_VISIBLE = 0x00000010;
inline constexpr u32b WINDOW_MESSAGE = 0x00000040;
inline constexpr u32b WINDOW_OVERHEAD = 0x00000080;
inline constexpr u32b WINDOW_MONSTER = 0x00000100;
inline constexpr u32b WINDOW_OBJECT = 0x00000200;

}  // namespace tolvern
