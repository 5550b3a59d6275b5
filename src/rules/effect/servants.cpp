/*
 * Summons an elemental, a demon or an undead creature beside the player, either as a servant or as
 * an enemy. The three public functions differ only in the creature types and the words they hand
 * to conjure, which makes the roll, does the summoning and prints the messages.
 */
#include "rules/effect/servants.hpp"

#include <string_view>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "rules/monster/summoning.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int GREATER_UNDEAD_LEVEL = 48;

struct Answer {
    SummonType type = SUMMON_MONSTER;
    std::string_view greeting;
};

// Whether the creature rebels is settled before the summoning, since it decides both the function
// and the type used.
void conjure(std::string_view arrival, Answer obedient, Answer hostile, GroupRule brings_group) {
    // The product comes first and the division rounds down: level 31 gives 93 / 2 = 46.
    const int level = p_ptr->lev * 3 / 2;
    const bool rebels = one_in(3);
    const bool came = rebels ? summon_specific(py, px, level, hostile.type)
                             : summon_specific_friendly(py, px, level, obedient.type, brings_group());
    if (!came) return;
    msg_print(arrival);
    msg_print(rebels ? hostile.greeting : obedient.greeting);
}

}  // namespace

void conjure_elemental(GroupRule brings_group) {
    conjure("An elemental materializes...", {SUMMON_ELEMENTAL, "It seems obedient to you."},
            {SUMMON_ELEMENTAL, "You fail to control it!"}, brings_group);
}

void conjure_demon(GroupRule brings_group) {
    conjure("The area fills with a stench of sulphur and brimstone.",
            {SUMMON_DEMON, "'What is thy bidding... Master?'"},
            {SUMMON_DEMON, "'NON SERVIAM! Wretch! I shall feast on thy mortal soul!'"}, brings_group);
}

void conjure_undead(GroupRule brings_group) {
    // From this level on, the obedient and the hostile creature are drawn from different types.
    const bool greater = p_ptr->lev >= GREATER_UNDEAD_LEVEL;
    conjure("Cold winds begin to blow around you, carrying with them the stench of decay...",
            {greater ? SUMMON_HI_UNDEAD_NO_UNIQUE : SUMMON_UNDEAD,
             "Ancient, long-dead forms arise from the ground to serve you!"},
            {greater ? SUMMON_HI_UNDEAD : SUMMON_UNDEAD,
             "'The dead arise... to punish you for disturbing them!'"},
            brings_group);
}

}  // namespace tolvern
