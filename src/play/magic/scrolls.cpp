// Reading scrolls.
#include <algorithm>
#include <string>

#include "base/format.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "play/magic/item_use.hpp"
#include "play/magic/items.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/effect/curses.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/enchant.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/underfoot.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/object/make.hpp"
#include "rules/object/random_artifact.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

// Both the prompt and the clamp in set_recall_depth use this bound, so the range the player reads
// is the range that is enforced.
constexpr int DEEPEST_CHOSEN_RECALL = 97;

void hum() {
    msg_print("There is a high pitched humming noise.");
    aggravate_monsters(1, false);
}

bool summon_ally() {
    return summon_specific_friendly(py, px, dun_level, SUMMON_NO_UNIQUE, true);
}

// The result follows remove_curse: false and no message when it reports nothing done.
// lift_all_curses returns nothing, so there the message is the only sign of success.
bool lift_light_curses() {
    if (!remove_curse()) return false;
    msg_print("You feel as if someone is watching over you.");
    return true;
}

void lift_all_curses() {
    if (remove_all_curse()) msg_print("You feel as if someone is closely watching over you.");
}

// The two rolls are made in separate statements because the order in which function arguments are
// evaluated is unspecified; this way the damage roll always comes first. The arguments to
// enchant_spell run to-hit, to-damage, armour, so 0 leaves armour out.
Outcome enchant_weapon_greatly() {
    const int to_dam = randint1(3);
    const int to_hit = randint1(3);
    return spent_if(enchant_spell(to_hit, to_dam, 0));
}

// Answering no to the first question still goes through the clamp and the message, with the
// present max_dlv as the depth.
Outcome set_recall_depth() {
    int depth = p_ptr->max_dlv;
    if (get_check("Change recall level? ")) {
        // The prompt names the present recall depth, but the answer offered for editing is the
        // level the character is on now.
        const auto answer =
            get_string(format("Set recall (cur. %d) to level (1-%d): ", depth, DEEPEST_CHOSEN_RECALL),
                       format("%d", dun_level), 10);
        // Leaves before max_dlv is written, so cancelling the number changes nothing and is
        // reported as abandoned, not noticed.
        if (!answer) return Outcome::abandoned;
        depth = read_decimal(*answer);
    }
    // Typed numbers are not checked earlier, so this is what keeps max_dlv in range: 0 becomes 1,
    // 120 becomes 97 and 40 stays 40.
    p_ptr->max_dlv = std::clamp(depth, 1, DEEPEST_CHOSEN_RECALL);
    msg_format("Your next recall will be to dungeon level %d.", p_ptr->max_dlv);
    return Outcome::noticed;
}

// Returns a closure that copies base and sides. The roll and the reading of p_ptr->blessed wait
// until the scroll is read, so each reading rolls anew and adds to the blessing left: blessing(10,
// 20) with 5 remaining asks for 16 to 35.
MagicEffect blessing(int base, int sides) {
    return [=] { return set_blessed(p_ptr->blessed + base + randint1(sides)); };
}

// The glow is a flag and does not stack: a second scroll read while it is set returns false
// without a message. This is p_ptr->confusing, not the p_ptr->confused that stops reading.
bool make_hands_glow() {
    if (p_ptr->confusing) return false;
    msg_print("Your hands begin to glow.");
    p_ptr->confusing = true;
    return true;
}

void lay_glyphs() {
    warding_glyph();
    glyph_creation();
}

// One roll of 20 is shared by the tests: 1 and 2 pick a file each, 3 to 5 give death.txt, and 6 to
// 20 give rumors.txt. Rolling again for each test would change these odds.
std::string_view rumor_file() {
    const int roll = randint1(20);
    if (roll == 1) return "chainswd.txt";
    if (roll == 2) return "error.txt";
    return roll <= 5 ? "death.txt" : "rumors.txt";
}

void tell_rumor() {
    msg_print("There is message on the scroll. It says:");
    msg_flush();
    // An empty line from the file is skipped, but the closing message about the scroll still
    // follows.
    if (const std::string rumor = get_rnd_line(rumor_file()); !rumor.empty()) msg_print(rumor);
    msg_flush();
    msg_print("The scroll disappears in a puff of smoke!");
}

