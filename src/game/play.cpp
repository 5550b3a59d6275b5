/*
 * Runs a game from loading or birth to its end. play_game prepares the character and the screen,
 * then alternates between dungeon, which plays one level, and change_level, which builds the next
 * or reports that the game is over. Each turn gives the player, the monsters and the world their
 * shares in that order. The parts steer one another through globals such as alive, death and
 * new_level_flag, and queue much of their display work in flag words that are served at set
 * points.
 */
#include "game/play.hpp"

#include <algorithm>
#include <ctime>
#include <string_view>

#include "base/format.hpp"
#include "base/quit.hpp"
#include "base/random.hpp"
#include "base/scoped.hpp"
#include "data/preferences.hpp"
#include "game/dispatch.hpp"
#include "game/player_turn.hpp"
#include "game/signals.hpp"
#include "game/world.hpp"
#include "model/calendar.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/target.hpp"
#include "model/viewport.hpp"
#include "play/birth/birth.hpp"
#include "play/ending/ending.hpp"
#include "play/generate/generate.hpp"
#include "play/menu/information.hpp"
#include "rules/display/map.hpp"
#include "rules/display/viewport.hpp"
#include "rules/display/visuals.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/dungeon/view.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/turn.hpp"
#include "rules/object/flavor.hpp"
#include "rules/object/pool.hpp"
#include "rules/player/requests.hpp"
#include "rules/player/timed.hpp"
#include "save/player_name.hpp"
#include "save/savefile.hpp"
#include "term/command.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int SEED_RANGE = 0x10000000;
constexpr int QUICK_START_DEPTH = 5;

// As for the monster pool: thinned by the first when fewer slots than the second are free, and packed
// when it has more holes than the second.
constexpr int O_LIST_COMPACT_SIZE = 64;
constexpr int O_LIST_COMPACT_SLACK = 32;

constexpr u32b CHARACTER_WINDOWS =
    WINDOW_INVEN | WINDOW_EQUIP | WINDOW_SPELL | WINDOW_PLAYER | WINDOW_VISIBLE | WINDOW_MONSTER;
constexpr u32b CHARACTER_UPDATES = UPDATE_BONUSES | UPDATE_HITPOINTS | UPDATE_MANA | UPDATE_SPELLS;

// Starting a game

s16b starting_depth() {
    return p_ptr->astral ? ASTRAL_START_LEVEL : 0;
}

void create_character() {
    // With this false, play_game generates a level once the character is ready.
    character_dungeon = false;
    dun_level = 0;
    seed_flavor = static_cast<u32b>(Rand_div(SEED_RANGE));
    seed_town = static_cast<u32b>(Rand_div(SEED_RANGE));

    player_birth();
    if (quick_start) p_ptr->max_dlv = QUICK_START_DEPTH;
    // The depth can be chosen only after player_birth, because it depends on whether the character
    // is astral.
    dun_level = starting_depth();
    turn = p_ptr->prace == RACE_VAMPIRE ? TURNS_PER_HALF_DAY : 1;  // a vampire starts at nightfall
}

void load_or_create_character(bool new_game) {
    if (!load_player()) quit("broken savefile");
    // Loading can succeed without yielding a character, and then one has to be created even if no
    // new game was asked for.
    if (!character_loaded) new_game = true;
    if (!new_game) process_player_name(/*set_savefile=*/false);

    // A savefile brings the generator's state with it.
    if (Rand_quick) {
        Rand_quick = false;
        // Must come before create_character, which draws the flavor and town seeds from this
        // generator.
        Rand_state_init(static_cast<u32b>(std::time(nullptr)));
    }
    // Unpacks the option bits into the variables the game reads: o_set picks the word and mask()
    // the bit within it.
    for (const option_type& option : option_info) {
        *option.o_var = (option_flag[option.o_set] & option.mask()) != 0;
    }
    if (new_game) create_character();
}

