// Quests: drawing them at birth, finding the one of a level, and telling the player about it.
#pragma once

#include "model/grid.hpp"
#include "model/quest.hpp"

namespace tolvern {

// Clears the table and sets the fixed quests.
void initialise_quests();

// Draws the random quests, up to `MAX_Q_IDX`. Lowers `MAX_Q_IDX` if the races offer too few levels.
void player_birth_quests();

// Whether `level` has an open quest. A unique that is already dead makes no quest, except to the
// code that is counting its death (`kill`).
bool is_quest(int level, bool kill);

// The slot, race and size of the current level's quest; each is 0 when it has none. Slot 0 is a real
// quest, so ask `is_quest` first.
int get_quest_number();
int get_quest_monster();
int get_max_monster();

// The current level's quest if it asks for this race, else null.
inline quest* quest_for_race(int r_idx) {
    if (!is_quest(dun_level, /*kill=*/true) || get_quest_monster() != r_idx) return nullptr;
    return &q_list[get_quest_number()];
}

// The first quest level from the deepest level reached on, or DUN_LEVEL_MAX.
int next_quest_level();

// No staircase or trap door may be made that leads down from the current level for a reason other than
// a quest: it is the bottom of the dungeon, or as deep as an astral character may go.
bool is_deepest_level();

// The race that owes its MON_F1_QUESTOR to `mark_quest_race`, or 0.
inline int marked_race = 0;

// Gives MON_F1_QUESTOR to the race of the current level's quest, if it has one, and takes the flag back
// from the race that got it for the previous level. Called whenever a level is made or loaded.
void mark_quest_race();

// Places one monster of the race far from the player. False when no place was found.
bool put_quest_monster(int r_idx);

// The announcement on arriving at a quest level.
void quest_discovery();

// What is left to kill on this quest level.
void print_quest_message();

}  // namespace tolvern
