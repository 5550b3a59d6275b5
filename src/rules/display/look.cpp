/*
 * Works out an attribute and a symbol where no data file gives them directly. The random looks
 * draw a symbol from one of two string tables, chosen by `use_graphics`, and pair it with a random
 * colour. The player's look starts from race entry 0; with graphics and `player_symbols` both on,
 * sex, class and level, and then race change it in that order. Nothing is cached, so asking twice
 * for a random look can give two different answers.
 */
#include "rules/display/look.hpp"

#include <string_view>

#include "base/random.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/monster_race.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"

namespace tolvern {
namespace {

constexpr std::string_view image_monster_hack = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view image_object_hack = R"(?/|\"!$()_-=[]{},~)";

// The same for the graphic font.
constexpr std::string_view image_monster_hack_ibm =
    "\x06\x16\x1F\x83\x84\x85\x86\x87\x88\x89\x8A\x8D\x8E\x8F\x90\x91\x92\x95\x96\x99"
    "\x9A\x9B\x9C\x9D\x9E\x9F\xA1\xA5\xA8\xA9\xAA\xAF\xB0\xB2\xB3\xB4\xB5\xB6\xB7\xB8"
    "\xBE\xC7\xCC\xD1\xD4\xD5\xD7\xD9\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE5\xE8\xE9\xE6\xEA"
    "\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE";
constexpr std::string_view image_object_hack_ibm =
    "\x05\x0B\x0C\x0E\x0F\x10\x11\x13\x14\x15\x17\x18\x19\x1C\x1E\x80\x81\x93\x94\x97\xA4\xA6"
    "\xAB\xAD\xAE\xBA\xBB\xBC\xBD\xC0\xC1\xC2\xC3\xC4\xC8\xC9\xCA\xCB\xCD\xCE\xD3\xDA\xE7";

// The symbol is drawn in a statement of its own before the colour, which fixes the order in which
// the two draws use up random numbers.
Look random_look(std::string_view symbols) {
    const char symbol = random_element(symbols);
    return {random_visible_attr(), symbol};
}

// From these levels on, the picture of a player shows his experience.
constexpr int SEASONED_LEVEL = 20;
constexpr int VETERAN_LEVEL = 40;

constexpr char FEMALE_PICTURE = '\xF2';
constexpr char ROBED_PICTURE = '\xF8';
constexpr char KNIGHT_PICTURE = '\xFD';

// The given symbol is kept unless the class has a robed or knight picture, which then also
// replaces the female one passed in. The second colour starts at level 20 exactly: a mage is light
// red at level 19 and red at 20.
Look dressed_for_class(char symbol) {
    const auto by_level = [](byte_hack novice, byte_hack seasoned) {
        return p_ptr->lev < SEASONED_LEVEL ? novice : seasoned;
    };
    switch (p_ptr->pclass) {
        case CLASS_WARRIOR:
        case CLASS_WEAPONMASTER: return {by_level(ATTR_LIGHT_UMBER, ATTR_UMBER), symbol};
        case CLASS_MAGE:
        case CLASS_HIGH_MAGE: return {by_level(ATTR_LIGHT_RED, ATTR_RED), ROBED_PICTURE};
        case CLASS_PRIEST: return {by_level(ATTR_LIGHT_BLUE, ATTR_BLUE), ROBED_PICTURE};
        case CLASS_ROGUE: return {by_level(ATTR_SLATE, ATTR_LIGHT_DARK), symbol};
        case CLASS_RANGER:
        case CLASS_ARCHER: return {by_level(ATTR_LIGHT_GREEN, ATTR_GREEN), symbol};
        case CLASS_PALADIN: return {by_level(ATTR_LIGHT_SLATE, ATTR_WHITE), KNIGHT_PICTURE};
        case CLASS_WARRIOR_MAGE: return {by_level(ATTR_LIGHT_RED, ATTR_VIOLET), symbol};
        case CLASS_CHAOS_WARRIOR: return {random_visible_attr(), symbol};
        case CLASS_MONK:
        case CLASS_MINDCRAFTER: return {by_level(ATTR_LIGHT_UMBER, ATTR_UMBER), ROBED_PICTURE};
        default: return {ATTR_WHITE, symbol};
    }
}

// The races that are not drawn as humans.
char race_picture(char human) {
    // A race with a picture here discards whatever symbol sex and class led to; the default hands
    // it back unchanged.
    switch (p_ptr->prace) {
        case RACE_ELDREN:
        case RACE_NHADRAGH:
        case RACE_HIGH_ELF:
        case RACE_MELNIBONEAN:
        case RACE_VADHAGH: return '\xDF';
        case RACE_OAGER_UV:
        case RACE_KLACKON: return '\xE5';
        case RACE_GNOME: return '\x90';
        case RACE_DWARF:
        case RACE_MINDFLAYER: return '\xEC';
        case RACE_HALF_TROLL: return '\xB8';
        case RACE_HALF_GIANT:
        case RACE_SIDHI: return '\x91';
        case RACE_KOBOLD:
        case RACE_YEEK: return '\xCC';
        case RACE_DRACONIAN:
            // Three pictures by level: one up to 19, the next from 20 to 39, the last from 40 on.
            if (p_ptr->lev < SEASONED_LEVEL) return '\xF0';
            return p_ptr->lev < VETERAN_LEVEL ? '\x16' : '\x89';
        case RACE_GOLEM: return '\x06';
        case RACE_VAMPIRE: return '\xD9';
        case RACE_HALFLING: return '\xF1';
        case RACE_BEASTMAN: return '\x9A';
        default: return human;
    }
}

}  // namespace

// This works only while the visible colours are numbered without a gap from ATTR_WHITE to
// ATTR_LIGHT_UMBER.
byte_hack random_visible_attr() {
    return static_cast<byte_hack>(rand_between(ATTR_WHITE, ATTR_LIGHT_UMBER));
}

Look image_monster() {
    return random_look(use_graphics ? image_monster_hack_ibm : image_monster_hack);
}

Look image_object() {
    return random_look(use_graphics ? image_object_hack_ibm : image_object_hack);
}

Look image_random() {
    return percent_chance(75) ? image_monster() : image_object();
}

char shapechanger_symbol() {
    // The graphic font draws from the monster pictures alone; in text, one draw in 25 takes an
    // object symbol instead.
    if (use_graphics) return random_element(image_monster_hack_ibm);
    return random_element(one_in(25) ? image_object_hack : image_monster_hack);
}

Look player_look() {
    const monster_race& player = r_info[0];
    if (!use_graphics || !player_symbols) return {player.x_attr, player.x_char};

    const Look dressed = dressed_for_class(p_ptr->psex == SEX_FEMALE ? FEMALE_PICTURE : player.x_char);
    // Race has the last word on the symbol, while the colour stays that of the class. A female
    // dwarf mage of level 5 goes from the female picture to the robed one and ends as the dwarf
    // picture in light red.
    return {dressed.attr, race_picture(dressed.symbol)};
}

}  // namespace tolvern