void prepare_interface() {
    flavor_init();
    reset_visuals();
    p_ptr->window |= CHARACTER_WINDOWS;
    window_stuff();

    load_all_pref_files();
    // Applied after the preference files so that the command line has the last word on the keyset.
    // If both switches are given, the rogue-like one wins.
    if (arg_force_original) rogue_like_commands = false;
    if (arg_force_roguelike) rogue_like_commands = true;
    Term_xtra(XTRA_REACT, 0);
}

// Arriving on a level

void drop_target() {
    target_who = TARGET_NONE;
    health_track(0);
}

// The staircase that leads back to where the player came from.
void place_connected_stairs() {
    // These levels get no connected staircase down, but a wish for one up still stands.
    if ((is_quest(dun_level, false) && !p_ptr->astral) || is_deepest_level()) create_down_stair = false;

    const bool wanted = (create_up_stair || create_down_stair) && dun_level > 0 && dungeon_stair;
    if (wanted && cave_valid_bold(py, px)) {
        delete_object(py, px);
        // Down wins when both are wanted. The object on the grid is deleted first, after the
        // validity test has allowed the change.
        cave_set_feat(py, px, create_down_stair ? TERRAIN_DOWN_STAIRS : TERRAIN_UP_STAIRS);
    }
    // Cleared even when nothing was built, so that an old wish does not produce stairs on a later
    // level.
    create_up_stair = create_down_stair = false;
}

void draw_new_level() {
    wipe_sight_marks();
    {
        // The flag holds only to the end of this block, where the guard puts back the old value.
        const Scoped silently{character_xtra, true};
        p_ptr->window |= CHARACTER_WINDOWS | WINDOW_OVERHEAD;
        p_ptr->redraw |= REDRAW_WIPE | REDRAW_BASIC | REDRAW_EXTRA | REDRAW_EQUIPPY | REDRAW_MAP;
        p_ptr->update |= CHARACTER_UPDATES | UPDATE_TORCH;
        handle_stuff();

        // Raised only after the first batch has been served, so that view and light are worked out
        // from bonuses and torchlight already brought up to date.
        p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_FLOW | UPDATE_MONSTERS_FULL;
        update_stuff();
        redraw_stuff();
    }
    p_ptr->update |= CHARACTER_UPDATES;
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    serve_flag_words();
    Term_fresh();
}

// A game turn

void tidy_pools() {
    // Runs at the start of a turn, before any share, so entries are not moved while monsters or
    // the world are being processed. For packing, 100 objects in use with o_max at 133 is enough,
    // while 132 is not, since 100 + 32 must be less than o_max.
    if (m_cnt + M_LIST_COMPACT_SLACK > MAX_M_IDX) compact_monsters(M_LIST_COMPACT_SIZE);
    if (m_cnt + M_LIST_COMPACT_SLACK < m_max) compact_monsters(0);
    if (o_cnt + O_LIST_COMPACT_SLACK > MAX_O_IDX) compact_objects(O_LIST_COMPACT_SIZE);
    if (o_cnt + O_LIST_COMPACT_SLACK < o_max) compact_objects(0);
}

// Leaving a level

void leave_level() {
    drop_target();
    forget_lite();
    forget_view();
}

void cheat_death() {
    // The age of a character who has cheated death counts his lives.
    if (p_ptr->sc != 0) p_ptr->sc = p_ptr->age = 0;
    // The first time, sc is nonzero, both fields are reset and the age becomes 1. After that sc
    // stays 0 and each further escape adds one.
    ++p_ptr->age;
    noscore |= NOSCORE_REVIVED;
    msg_print("You invoke wizard mode and cheat death.");
    msg_flush();

    p_ptr->chp = p_ptr->mhp;
    p_ptr->csp = p_ptr->msp;
    p_ptr->chp_frac = p_ptr->csp_frac = 0;
    for (const auto set :
         {set_blind, set_confused, set_poisoned, set_afraid, set_paralyzed, set_image, set_stun, set_cut}) {
        set(0);
    }
    // One below the limit, so that digest_food does not at once treat the player as gorged.
    set_food(FOOD_GORGED - 1);

    if (p_ptr->word_recall) {
        msg_print("A tension leaves the air around you...");
        msg_flush();
        p_ptr->word_recall = 0;
    }

    died_from = "Cheating death";
    new_level_flag = true;
    dun_level = starting_depth();
    // Clearing this is what lets change_level go on to generate a level.
    death = false;
}

}  // namespace

