/*
 * Explains a map symbol and pages through the monster races that share it. The key typed gives a
 * heading from heading_for and a list from listed_races; three control keys select by kind instead
 * of symbol. If the player picks an order, the races are sorted and browse shows them one at a
 * time, with show_race drawing each and returning the key that steers the next move. The heading
 * and the question share the top row.
 */
#include "play/command/symbol_query.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "base/sort.hpp"
#include "model/colors.hpp"
#include "model/monster_race.hpp"
#include "model/options.hpp"
#include "rules/display/monster_list.hpp"
#include "rules/display/recall.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/player/requests.hpp"
#include "term/keys.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

struct SymbolMeaning {
    char symbol = ' ';
    std::string_view meaning{};
};

constexpr SymbolMeaning ident_info[] = {
    {' ', "A dark grid"},
    {'!', "A potion (or oil)"},
    {'"', "An amulet (or necklace)"},
    {'#', "A wall (or secret door)"},
    {'$', "Treasure (gold or gems)"},
    {'%', "A vein (magma or quartz)"},
    {'&', "Tree"},
    {'\'', "An open door"},
    {'(', "Soft armor"},
    {')', "A shield"},
    {'*', "A vein with treasure"},
    {'+', "A closed door"},
    {',', "Food (or mushroom patch)"},
    {'-', "A wand (or rod)"},
    {'.', "Floor"},
    {'/', "A polearm or axe"},
    {'0', "Entrance to Antiques Store"},
    {'1', "Entrance to General Store"},
    {'2', "Entrance to Armory"},
    {'3', "Entrance to Weaponsmith"},
    {'4', "Entrance to Temple"},
    {'5', "Entrance to Alchemy shop"},
    {'6', "Entrance to Magic store"},
    {'7', "Entrance to Black Market"},
    {'8', "Entrance to your home"},
    {'9', "Entrance to Book store"},
    {':', "Rubble"},
    {';', "A glyph of warding / explosive rune"},
    {'<', "An up staircase"},
    {'=', "A ring"},
    {'>', "A down staircase"},
    {'?', "A scroll"},
    {'@', "The Eternal Champion?"},
    {'A', "Angel"},
    {'B', "Bird"},
    {'C', "Canine"},
    {'D', "Ancient Dragon/Wyrm"},
    {'E', "Elemental"},
    {'F', "Dragon Fly"},
    {'G', "Ghost"},
    {'H', "Monster Hybrid/Harpy"},
    {'I', "Insect"},
    {'J', "Snake"},
    {'K', "Killer Beetle"},
    {'L', "Lich"},
    {'M', "Multi-Headed Reptile"},
    {'N', "Humanoid Hybrid/Beastman"},
    {'O', "Ogre"},
    {'P', "Giant Humanoid"},
    {'Q', "Quylthulg (Pulsing Flesh Mound)"},
    {'R', "Reptile/Amphibian"},
    {'S', "Spider/Scorpion/Tick"},
    {'T', "Troll"},
    {'U', "Major Demon"},
    {'V', "Vampire"},
    {'W', "Wight/Wraith/etc"},
    {'X', "Xorn/Xaren/etc"},
    {'Y', "Yeti/ape-like creature"},
    {'Z', "Zephyr Hound"},
    {'[', "Hard armor"},
    {'\\', "A hafted weapon or digger"},
    {']', "Misc. armor"},
    {'^', "A trap"},
    {'_', "A staff"},
    {'`', "A broken door"},
    {'a', "Ant"},
    {'b', "Bat"},
    {'c', "Centipede"},
    {'d', "Dragon"},
    {'e', "Floating Eye"},
    {'f', "Feline"},
    {'g', "Golem"},
    {'h', "Humanoid creature"},
    {'i', "Icky Thing"},
    {'j', "Jelly"},
    {'k', "Kobold"},
    {'m', "Mold"},
    {'n', "Naga"},
    {'o', "Orc"},
    {'p', "Person/Human"},
    {'q', "Quadruped"},
    {'r', "Rodent"},
    {'s', "Skeleton"},
    {'t', "Townsperson"},
    {'u', "Minor Demon"},
    {'v', "Vortex"},
    {'w', "Worm/Worm-Mass"},
    {'x', "Shapechanger"},
    {'y', "Yeek"},
    {'z', "Zombie/Mummy"},
    {'{', "A missile (arrow/bolt/shot)"},
    {'|', "An edged weapon (sword/dagger/etc)"},
    {'}', "A launcher (bow/crossbow/sling)"},
    {'~', "A tool (or miscellaneous item)"},
};