// Pairs each scroll's sval with what reading it does. Calls such as teleport_by(10) and
// blessing(10, 20) run once, when the table is built, and yield the effect to store; lambdas hold
// work that must wait for the reading, such as the rolls for 3 to 5 points of greater armour
// enchantment or 2 to 3 acquired items. Where an effect hands its result to spent_if, that result
// decides the outcome.
const KindEffect scrolls[] = {
    {SVAL_SCROLL_DARKNESS, shroud_in_darkness},
    {SVAL_SCROLL_AGGRAVATE_MONSTER, hum},
    {SVAL_SCROLL_CURSE_ARMOR, curse_armor},
    {SVAL_SCROLL_CURSE_WEAPON, curse_weapon},
    {SVAL_SCROLL_SUMMON_MONSTER, [] { return summon_company(SUMMON_MONSTER, 3); }},
    {SVAL_SCROLL_SUMMON_UNDEAD, [] { return summon_company(SUMMON_UNDEAD, 3); }},
    {SVAL_SCROLL_SUMMON_FRIENDLY, summon_ally},
    {SVAL_SCROLL_TRAP_CREATION, trap_creation},
    {SVAL_SCROLL_PHASE_DOOR, teleport_by(10)},
    {SVAL_SCROLL_TELEPORT, teleport_by(100)},
    {SVAL_SCROLL_TELEPORT_LEVEL, teleport_player_level},
    {SVAL_SCROLL_WORD_OF_RECALL, obvious(word_of_recall)},
    {SVAL_SCROLL_IDENTIFY, identify_one_item},
    {SVAL_SCROLL_IDENTIFY_FULLY, [] { return spent_if(identify_fully()); }},
    {SVAL_SCROLL_REMOVE_CURSE, lift_light_curses},
    {SVAL_SCROLL_REMOVE_ALL_CURSE, lift_all_curses},
    {SVAL_SCROLL_ENCHANT_ARMOR, [] { return spent_if(enchant_spell(0, 0, 1)); }},
    {SVAL_SCROLL_ENCHANT_TO_HIT, [] { return spent_if(enchant_spell(1, 0, 0)); }},
    {SVAL_SCROLL_ENCHANT_TO_DAM, [] { return spent_if(enchant_spell(0, 1, 0)); }},
    {SVAL_SCROLL_RUSTPROOF, [] { return spent_if(rustproof()); }},
    {SVAL_SCROLL_GREATER_ENCHANT_ARMOR, [] { return spent_if(enchant_spell(0, 0, 2 + randint1(3))); }},
    {SVAL_SCROLL_GREATER_ENCHANT_WEAPON, enchant_weapon_greatly},
    {SVAL_SCROLL_RECHARGING, [] { return spent_if(recharge(75)); }},
    {SVAL_SCROLL_LITE_AREA, light_by(2, 8, 2)},
    {SVAL_SCROLL_MAP_AREA, map_area},
    {SVAL_SCROLL_DETECT_TREASURE, detect_all_gold},
    {SVAL_SCROLL_DETECT_OBJECTS, detect_objects_normal},
    {SVAL_SCROLL_DETECT_TRAPS, detect_traps},
    {SVAL_SCROLL_DETECT_DOORS, detect_doors_and_stairs},
    {SVAL_SCROLL_DETECT_INVISIBLE, detect_monsters_invis},
    {SVAL_SCROLL_SET_RECALL, set_recall_depth},
    {SVAL_SCROLL_SATISFY_HUNGER, satisfy_hunger},
    {SVAL_SCROLL_BLESS_SHORT, blessing(10, 20)},
    {SVAL_SCROLL_BLESS_MEDIUM, blessing(20, 40)},
    {SVAL_SCROLL_BLESS_LONG, blessing(30, 60)},
    {SVAL_SCROLL_CONFUSING, make_hands_glow},
    {SVAL_SCROLL_PROTECTION_FROM_EVIL, protect_from_evil},
    {SVAL_SCROLL_GLYPH_OF_WARDING, lay_glyphs},
    {SVAL_SCROLL_DESTROY_DOORS, destroy_doors_touch},
    {SVAL_SCROLL_DISPEL_ANIMALS, [] { return dispel_animals(100); }},
    {SVAL_SCROLL_DESTROY_AREA, devastate_surroundings},
    {SVAL_SCROLL_DISPEL_UNDEAD, [] { return dispel_undead(100); }},
    {SVAL_SCROLL_BLESS_WEAPON, [] { return spent_if(bless_weapon()); }},
    {SVAL_SCROLL_GENOCIDE, commit_genocide},
    {SVAL_SCROLL_MASS_GENOCIDE, commit_mass_genocide},
    {SVAL_SCROLL_ACQUIREMENT, [] { acquirement(py, px, 1, true); }},
    {SVAL_SCROLL_GREATER_ACQUIREMENT, [] { acquirement(py, px, 1 + randint1(2), true); }},
    {SVAL_SCROLL_FIRE_BALL, burst_of(PT_FIRE, 175, 4)},
    {SVAL_SCROLL_ICE_BALL, burst_of(PT_ICE, 200, 4)},
    {SVAL_SCROLL_CHAOS_BALL, burst_of(PT_CHAOS, 225, 4)},
    {SVAL_SCROLL_RUMOR, tell_rumor},
    {SVAL_SCROLL_ARTIFACT, [] { return spent_if(artifact_scroll()); }},
    {SVAL_SCROLL_BRAND_WEAPON, brand_at_random},
};

}  // namespace

// The tests run before the item prompt, and the first that holds gives the only message: a blind
// and confused character is told just about the blindness.
void do_cmd_read_scroll() {
    if (p_ptr->blind) return msg_print("You can't see anything.");
    if (no_lite()) return msg_print("You have no light to read by.");
    if (p_ptr->confused) return msg_print("You are too confused!");

    const auto item =
        get_item("Read which scroll? ", "You have no scrolls to read.", USE_INVEN_OR_FLOOR, TVAL_SCROLL);
    // Without a chosen item nothing is consumed; otherwise the table supplies the effect for the
    // scroll.
    if (item) consume(*item, scrolls);
}

}  // namespace tolvern
