/*
 * Asks for a number from 0 to QUEST_EXTRA_MAX until it gets one, and sets MAX_Q_IDX from it before
 * `player_birth_quests` runs.
 */
#include "rules/display/quest_prompt.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/quest.hpp"
#include "rules/dungeon/quests.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {

void choose_extra_quests() {
    put_str(format("Number of additional quest? (<%u) ", QUEST_EXTRA_MAX + 1), 20, 2);
    // This starts out of range so that the question is asked at least once.
    int count = -1;
    while (count < 0 || count > QUEST_EXTRA_MAX) {
        move_cursor(20, 37);
        count = read_decimal(askfor_aux("40", 2).value_or(""));
    }
    MAX_Q_IDX = QUEST_FIXED_COUNT + count;
    clear_from(15);
    player_birth_quests();
}

}  // namespace tolvern
