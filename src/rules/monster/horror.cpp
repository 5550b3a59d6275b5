/*
 * Turns the sight of an eldritch horror, or a misread book, into harm to the player's mind.
 * `sanity_blast` filters out the cases without effect, makes a first saving throw and passes the
 * power on to `shake_sanity`, which the book enters directly with a fixed power. Further throws
 * there choose one harm from a list of rising severity, and failing all of them leads to `go_mad`,
 * which adds a mutation.
 */
#include "rules/monster/horror.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/player_tables.hpp"
#include "rules/effect/identify.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/mind_attacks.hpp"
#include "rules/player/requests.hpp"
#include "rules/player/stats.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int BOOK_POWER = 100;

constexpr std::string_view horror_desc[] = {
    "abominable",  "abysmal",   "appalling",    "baleful",  "blasphemous", "disgusting",  "dreadful",
    "filthy",      "grisly",    "hideous",      "hellish",  "horrible",    "infernal",    "loathsome",
    "nightmarish", "repulsive", "sacrilegious", "terrible", "unclean",     "unspeakable",
};

constexpr std::string_view funny_desc[] = {
    "silly",      "hilarious", "absurd",  "insipid",          "ridiculous", "laughable",
    "ludicrous",  "far-out",   "groovy",  "postmodern",       "fantastic",  "dadaistic",
    "cubistic",   "cosmic",    "awesome", "incomprehensible", "fabulous",   "amazing",
    "incredible", "chaotic",   "wild",    "preposterous",
};

constexpr std::string_view funny_comments[] = {"Wow, cosmic, man!", "Rad!", "Groovy!", "Cool!", "Far out!"};

// Against power 40, a skill of 30 holds on rolls of 1 to 29. A skill above the power always holds.
bool withstands(int power) {
    return randint1(power) < p_ptr->skill_sav;
}

void dull_mind() {
    do_dec_stat(STAT_INT);
    do_dec_stat(STAT_WIS);
}

void smash_mind() {
    confuse_player_briefly();
    paralyze_player_briefly();
    erode_player_mind();
    make_player_hallucinate();
}

void scar_mind() {
    // Both results are stored before they are joined, because calling `dec_stat` inside the `||`
    // would spare wisdom whenever intelligence had dropped.
    const bool lost_intelligence = dec_stat(STAT_INT, 10, /*permanent=*/true);
    const bool lost_wisdom = dec_stat(STAT_WIS, 10, /*permanent=*/true);
    if (lost_intelligence || lost_wisdom) msg_print("You feel much less sane than before.");
}

void wipe_mind() {
    if (lose_all_info()) msg_print("You forget everything in your utmost terror!");
}

struct Madness {
    u32b player_type::*mutations = nullptr;
    u32b mutation = 0;
    // Null when no resistance keeps the mutation off.
    PlayerAbility warded_by = nullptr;
    std::string_view onset;
};

constexpr Madness madnesses[] = {
    {&player_type::muta3, MUTA3_MORONIC, nullptr, "You turn into an utter moron!"},
    {&player_type::muta2, MUTA2_COWARDICE, &player_type::resist_fear, "You become paranoid!"},
    {&player_type::muta2, MUTA2_HALLUCINATION, &player_type::resist_chaos,
     "You are afflicted by delusional visions!"},
    {&player_type::muta2, MUTA2_BERSERK_RAGE, nullptr, "You become subject to fits of berserk rage!"},
};

bool can_strike(const Madness& madness) {
    return !(p_ptr->*madness.mutations & madness.mutation) &&
           !(madness.warded_by && p_ptr->*madness.warded_by);
}

void go_mad() {
    // Without this test the loop below would never end for a player who already has, or is warded
    // against, every mutation in the table.
    if (std::ranges::none_of(madnesses, can_strike)) return;

    const Madness* madness = nullptr;
    do {
        madness = &random_element(madnesses);
    } while (!can_strike(*madness));

    msg_print(madness->onset);
    p_ptr->*madness->mutations |= madness->mutation;
    // The comparison relies on the moronic mutation being the first row of the table.
    if (madness == &madnesses[0] && (p_ptr->muta3 & MUTA3_EFFICIENT_BRAIN)) {
        msg_print("Your brain is no longer a living computer.");
        p_ptr->muta3 &= ~MUTA3_EFFICIENT_BRAIN;
    }
    p_ptr->update |= UPDATE_BONUSES;
    handle_stuff();
}

// The harm grows with every saving throw that fails, and stops at the first that is made.
void shake_sanity(int power) {
    // Only the harm that is reached gets dealt, not the ones before it: two failed throws followed
    // by a success give `smash_mind` alone.
    for (const auto harm : {rattle_player, dull_mind, smash_mind, scar_mind, wipe_mind}) {
        if (withstands(power)) return harm();
    }
    go_mad();
}

// At level 30 the base is 40, so a unique has power 80 and a race with `MON_F1_FRIENDS` has 20.
// Being unique is tested first and outweighs that flag.
int horror_power(const monster_race& race) {
    const int power = race.level + 10;
    if (is_unique(race)) return power * 2;
    return (race.flags1 & MON_F1_FRIENDS) ? power / 2 : power;
}

void behold(std::string_view adjective, std::string_view name) {
    msg_format("You behold the %s visage of %s!", adjective, name);
}

}  // namespace

void sanity_blast(const monster_type& monster) {
    monster_race& race = race_of(monster);
    const int power = horror_power(race);
    // While the player hallucinates this draws random numbers, even if one of the tests below then
    // ends the matter.
    const std::string name = monster_desc(monster, 0);

    if (!hack_mind || !monster.ml || !(race.flags2 & MON_F2_ELDRITCH_HORROR)) return;
    if (is_pet(monster) && !one_in(8)) return;
    if (withstands(power)) return;

    // A hallucinating player is only amused: the visit to `shake_sanity` is skipped, and one time
    // in three the hallucination grows longer.
    if (p_ptr->image > 0) {
        behold(random_element(funny_desc), name);
        if (one_in(3)) {
            msg_print(random_element(funny_comments));
            p_ptr->image += randint1(race.level);
        }
        return;
    }

    behold(random_element(horror_desc), name);
    race.r_flags2 |= MON_F2_ELDRITCH_HORROR;
    // At level 25 a vampire is spared on rolls of 1 to 49. The horror has still been noted in the
    // monster's lore by then.
    if (p_ptr->prace == RACE_VAMPIRE && randint1(100) < p_ptr->lev + 25) return;
    shake_sanity(power);
}

void sanity_blast_from_book() {
    msg_print("Your sanity is shaken by reading the Necronomicon!");
    shake_sanity(BOOK_POWER);
}

}  // namespace tolvern
