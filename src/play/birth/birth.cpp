/*
 * Makes a new character by wiping the old state, asking the player's choices and rolling until a
 * roll is accepted. `player_birth` repeats `player_wipe` and `player_birth_aux` until a try ends
 * without a `StartOver`, which can be thrown from deep inside the dialogue. Each roll is written
 * straight into `*p_ptr` and `history`, and a `birther` keeps a copy of the one before. Kit and
 * stores come after the loop, so an abandoned try leaves none behind.
 */
#include "play/birth/birth.hpp"

#include <algorithm>
#include <optional>

#include "base/random.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/magic.hpp"
#include "model/monster_race.hpp"
#include "model/mutations.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "model/store.hpp"
#include "play/birth/background.hpp"
#include "play/birth/outfit.hpp"
#include "play/birth/questions.hpp"
#include "play/birth/stat_methods.hpp"
#include "play/menu/name_prompt.hpp"
#include "rules/display/character_sheet.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "rules/object/store_upkeep.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/physique.hpp"
#include "rules/player/psyche.hpp"
#include "term/keys.hpp"
#include "term/message_log.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int QUICK_START_LEVEL = 5;
constexpr int QUICK_START_GOLD_FACTOR = 10;
constexpr int MAX_OF_A_RACE = 100;

// Rolling a character

void set_first_level() {
    // Current and highest level are set together, as are current and highest experience, so the
    // newborn does not count as drained.
    p_ptr->lev = p_ptr->max_plv = 1;
    p_ptr->exp = p_ptr->max_exp = 0;
    p_ptr->expfact = rp_ptr->r_exp + cp_ptr->c_exp;
    p_ptr->hitdie = rp_ptr->r_mhp + cp_ptr->c_mhp;
    p_ptr->mhp = player_hp[0] = p_ptr->hitdie;
}

void get_extra() {
    roll_hit_points();
    if (!quick_start) return;
    p_ptr->lev = p_ptr->max_plv = QUICK_START_LEVEL;
    // The experience is raised with the level, one point past what `exp_to_advance` gives for
    // level 4, so that the two agree.
    p_ptr->exp = p_ptr->max_exp = exp_to_advance(QUICK_START_LEVEL - 1) + 1;
}

void get_ahw() {
    p_ptr->age = rp_ptr->b_age + randint1(rp_ptr->m_age);
    roll_height_and_weight();
}

// The well-born start richer, and the gifted poorer.
void get_money(const StatArray& stats) {
    // With a social class of 50 and a roll of 40 this is 300 + 40 + 300 = 640, before the stats
    // are weighed.
    int gold = p_ptr->sc * 6 + randint1(100) + 300;
    for (const int value : stats) {
        if (value >= STAT_PLAIN_MAX + 50) {
            gold -= 300;
        } else if (value >= STAT_PLAIN_MAX + 20) {
            gold -= 200;
        } else if (value > STAT_PLAIN_MAX) {
            gold -= 150;
        } else {
            // Up to the plain maximum the price is linear: a stat of 8 changes nothing, 15 costs
            // 70 and 5 brings 30.
            gold += 80 - 10 * value;
        }
    }
    // The floor keeps the gifted from starting with a debt: at social class 20 nobody has less
    // than 119. The quick start factor comes after the floor, so it multiplies that minimum too.
    p_ptr->au = std::max(gold, p_ptr->sc + 99) * (quick_start ? QUICK_START_GOLD_FACTOR : 1);
}

StatArray make_stats(StatMethod method, AutoRoller& roller) {
    if (method == StatMethod::points) return point_mod_player();
    return method == StatMethod::auto_roller ? roller.roll() : get_stats();
}

