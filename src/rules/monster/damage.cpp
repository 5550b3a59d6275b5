/*
 * Takes hit points from monsters and gives them back, and follows a wound through to fear or
 * death. The player's hits and other monsters' hits enter separately, but both go through `wound`,
 * then `react_to_pain` if the victim lives. Zero hit points is still alive; below zero is dying. A
 * kill runs `monster_death` before the slot is freed, with any experience granted around it by
 * `die_for_reward`. Once `died` is returned, the slot may be empty or hold another monster.
 */
#include "rules/monster/damage.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/player_tables.hpp"
#include "model/viewport.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/monster/death.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/lore.hpp"
#include "rules/monster/pool.hpp"
#include "rules/player/experience.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

// One whole experience point in the units of `exp_frac`. A remainder by this number always fits
// its 16 bits.
constexpr int EXP_FRACTIONS = 0x10000;

struct LastWords {
    std::string_view name_part;
    std::string_view words;
};

constexpr LastWords last_words[] = {
    {"Mabelrode the", "%^s says: 'Slain by mortal hand! What a terrible loss of face!'"},
    {"Queen Xiombarg", "%^s howls: 'Ah!  Dreadful assassin of all I love!'"},
    {"Arioch, Duke", "%^s whispers: 'Mortal, you have won the eternal bane of the Sword Rulers...'"},
    {"Baron Meliadus", "%^s cries: 'Curse the Runestaff!  It has brought ruin upon Granbretan!'"},
    {"Duke Nuke", "%^s grunts: 'Lucky son of a bitch...'"},
};

void wound(monster_type& monster, int dam) {
    redraw_health_of(monster);
    monster.csleep = 0;
    // Worked out in `int` and held at the lowest 16-bit value, since a huge blow could otherwise
    // wrap round to positive hit points.
    monster.hp = std::max<int>(monster.hp - dam, std::numeric_limits<s16b>::min());
}

// Pain can end a fear; a grave wound, or one that the next would make mortal, can start it.
HitResult react_to_pain(monster_type& monster, int dam) {
    HitResult result;
    if (monster.monfear && dam > 0) {
        // A fear of 8 with a roll of 5 falls to 3. Only a fall to zero counts as calmed.
        monster.monfear = std::max(monster.monfear - randint1(dam), 0);
        result.calmed = monster.monfear == 0;
    }
    // A monster still afraid is not frightened afresh. One calmed just above goes on, so a single
    // blow can set both flags, and `fear_after` then lets the new fright win.
    if (monster.monfear || (race_of(monster).flags3 & MON_F3_NO_FEAR)) return result;

    const int percentage = 100 * monster.hp / monster.maxhp;
    // True when the same damage again would bring it to zero or below.
    const bool next_is_mortal = dam >= monster.hp;
    // The first test is certain at 10 percent, even odds at 5 and fails at 0. The second applies
    // at any health.
    if ((percentage <= 10 && Rand_div(10) < percentage) || (next_is_mortal && percent_chance(80))) {
        // With the next blow mortal and more than 7 percent left, fear lasts 21 to 30. Otherwise
        // it grows as health falls: 4 percent gives 35 plus 1 to 10.
        monster.monfear = randint1(10) + (next_is_mortal && percentage > 7 ? 20 : (11 - percentage) * 5);
        result.frightened = true;
    }
    return result;
}

void say_last_words(const monster_race& race, std::string_view name) {
    if (const LastWords* own = row_named_in(last_words, race)) return msg_format(own->words, name);

    const std::string line = get_rnd_line("mondeath.txt");
    if (!line.empty()) msg_format("%^s says: %s", name, line);
}

void collect_bounty(const monster_race& race, std::string_view name) {
    msg_format("There was a price on %s's head.", name);
    const std::string crime = get_rnd_line("crime.txt");
    if (!crime.empty()) msg_format("%^s was wanted for %s", name, crime);

    // A level 10 monster brings 1500 to 3750. The lower limit matters for weak ones: level 0 with
    // a roll of 4 comes to 0 and is raised to 250.
    const int reward = std::clamp((Rand_div(10) + race.level) * 250 - 1000, 250, 32000);
    msg_format("You collect a reward of %d gold pieces.", reward);
    p_ptr->au += reward;
    p_ptr->redraw |= REDRAW_GOLD;
}

void announce_kill(const monster_type& monster, std::string_view note) {
    const monster_race& race = race_of(monster);
    const std::string name = monster_desc(monster, 0);
    if (speak_unique && (race.flags2 & MON_F2_CAN_SPEAK)) {
        say_last_words(race, name);
        // A bounty needs the speech option and a race that can speak, as it sits inside that test.
        if (one_in(10)) collect_bounty(race, name);
    }

    sound(SOUND_KILL);
    if (!note.empty()) {
        msg_format("%^s%s", name, note);
    } else if (!monster.ml) {
        msg_format("You have killed %s.", name);
    } else {
        msg_format(is_destroyed_on_death(race) ? "You have destroyed %s." : "You have slain %s.", name);
    }
}