void play_game(bool new_game) {
    hack_mutation = false;
    character_icky = true;
    Term_set_cursor(false);
    load_or_create_character(new_game);

    prt("Please wait...", 0, 0);
    Term_fresh();
    if (arg_wizard && enter_wizard_mode()) wizard = true;
    prepare_interface();
    // A loaded character may bring its level along, and that one is kept.
    if (!character_dungeon) generate_cave();

    character_generated = true;
    character_icky = false;
    alive = true;
    if (p_ptr->chp < 0) death = true;

    do {
        dungeon();
    } while (change_level());

    close_game();
    quit();
}

void load_all_pref_files() {
    const auto load = [](std::string_view name) { process_pref_file(format("%s.prf", name)); };
    load(rp_ptr->title);
    load(cp_ptr->title);
    load(player_base);
    for (const int realm : {p_ptr->realm1, p_ptr->realm2}) {
        if (realm != REALM_NONE) load(realm_names[realm]);
    }
}

void dungeon() {
    begin_level();
    while (!is_leaving_level()) play_game_turn();
}

void begin_level() {
    // Cleared before play starts, so that the request which led here does not end the new level as
    // well.
    new_level_flag = false;
    hack_mind = false;
    command_cmd = command_new = command_rep = command_arg = command_dir = 0;
    drop_target();
    shimmer_monsters = repair_monsters = true;
    disturb(true);

    p_ptr->max_plv = std::max(p_ptr->max_plv, p_ptr->lev);
    p_ptr->max_dlv = std::max(p_ptr->max_dlv, dun_level);
    // Comes before the drawing below, so that the staircase is part of the first picture of the
    // level.
    place_connected_stairs();
    centre_panel();
    msg_flush();
    draw_new_level();

    if (dun_level > 0) do_cmd_feeling();
    // If the player is already leaving, hack_mind stays false and the rest of the setup is
    // skipped.
    if (is_leaving_level()) return;
    if (is_quest(dun_level, false)) quest_discovery();
    monster_level = object_level = dun_level;
    hack_mind = true;
}

void play_game_turn() {
    tidy_pools();
    for (const auto share : {process_player, process_monsters, process_world}) {
        share();
        // Serving after every share lets the next one work with up-to-date state.
        serve_flag_words();
        move_cursor_relative(py, px);
        if (fresh_after) Term_fresh();
        // Leaving in the middle of a turn skips the remaining shares and the turn counter.
        if (is_leaving_level()) return;
    }
    ++turn;
    serve_pending_signals();
}

// Carries out a level change that was requested but not yet made, without playing the new level.
// Does nothing for a dead player or when no change is pending.
void finish_level_change() {
    if (!new_level_flag || death) return;
    leave_level();
    wipe_o_list();
    wipe_m_list();
    generate_cave();
    place_connected_stairs();
}

bool change_level() {
    serve_flag_words();
    leave_level();
    // Must come before the wipes below, which would empty the level about to be saved.
    if (!alive && !death) return false;  // the level is saved with the character

    wipe_o_list();
    wipe_m_list();
    msg_flush();
    // The question is put only to a dead player in wizard mode or with cheat_live. Answering no
    // revives the character and clears death, so the next test lets the game go on.
    if (alive && death && (wizard || cheat_live) && !get_check("Die? ")) cheat_death();
    if (death) return false;

    generate_cave();
    return true;
}

}  // namespace tolvern