// Each call overwrites the previous roll completely enough to be repeated. The order counts:
// `get_history` settles the social class that `get_money` reads, and `get_extra` raises the level
// that `set_first_level` has reset.
void roll_character(StatMethod method, AutoRoller& roller) {
    set_first_level();  // the point-buying screen shows a whole sheet
    const StatArray stats = make_stats(method, roller);
    flush();
    get_extra();
    get_ahw();
    get_history();
    get_money(stats);
    // Takes back exactly the factor that `get_money` applied, so bought stats earn no quick start
    // riches. The division leaves no remainder.
    if (method == StatMethod::points && quick_start) p_ptr->au /= QUICK_START_GOLD_FACTOR;

    // The outfit later uses the distance from `TVAL_HAFTED` as an index into its weapon table, so
    // the choice must stay within this range.
    if (p_ptr->pclass == CLASS_WEAPONMASTER) p_ptr->wm_choice = rand_between(TVAL_HAFTED, TVAL_SWORD);
    // A patron is drawn whatever the class, though only a Chaos-Warrior gets a gift from him.
    p_ptr->chaos_patron = p_ptr->prace == RACE_MELNIBONEAN ? PATRON_ARIOCH : Rand_div(MAX_PATRON);
}

// The part of a roll that the player can go back to. The hit points are always those of the latest.
struct birther {
    s16b age = 0;
    s16b wt = 0;
    s16b ht = 0;
    s16b sc = 0;
    s32b au = 0;
    StatArray stat{};
    std::array<std::string, HISTORY_LINES> history{};
    byte_hack weapon = 0;
    s16b patron = 0;
};

// The values are matched to the fields of `birther` by position. Several neighbours share a type,
// so a changed order would compile and mix up, say, weight and height.
birther save_prev_data() {
    const player_type& p = *p_ptr;
    return {p.age, p.wt, p.ht, p.sc, p.au, p.stat_max, history, p.wm_choice, p.chaos_patron};
}

// Swaps the roll that is shown with `prev`.
void load_prev_data(birther& prev) {
    // The argument is evaluated before `prev` is replaced, so the sheet on show is copied before
    // the lines below overwrite it. Pressing 'p' twice therefore brings back the first of the two.
    const birther roll = std::exchange(prev, save_prev_data());
    p_ptr->age = roll.age;
    p_ptr->wt = roll.wt;
    p_ptr->ht = roll.ht;
    p_ptr->sc = roll.sc;
    p_ptr->au = roll.au;
    // Only the maximum was saved; setting both from it gives the restored character undrained
    // stats.
    p_ptr->stat_max = p_ptr->stat_cur = roll.stat;
    history = roll.history;
    p_ptr->wm_choice = roll.weapon;
    p_ptr->chaos_patron = roll.patron;
}

// Shows the roll until the player takes it (true) or wants another.
bool review_roll(std::optional<birther>& prev) {
    bool background = false;
    while (true) {
        show_newborn(background ? SHEET_BACKGROUND : SHEET_SKILLS);
        put_str(format("['r' to reroll%s%s, or ESC to accept]", prev ? ", 'p' for prev" : "",
                       background ? ", 'h' for Misc." : ", 'h' for History"),
                23, 2);
        const int key = inkey();
        if (key == ESCAPE) return true;
        if (key == ' ' || key == 'r') return false;
        // Without an earlier roll 'p' is not offered, and the key falls through to
        // `obey_birth_key`.
        if (key == 'p' && prev) {
            load_prev_data(*prev);
        } else if (key == 'h' || key == 'H') {
            background = !background;
        } else {
            obey_birth_key(key);
        }
    }
}

void name_and_confirm() {
    clear_from(23);
    get_name();
    prt("['Q' to suicide, 'S' to start over, or ESC to continue]", 23, 10);
    // Other keys, ESC among them, simply go on; the name has already been entered by then.
    if (const int key = inkey(); key == 'Q' || key == 'S') obey_birth_key(key);
}

// The two rare gifts each hang on a single value of their own roll, and the second roll is made
// only when the first misses. The usual outcome grants two mutations at once.
void receive_gift_of_pyaray() {
    if (Rand_div(1000) == 6) {
        add_mutation(MUTA3_TELEPATHIC);
    } else if (Rand_div(100) == 6) {
        add_mutation(MUTA4_TENTACLES);
    } else {
        add_mutation(MUTA2_ANTENNAE);
        add_mutation(MUTA2_EXPANDING_MIND);
    }
}

