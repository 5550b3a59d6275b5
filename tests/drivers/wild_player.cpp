/*
 * Turns the state of the game and the text on the screen into the next keys to type. next_keys
 * looks first for the command prompt, then for a store, and otherwise answers the question in the
 * cursor's row, with the questions of birth kept apart. At the command prompt one percentage roll
 * shares the work among walking, items, casting, debug commands and noise. The random choices draw
 * from one generator, so adding, removing or reordering a draw changes the keys that an old seed
 * replays.
 */
#include "drivers/wild_player.hpp"

#include <algorithm>
#include <utility>

#include "base/format.hpp"
#include "base/text.hpp"
#include "drivers/sitting.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "rules/player/mutations.hpp"
#include "term/keys.hpp"

namespace tolvern {
namespace {

// The backslash takes the command past the key maps, which the player may have ruined.
std::string plain(std::string_view keys) {
    return "\\" + std::string{keys};
}

// The count goes in front of the backslash, so debug("x", 9999) types 09999, a backslash, Ctrl-A
// and x. A count of 0 types no count, which callers passing below(...) rely on.
std::string debug(std::string_view keys, int count = 0) {
    return (count > 0 ? format("0%d", count) : "") + plain("\1") + std::string{keys};
}

char command_for(int tval) {
    switch (tval) {
        case TVAL_FOOD: return 'E';
        case TVAL_POTION: return 'q';
        case TVAL_SCROLL: return 'r';
        case TVAL_STAFF: return 'u';
        case TVAL_WAND: return 'a';
        case TVAL_ROD: return 'z';
        case TVAL_FLASK: return 'v';
        default: break;
    }
    // A book is studied while there are spells to learn and cast from otherwise. Whatever has no
    // command of its own and is not ammunition is tried on with w.
    if (is_book(tval)) return p_ptr->new_spells > 0 ? 'G' : 'm';
    return is_ammo(tval) ? 'f' : 'w';
}

// Of the class menu of the command that creates objects.
constexpr std::string_view OBJECT_CLASS_KEYS = "abcdefghijklmnopqrstABCDEFGHIJKLMNOPQ";
// Repeated letters are weights: A and B are each drawn twice in eight, the others once.
constexpr std::string_view CONSUMABLE_CLASS_KEYS = "AABBCDEP";
constexpr std::string_view KIND_KEYS = "abcdefghijklmnopqrstABCDEFGHIJKLMNOPQRST0123456789:;<=>?@";

}  // namespace

// Sixteen generator seeds are set aside for each seed, so sittings below 16 never share one: seed
// 3, sitting 1 gives 49.
WildPlayer::WildPlayer(MemoryTerminal& terminal, int seed, int sitting)
    : terminal_{terminal}, seed_{seed}, generator_(seed * 16 + sitting) {}

// Gives 0 to n - 1. n must be above zero, since the remainder by zero is undefined.
int WildPlayer::below(int n) {
    return static_cast<int>(generator_() % n);
}

// Never a slash, with which a file name could leave the library.
char WildPlayer::noise() {
    // Nine keys in ten are printable, 32 to 126. The rest run from 1 to 255, so control and high
    // bytes turn up but a zero does not.
    const char key = static_cast<char>(chance(90) ? ' ' + below(95) : 1 + below(255));
    return key == '/' ? ',' : key;
}

std::string WildPlayer::next_keys() {
    if (at_command_prompt()) return command();
    if (at_store_prompt()) return store_command();
    const std::string line = terminal_.row(Term_locate().cy);
    return character_generated ? answer(line) : birth_answer(line);
}

std::string WildPlayer::birth_answer(std::string_view line) {
    // The first match wins. Race and class come from the seed and not from the generator, so
    // consecutive seeds walk through them in turn.
    if (contains(line, "a race")) return {index_to_letter(seed_ % MAX_RACES)};
    if (contains(line, "a class")) return {index_to_letter(seed_ % MAX_CLASS)};
    if (contains(line, "Choose")) return {letter(7)};
    if (contains(line, "astral")) return chance(10) ? "y" : "n";
    if (contains(line, "Max of")) return format("%d\r", below(14));
    if (contains(line, "quest?")) return format("%d\r", below(80));
    if (contains(line, "points left")) return {any_of("siwdchIWDCH\x1B")};
    return {any_of("ynaprh\r\x1B")};
}

std::string WildPlayer::answer(std::string_view line) {
    // These prompts come before the rolls for noise and escape, so a stray key cannot change their
    // odds.
    if (contains(line, "Die? ")) return chance(97) ? "n" : "y";
    if (contains(line, "want to quit")) return chance(5) ? "y" : "n";
    if (contains(line, "Roll for")) return "\x1B";  // a hundred thousand rolls tell nothing new
    if (chance(12)) return {noise()};
    if (chance(12)) return "\x1B";

    if (contains(line, "[y/n]")) return chance(80) ? "y" : "n";
    if (contains(line, "Direction")) return chance(75) ? std::string{direction()} : chance(70) ? "*t" : "5";
    if (contains(line, "Quantity") || contains(line, "offer") || contains(line, "ask"))
        return format("%d\r", below(chance(50) ? 5 : 2000));
    // At least the letters a to l are tried, so with three things carried, d to l ask for slots
    // past the end of the pack.
    if (contains(line, "Inven") || contains(line, "Equip"))
        return {chance(10) ? '-' : letter(std::max<int>(inven_cnt, 12))};
    if (contains(line, "exit")) return {letter(chance(50) ? 8 : 16)};
    return {any_of("abcdefghtpoy123456789 *+-\r\r\x1B\x1B")};
}

std::string WildPlayer::store_command() {
    if (chance(8)) return "\x1B";
    if (chance(10)) return {noise()};
    return plain(std::string{any_of("pppsss lwtkI{}")});
}

std::string WildPlayer::create_item() {
    if (chance(15)) return debug("C", below(MAX_A_IDX - 80));
    if (chance(15)) return debug(chance(50) ? "g" : "v", 1 + below(6));
    if (p_ptr->realm1 != REALM_NONE && chance(20)) {
        const int realm = p_ptr->realm2 != REALM_NONE && chance(50) ? p_ptr->realm2 : p_ptr->realm1;
        // The class letter counts on from E by the realm's number, so number 1 gives F.
        return debug(format("c%c%c", 'E' + realm, letter(4)));
    }
    const char object_class = any_of(chance(60) ? CONSUMABLE_CLASS_KEYS : OBJECT_CLASS_KEYS);
    // Half the time only a to l are drawn, which makes the early kinds of a class come up more
    // often.
    const char kind = any_of(KIND_KEYS.substr(0, chance(50) ? 12 : KIND_KEYS.size()));
    return debug({std::string{'c', object_class, kind}});
}

std::string WildPlayer::debug_command() {
    // The thresholds add up: 40 in 100 create an item, the next 15 use n or N, and the last 30
    // draw from the string at the end.
    const int roll = below(100);
    if (roll < 40) return create_item();
    if (roll < 55) return debug(chance(70) ? "n" : "N", below(MAX_R_IDX));
    if (roll < 61) return debug(chance(65) ? "M" : "L", below(MUTATION_NUMBER_MAX + 1));
    if (roll < 64) return debug(format("j%d\r", chance(20) ? 0 : below(DUN_LEVEL_MAX + 1)));
    if (roll < 66) return debug("r", below(40));
    if (roll < 70) return debug("x");
    return debug(std::string{any_of("aaaaaaH_bdfhiklmoopsstwz")});
}

std::string WildPlayer::use_carried_item() {
    // An empty pack must be caught here, because below(0) would divide by zero.
    if (inven_cnt == 0) return plain("A");
    const int slot = below(inven_cnt);
    // Above 18 items half of the uses become k, d or v, which get rid of things and keep the pack
    // from staying full.
    const char command = chance(inven_cnt > 18 ? 50 : 8) ? any_of("kdv") : command_for(inventory[slot].tval);
    return plain(std::string{command, index_to_letter(slot)});
}

// A step toward the nearest monster or, in the town, toward a store.
std::string WildPlayer::approach() {
    // The player's own grid stands for no goal yet, so the first grid considered is taken and
    // later ones only if nearer.
    Grid goal = player_grid();
    const auto consider = [&](Grid grid) {
        if (goal == player_grid() || distance(grid, player_grid()) < distance(goal, player_grid()))
            goal = grid;
    };
    if (dun_level == 0) {
        for (const Grid grid : interior_grids()) {
            // The store sought changes every 700 game turns and comes round after ten: at turn
            // 1500 it is the first entrance plus 2.
            if (cave_at(grid).feat == TERRAIN_STORE_ENTRANCE_FIRST + turn / 700 % 10) consider(grid);
        }
    } else {
        for (const monster_type& monster : live_monsters()) consider({monster.fy, monster.fx});
    }
    const Grid step = step_toward(player_grid(), goal) - player_grid();
    // The step becomes a keypad digit, with y growing downward: right is 5 + 1 = 6, down is 5 - 3
    // = 2, up and right is 5 + 1 + 3 = 9.
    return plain(format("%c%d", chance(85) ? ';' : '+', 5 + step.x - 3 * step.y));
}

std::string WildPlayer::command() {
    // Wizard mode lets the character rise again; good stats and some levels let him get about.
    if (noscore == 0) return plain("\x17y");
    // The exchange sets the flag even when the roll fails, so a player gets this one chance and
    // about one in five goes without.
    if (!std::exchange(equipped_, true) && chance(80)) {
        return debug("e118\r118\r118\r118\r118\r118\r500000\r\r") + debug("x", 9999);
    }
    if (!wizard && chance(20)) return plain("\x17");
    if (p_ptr->chp < p_ptr->mhp / 2 && chance(70)) return debug("a");
    if (dun_level == 0 && chance(2)) return debug(format("j%d\r", 1 + below(DUN_LEVEL_MAX)));
    if (cave[py][px].o_idx != 0 && chance(40)) return plain(chance(80) ? "g" : ",");

    const int roll = below(100);
    if (roll < 22) return approach();
    if (roll < 28) return plain(std::string{any_of(";;-."), direction()});
    if (roll < 32) return plain(std::string{any_of("+ocjBDT"), direction()});
    if (roll < 50) return use_carried_item();
    if (roll < 62) return plain(std::string{any_of("mmmmUUUAAGn")});
    if (roll < 85) return debug_command();
    if (roll < 87) return plain(format("R%d\r", 1 + below(30)));
    if (roll < 97) return plain(std::string{any_of("sS<><>_ietdkI{}Ffvbpl*LMC~?V:=/\t\6\17\20\21\22\23\24")});
    // The spoilers are slow, and leaving is for the driver to decide.
    const char key = noise();
    // Noise is sent without the backslash, so the key maps are exercised too.
    return key == '$' || key == ctrl('X') ? plain("s") : std::string{key};
}

}  // namespace tolvern