constexpr int LIST_ALL = ctrl('A');
constexpr int LIST_UNIQUES = ctrl('U');
constexpr int LIST_NON_UNIQUES = ctrl('N');

std::string heading_for(int key) {
    if (key == LIST_ALL) return "Full monster list.";
    if (key == LIST_UNIQUES) return "Unique monster list.";
    if (key == LIST_NON_UNIQUES) return "Non-unique monster list.";
    // The control keys are dealt with above, as the table has no entries for them. Typing ! gives
    // "! - A potion (or oil).", and a key without an entry gives "Unknown Symbol".
    const SymbolMeaning* entry = std::ranges::find(ident_info, key, &SymbolMeaning::symbol);
    return format("%c - %s.", key, entry != std::end(ident_info) ? entry->meaning : "Unknown Symbol");
}

bool is_listed(const monster_race& race, int key) {
    // A record without a name is left out. So is a race with no sightings, unless cheat_know is
    // set, so the list does not give away what the player has yet to meet.
    if (race.name == 0 || !(cheat_know || race.r_sights != 0)) return false;
    if (key == LIST_ALL) return true;
    if (key == LIST_UNIQUES) return is_unique(race);
    if (key == LIST_NON_UNIQUES) return !is_unique(race);
    return race.d_char == static_cast<char>(key);
}

std::vector<int> listed_races(int key) {
    std::vector<int> races;
    // Race 0 is skipped and the scan stops short of GHOST_R_IDX. The result ascends by index until
    // the caller sorts it.
    for (int r_idx = 1; r_idx < GHOST_R_IDX; ++r_idx) {
        if (is_listed(r_info[r_idx], key)) races.push_back(r_idx);
    }
    return races;
}

std::optional<RaceOrder> ask_for_order() {
    put_str("Recall details? (k/p/y/n): ", 0, 40);
    switch (inkey()) {
        case 'k': return RaceOrder::own_kills;
        case 'p': return RaceOrder::level;
        case 'y': return RaceOrder::index;
        // Other keys, n and ESC among them, mean no browsing.
        default: return std::nullopt;
    }
}

// Shows a race's header, or with `recall` all that is known of it, and reads a key.
int show_race(int r_idx, bool recall) {
    constexpr std::string_view keys = " [(r)ecall, ESC]";
    monster_race_track(r_idx);
    // Carries out pending redraws before the header is drawn, not over it afterwards.
    handle_stuff();
    roff_top(r_idx);
    Term_addstr(-1, ATTR_WHITE, keys);
    if (!recall) return inkey();

    // Lives until the function returns, which is after inkey has read the key, so the recall stays
    // up while the player reads and is then taken down.
    const SavedScreen screen;
    screen_roff(r_idx);
    Term_addstr(-1, ATTR_WHITE, keys);
    return inkey();
}

// From the last race to the first.
void browse(const std::vector<int>& races) {
    const int count = static_cast<int>(races.size());
    bool recall = false;
    for (int at = count - 1; at >= 0 && at < count;) {
        const int key = show_race(races[at], recall);
        if (key == ESCAPE) return;
        if (key == 'r') {
            // Shows the same race again in the other form; the choice then holds for the races
            // that follow.
            recall = !recall;
            continue;
        }
        // The minus key steps back towards the end of the list, where browsing began; other keys
        // go on to lower positions.
        at += key == '-' ? 1 : -1;
        // With 3 races, stepping down from position 0 gives -1, and (-1 + 3) % 3 is 2. Adding
        // count first keeps the remainder from being negative. ESC is then the one way out;
        // without expand_list, stepping off either end stops the loop.
        if (expand_list) at = (at + count) % count;
    }
}

}  // namespace

void do_cmd_query_symbol() {
    const auto key = get_com("Enter character to be identified: ");
    if (!key) return;
    const std::string heading = heading_for(*key);
    prt(heading, 0, 0);

    std::vector<int> races = listed_races(*key);
    if (races.empty()) return;
    if (const auto order = ask_for_order()) {
        // browse starts from the back, so the race sorted last is shown first.
        kes_sort(races, [&](int a, int b) { return races_in_order(a, b, *order); });
        browse(races);
    }
    // Restores the heading, since the question and any browsing have drawn over the screen since
    // it was first printed.
    prt(heading, 0, 0);
}

}  // namespace tolvern