void receive_patron_gift() {
    switch (p_ptr->chaos_patron) {
        case PATRON_SLORTAR: return add_mutation(MUTA3_ACHING_JOINTS);
        case PATRON_MABELRODE: return add_mutation(one_in(2) ? MUTA3_FEATURELESS_FACE : MUTA3_ILLUSION);
        case PATRON_PYARAY: return receive_gift_of_pyaray();
        case PATRON_BALAAN:
            // The two flags belong to different sets, and naming `Mutation` gives the conditional
            // one type for both.
            return add_mutation(Rand_div(10) == 6 ? Mutation{MUTA1_DETECT_CURSES} : MUTA3_EXTRA_EYES);
        case PATRON_ARIOCH: return add_mutation(MUTA4_ALBINO);
        case PATRON_EEQUOR: return add_mutation(MUTA2_SHROUDED_IN_EVIL);
        case PATRON_BALO: gain_random_mutation(0); return;
        case PATRON_KHORNE: return add_mutation(MUTA2_BERSERK_RAGE);
        case PATRON_NURGLE: return add_mutation(MUTA2_CHAOTIC_HEALTH);
        case PATRON_TZEENTCH: return add_mutation(MUTA3_EFFICIENT_BRAIN);
        case PATRON_KHAINE: return add_mutation(MUTA2_RAW_CHAOS);
        default: return;
    }
}

// False when the player starts over.
bool player_birth_aux() {
    try {
        choose_identity();
        choose_modes();
        const StatMethod method = choose_stat_method();
        // Made outside the loop, so the minimums are asked once and hold for every reroll.
        AutoRoller roller;
        if (method == StatMethod::auto_roller) roller.ask_minimums();
        choose_challenge();

        // `prev` is empty during the first review. After a refusal the sheet on show is saved
        // before the next roll overwrites it, even if it was itself fetched back with 'p'.
        for (std::optional<birther> prev;; prev = save_prev_data()) {
            roll_character(method, roller);
            if (review_roll(prev)) break;
        }
        name_and_confirm();
    } catch (const StartOver&) {
        // The half-made character stays in `*p_ptr`; the caller wipes it before trying again.
        return false;
    }
    // Given only after the roll is accepted, so that rerolling cannot pile up mutations.
    if (p_ptr->pclass == CLASS_CHAOS_WARRIOR) receive_patron_gift();
    msg_flush();
    return true;
}

// Forgetting the last character

// The monster lore stays: it is the player's, not the character's.
void wipe_world() {
    wipe_o_list();
    wipe_m_list();
    for (artifact_type& artifact : a_info) artifact.cur_num = 0;
    initialise_quests();
    for (object_kind& kind : k_info) kind.aware = kind.tried = false;
    for (monster_race& race : r_info) {
        race.cur_num = 0;
        race.max_num = is_unique(race) ? 1 : MAX_OF_A_RACE;
        race.r_pkills = 0;
    }
    // Must follow the loop, which would otherwise give this race a limit of 1 or 100 again.
    r_info[GHOST_R_IDX].max_num = 0;
}

}  // namespace

void player_wipe() {
    *p_ptr = {};
    p_ptr->food = FOOD_FULL - 1;
    history = {};
    inventory = {};
    total_weight = inven_cnt = equip_cnt = 0;
    spell_learned1 = spell_learned2 = spell_worked1 = spell_worked2 = spell_forgotten1 = spell_forgotten2 = 0;
    spell_order = empty_spell_order;
    wizard = cheat_peek = cheat_hear = cheat_room = cheat_xtra = cheat_know = cheat_live = false;
    total_winner = panic_save = noscore = 0;
    // Objects, monsters and quests are reset on every try, not just the character.
    wipe_world();
}

void player_birth() {
    do {
        player_wipe();
    } while (!player_birth_aux());

    // Sets the new life apart in a log inherited from the last.
    for (const char* line : {" ", "  ", "====================", "  ", " "}) message_add(line);

    // The outfit depends on the accepted race, class, realms and weapon choice. It also marks its
    // objects as known, which an earlier place, before the wipe, would undo.
    player_outfit();
    player_psyche(true);
    for (int which = 0; which < MAX_STORES; which++) {
        // Each store is initialised before it is stocked.
        store_init(which);
        store_restock(which);
    }
}

}  // namespace tolvern