// The whole points that a kill is worth at character level `level`. The rest adds up in `exp_frac`.
int take_kill_experience(const monster_race& race, int level) {
    const std::int64_t worth = std::int64_t{race.mexp} * race.level;
    // Kill value 300 at level 7 gives 42 points and a remainder of 6, which is 56173 fractions.
    // With 10000 already saved, that makes 66173: one more point, and 637 kept. `level` must not
    // be zero.
    const std::int64_t fractions = worth % level * EXP_FRACTIONS / level + p_ptr->exp_frac;
    // Saving the remainder here means this must be called exactly once for each kill.
    p_ptr->exp_frac = static_cast<u16b>(fractions % EXP_FRACTIONS);
    return static_cast<int>(
        std::min<std::int64_t>(worth / level + fractions / EXP_FRACTIONS, PLAYER_EXP_MAX));
}

// Grants `reward` around the monster's death. A patron's gift for a new level could sweep the corpse
// away with its treasure and its quest, so a Chaos-Warrior is paid last.
template <typename Death>
void die_for_reward(int reward, const Death& die) {
    const bool paid_last = p_ptr->pclass == CLASS_CHAOS_WARRIOR;
    if (!paid_last) gain_exp(reward);
    die();
    if (paid_last) gain_exp(reward);
}

void die_by_players_hand(MonsterRef victim) {
    const int r_idx = victim->r_idx;
    monster_race& race = r_info[r_idx];
    // Read before `monster_death`, which may leave the slot empty. The removal below checks
    // `exists` for the same reason.
    const bool was_seen = victim->ml;

    monster_death(victim.index());
    if (is_unique(race)) race.max_num = 0;
    // An ordinary monster killed unseen is not counted, but a unique always is.
    if (was_seen || is_unique(race)) {
        count_lore(race.r_pkills);
        count_lore(race.r_tkills);
        monster_race_track(r_idx);
    }
    if (victim.exists()) delete_monster_idx(victim.index());
}

int pet_kill_experience(const monster_race& victim) {
    // Divides by the highest level reached, where the player's own kill uses the current one. The
    // halving below comes after the fraction is saved, so 43 points become 21 and the odd half is
    // lost.
    const int points = take_kill_experience(victim, p_ptr->max_plv);
    return p_ptr->pclass == CLASS_BEASTMASTER ? points : points / 2;
}

void die_by_monsters_hand(MonsterRef victim, bool pet_attack, std::string_view note) {
    const monster_race& race = race_of(*victim);
    // Fetched while the monster still exists. An unseen death without a note makes only the sound.
    const std::string name = monster_desc(*victim, 0);
    sound(SOUND_KILL);
    if (!note.empty()) {
        msg_format("%^s%s", name, note);
    } else if (victim->ml) {
        msg_format(is_destroyed_on_death(race) ? "%^s is destroyed." : "%^s is killed.", name);
    }
    finish_monsters_kill(victim, /*earns_exp=*/pet_attack && is_pet(*victim));
}

}  // namespace

HitResult mon_take_hit(int m_idx, int dam, std::string_view note) {
    monster_type& monster = m_list[m_idx];

    // It is dying already, and has been caught in what its death set off.
    if (monster.hp < 0) return {.died = true};

    wound(monster, dam);
    if (wizard) {
        msg_format("You do %d (out of %d) damage.", dam, monster.hp);
    } else if (show_damage && monster.ml) {
        msg_format("(%d dam)", dam);
    }
    if (monster.hp >= 0) return react_to_pain(monster, dam);

    announce_kill(monster, note);
    // The argument is worked out before the call, while the monster's race can still be read and
    // before new experience can raise `lev`. The lambda keeps a `MonsterRef`, as the plain
    // reference may outlive its monster.
    die_for_reward(take_kill_experience(race_of(monster), p_ptr->lev),
                   [victim = MonsterRef{m_idx}] { die_by_players_hand(victim); });
    return {.died = true};
}

HitResult mon_take_hit_mon(int m_idx, bool pet_attack, int dam, std::string_view note) {
    monster_type& monster = m_list[m_idx];
    const monster_race& race = race_of(monster);

    wound(monster, dam);
    if (monster.hp < 0) {
        if (!only_player_can_kill(race)) {
            die_by_monsters_hand(MonsterRef{m_idx}, pet_attack, note);
            return {.died = true};
        }
        // Back among the living, it goes on to `react_to_pain`, where any damage of 1 or more now
        // counts as nearly mortal and will often make it flee.
        monster.hp = 1;
    }
    return react_to_pain(monster, dam);
}

void finish_monsters_kill(MonsterRef victim, bool earns_exp) {
    const auto die = [victim] {
        monster_death(victim.index());
        if (victim.exists()) delete_monster_idx(victim.index());
    };
    if (earns_exp) {
        // The share is worked out before `die` runs, because it needs the victim's race.
        die_for_reward(pet_kill_experience(race_of(*victim)), die);
    } else {
        die();
    }
}

void restore_hit_points(monster_type& monster, int amount) {
    monster.hp = std::min<int>(monster.hp + amount, monster.maxhp);
    redraw_health_of(monster);
}

void raise_counter(byte_hack& counter, int amount) {
    // The sum is limited before it goes back into the small counter, so it cannot wrap. There is
    // no lower limit, so `amount` should not be negative.
    counter = std::min(counter + amount, MONSTER_COUNTER_MAX);
}

void redraw_health_of(const monster_type& monster) {
    if (health_who == monster_index(monster)) p_ptr->redraw |= REDRAW_HEALTH;
}

}  // namespace tolvern
