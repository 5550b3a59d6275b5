/*
 * Applies harm and healing to the character's hit points. The four elemental functions describe
 * the character's defences in an `Element`, and `elemental_dam` uses it to scale the damage, drain
 * stats, deal the hit and then harm belongings. `take_hit` lowers the hit points and either ends
 * the game or warns that they are low. Nexus deals no damage here, but moves or scrambles the
 * character.
 */
#include "rules/player/damage.hpp"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/monster.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/player/item_damage.hpp"
#include "rules/player/polymorph.hpp"
#include "rules/player/stats.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/random_line.hpp"
#include "term/screen_dump.hpp"

namespace tolvern {
namespace {

// The limit covers the doubt mark too: with "(?)" appended, at most 76 characters of the cause are
// kept.
constexpr std::size_t CAUSE_LENGTH_MAX = 79;

void say_last_words() {
    const std::string words = last_words ? get_rnd_line("death.txt") : "";
    if (!words.empty()) {
        msg_print(words);
        return;
    }
    msg_print("You die.");
    msg_flush();
}

// `death` is set before the prompt, and from then on `take_hit` returns at once, so a character
// dies once.
void die(std::string_view cause) {
    sound(SOUND_DEATH);
    say_last_words();

    const std::string_view doubt = p_ptr->image ? "(?)" : "";
    died_from = cause.substr(0, CAUSE_LENGTH_MAX - doubt.size());
    died_from += doubt;
    total_winner = false;
    death = true;

    if (get_check("Dump the screen? ")) do_cmd_save_screen();
}

// The bell rings as the hit points cross the threshold, while the sound and message come with each
// further hit below it.
void warn_of_low_hit_points(bool just_crossed) {
    if (alert_hitpoint && just_crossed) bell();
    sound(SOUND_WARNING);
    msg_print("*** LOW HITPOINT WARNING! ***");
    msg_flush();
}

// Judged by the healing offered, not by the points regained: 40 points offered to a character
// missing 2 still feel very good.
std::string_view healing_message(int amount) {
    if (amount < 5) return "You feel a little better.";
    if (amount < 15) return "You feel better.";
    if (amount < 35) return "You feel much better.";
    return "You feel very good.";
}

// `drained_stats` refers to a temporary array, so an `Element` built in a call must not be kept
// after that call.
struct Element {
    bool immune;
    bool resisted;
    bool opposed;  // resisted for a while
    inven_func destroys;
    std::initializer_list<int> drained_stats;
    bool corrodes = false;
};

void elemental_dam(int damage, std::string_view cause, const Element& element) {
    if (element.immune || damage <= 0) return;
    // Taken from the raw damage, before vulnerability and resistance change it. A blow of 60 keeps
    // risk 3 even if resistance cuts it to 20.
    const int item_risk = damage < 30 ? 1 : damage < 60 ? 2 : 3;

    if (has_mutation(MUTA4_VULNERABLE_ELEMENTS)) damage *= 2;
    // Both thirds round up and they stack: 60 becomes 20, then 7. Damage of 1 stays 1, so
    // resistance alone never cancels a hit.
    if (element.resisted) damage = (damage + 2) / 3;
    if (element.opposed) damage = (damage + 2) / 3;

    // Either kind of resistance protects the stats, but belongings are spared only when both are
    // present.
    if (!element.resisted && !element.opposed && one_in(16)) {
        for (const int stat : element.drained_stats) do_dec_stat(stat);
    }
    // `minus_ac` is called for corroding elements alone, and the damage is halved, rounding up,
    // when it returns true.
    if (element.corrodes && minus_ac()) damage = (damage + 1) / 2;

    take_hit(damage, cause);
    if (!element.resisted || !element.opposed) inven_damage(element.destroys, item_risk);
}

}  // namespace

void take_hit(int damage, std::string_view cause) {
    if (death) return;
    disturb(true);

    // Invulnerability leaves a third of the damage, but at least 1, as 2 / 3 would otherwise round
    // to nothing.
    if (p_ptr->invuln && damage > 0) damage = std::max(damage / 3, 1);
    const int before = p_ptr->chp;
    // Held at the lowest 16-bit value, so that a huge blow cannot wrap round to positive hit
    // points.
    p_ptr->chp = std::max<int>(before - damage, std::numeric_limits<s16b>::min());
    p_ptr->redraw |= REDRAW_HP;
    p_ptr->window |= WINDOW_PLAYER;

    const int warning = warning_level(p_ptr->mhp);
    // Exactly 0 hit points is still alive.
    if (p_ptr->chp < 0) {
        die(cause);
    } else if (p_ptr->chp < warning) {
        warn_of_low_hit_points(before > warning);
    }
}

bool hp_player(int amount) {
    if (p_ptr->chp >= p_ptr->mhp) return false;
    p_ptr->chp = std::min<int>(p_ptr->chp + amount, p_ptr->mhp);
    if (p_ptr->chp == p_ptr->mhp) p_ptr->chp_frac = 0;
    p_ptr->redraw |= REDRAW_HP;
    p_ptr->window |= WINDOW_PLAYER;
    msg_print(healing_message(amount));
    return true;
}

// `hitpoint_warn` is in tenths of the maximum: 3 with a maximum of 85 gives 25.
int warning_level(int maximum) {
    return maximum * hitpoint_warn / 10;
}

void acid_dam(int damage, std::string_view cause) {
    elemental_dam(damage, cause,
                  {.immune = p_ptr->immune_acid,
                   .resisted = p_ptr->resist_acid,
                   .opposed = p_ptr->oppose_acid != 0,
                   .destroys = set_acid_destroy,
                   .drained_stats = {STAT_CHR},
                   .corrodes = true});
}

void elec_dam(int damage, std::string_view cause) {
    elemental_dam(damage, cause,
                  {.immune = p_ptr->immune_elec,
                   .resisted = p_ptr->resist_elec,
                   .opposed = p_ptr->oppose_elec != 0,
                   .destroys = set_elec_destroy,
                   .drained_stats = {STAT_DEX}});
}

// The one roll in `elemental_dam` drains both strength and charisma.
void fire_dam(int damage, std::string_view cause) {
    elemental_dam(damage, cause,
                  {.immune = p_ptr->immune_fire,
                   .resisted = p_ptr->resist_fire,
                   .opposed = p_ptr->oppose_fire != 0,
                   .destroys = set_fire_destroy,
                   .drained_stats = {STAT_STR, STAT_CHR}});
}

void cold_dam(int damage, std::string_view cause) {
    elemental_dam(damage, cause,
                  {.immune = p_ptr->immune_cold,
                   .resisted = p_ptr->resist_cold,
                   .opposed = p_ptr->oppose_cold != 0,
                   .destroys = set_cold_destroy,
                   .drained_stats = {STAT_DEX}});
}

// The save succeeds on `skill_sav` rolls out of 200, so a skill of 50 resists a quarter of the
// time.
void apply_nexus(const monster_type& attacker) {
    if (Rand_div(200) < p_ptr->skill_sav) {
        msg_print("You resist the effects!");
        return;
    }
    // Of ten rolls, three teleport far, three teleport a short way, two bring the character to the
    // attacker, one changes the level and one scrambles.
    const int roll = randint1(10);
    if (roll <= 3) {
        teleport_player(200);
    } else if (roll <= 6) {
        teleport_player(10);
    } else if (roll <= 8) {
        teleport_player_to(attacker.fy, attacker.fx);
    } else if (roll == 9) {
        teleport_player_level();
    } else {
        msg_print("Your body starts to scramble...");
        mutate_player();
    }
}

}  // namespace tolvern
