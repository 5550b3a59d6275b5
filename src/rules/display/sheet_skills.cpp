/*
 * Prints the skills, blows and damage of the character sheet, on rows 16 to 20 in three columns.
 * Skills are worked out here or read from the player, then likert() picks a word and a colour by
 * dividing the skill by a divisor that sets the scale for that skill. The facts on the right are
 * plain text, with damage given for a whole round of blows.
 */
#include "rules/display/sheet_skills.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "model/colors.hpp"
#include "model/inventory.hpp"
#include "model/martial_arts.hpp"
#include "model/player.hpp"
#include "rules/combat/hit.hpp"
#include "rules/combat/natural_attacks.hpp"
#include "rules/player/bonuses.hpp"
#include "rules/player/weapons.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int COL_LEFT = 1;
constexpr int COL_MIDDLE = 28;
constexpr int COL_RIGHT = 55;
constexpr int LABEL_WIDTH = 14;

struct Rating {
    int least;
    std::string_view text;
    int color;
};

// Must stay in descending order of `least`, since the first match wins, and end with 0 so that
// every skill from zero up finds an entry.
constexpr Rating ratings[] = {
    {18, "Divine   %d", ATTR_VIOLET},     {14, "Champion %d", ATTR_BLUE},
    {9, "Heroic   %d", ATTR_LIGHT_BLUE},  {7, "Great    %d", ATTR_GREEN},
    {6, "Better   %d", ATTR_LIGHT_GREEN}, {5, "Good     %d", ATTR_YELLOW},
    {3, "Fair     %d", ATTR_ORANGE},      {2, "Poor     %d", ATTR_LIGHT_RED},
    {0, "Bad      %d", ATTR_RED},
};
constexpr Rating NEGATIVE_RATING{-1, "Pathetic %d", ATTR_LIGHT_DARK};

const Rating& likert(int skill, int divisor) {
    // Tested before dividing, because division rounds towards zero: -5 / 12 is 0 and would pass as
    // "Bad".
    if (skill < 0) return NEGATIVE_RATING;
    return *std::ranges::find_if(ratings,
                                 [&](const Rating& rating) { return skill / divisor >= rating.least; });
}

void put_skill(int row, int col, std::string_view label, int skill, int divisor) {
    const Rating& rating = likert(skill, divisor);
    put_str(label, row, col);
    // The divided skill only selects the rating; the number shown is the skill itself. A skill of
    // 90 with divisor 12 gives 7 and prints "Great    90".
    c_put_str(rating.color, format(rating.text, skill), row, col + LABEL_WIDTH);
}

void put_fact(int row, std::string_view label, std::string_view value) {
    put_str(label, row, COL_RIGHT);
    put_str(value, row, COL_RIGHT + LABEL_WIDTH);
}

int fighting_skill() {
    return p_ptr->skill_thn + (p_ptr->to_h + inventory[INVEN_WIELD].to_h) * BONUS_TO_SKILL;
}

int shooting_skill() {
    return p_ptr->skill_thb + (shooting_to_hit() + inventory[INVEN_BOW].to_h) * BONUS_TO_SKILL;
}

std::string blows_per_round() {
    const int natural = natural_attack_count();
    return natural == 0 ? format("%d", p_ptr->num_blow) : format("%d+%d", p_ptr->num_blow, natural);
}

const martial_arts& best_martial_blow() {
    const martial_arts* best = &ma_blows.front();
    for (const martial_arts& blow : ma_blows) {
        // The last entry within the character's level wins, so the table has to run from weak to
        // strong. The first entry serves if none qualifies.
        if (blow.min_level <= p_ptr->lev) best = &blow;
    }
    return *best;
}

std::string round_of_dice(int dice, int sides, int bonus) {
    const int blows = p_ptr->num_blow;
    if (bonus == 0) return format("%dd%d", blows * dice, sides);
    // Dice and bonus are both multiplied by the blows: three blows of 2d5+4 give 6d5+12. A
    // negative bonus brings its own minus sign.
    return format("%dd%d%s%d", blows * dice, sides, bonus < 0 ? "" : "+", blows * bonus);
}

std::string damage_per_round() {
    const object_type& weapon = inventory[INVEN_WIELD];
    // The weapon's bonus counts only once the weapon is known, so the sheet does not give it away.
    int bonus = p_ptr->dis_to_d + (is_known(weapon) ? weapon.to_d : 0);
    if (monk_empty_hands()) {
        const martial_arts& blow = best_martial_blow();
        return round_of_dice(blow.dd, blow.ds, bonus);
    }
    if (weapon.dd != 0 && weapon.ds != 0) return round_of_dice(weapon.dd, weapon.ds, bonus);

    // A bare fist does one point.
    if (weapon.k_idx == 0) ++bonus;
    // Without dice, the bonus is all the damage there is, and zero or less reads "nil!".
    return bonus > 0 ? format("%d", p_ptr->num_blow * bonus) : "nil!";
}

}  // namespace

void display_player_various() {
    put_skill(16, COL_LEFT, "Fighting    :", fighting_skill(), 12);
    put_skill(17, COL_LEFT, "Bows/Throw  :", shooting_skill(), 12);
    put_skill(18, COL_LEFT, "Saving Throw:", p_ptr->skill_sav, 6);
    put_skill(19, COL_LEFT, "Stealth     :", p_ptr->skill_stl, 1);
    put_skill(20, COL_LEFT, "Tunneling   :", p_ptr->skill_dig, 14);

    put_skill(16, COL_MIDDLE, "Perception  :", p_ptr->skill_fos, 6);
    put_skill(17, COL_MIDDLE, "Searching   :", p_ptr->skill_srh, 6);
    put_skill(18, COL_MIDDLE, "Disarming   :", p_ptr->skill_dis, 8);
    put_skill(19, COL_MIDDLE, "Magic Device:", p_ptr->skill_dev, 6);

    put_fact(16, "Blows/Round:", blows_per_round());
    put_fact(17, "Shots/Round:", format("%d", p_ptr->num_fire));
    put_fact(18, monk_empty_hands() ? "Max.dmg/Rnd:" : "Wpn.dmg/Rnd:", damage_per_round());
    // Each point of infravision is ten feet.
    put_fact(19, "Infravision:", format("%d'", p_ptr->see_infra * 10));
}

}  // namespace tolvern
