/*
 * Sets up a small game for a test from a drawn map and drives the game's own code over it.
 * `StartedGame` starts the program on its library with a seeded generator, and a `Scene` then
 * resets the options, the player and the level and takes its map from rows of symbols. Methods
 * that change the world by hand end in `refresh`, which has the derived values and the screen
 * worked out anew. Keys are fed either to the player's actions alone or to the whole game loop.
 * All of this lives in global state, so a new scene replaces the one before it.
 */
#include "support/scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "base/format.hpp"
#include "base/quit.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "data/allocation_tables.hpp"
#include "data/library_paths.hpp"
#include "game/hooks.hpp"
#include "game/play.hpp"
#include "game/player_turn.hpp"
#include "game/startup.hpp"
#include "game/world.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/library.hpp"
#include "model/magic.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/viewport.hpp"
#include "play/birth/birth.hpp"
#include "rules/display/viewport.hpp"
#include "rules/display/visuals.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/view.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/turn.hpp"
#include "rules/object/flavor.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/pack.hpp"
#include "rules/object/pool.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/psyche.hpp"
#include "save/player_name.hpp"
#include "support/in_child.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/message_log.hpp"

namespace tolvern {
namespace {

// Left in the log by `messages`, to tell the new ones from the old.
constexpr std::string_view READ_MARK = "(read so far)";

// Test races take the places of shipped ones, downward from just below the three last foes.
constexpr int FIRST_TEST_RACE = 635;

// Lowercase letters and '@' are plain floor: they only mark a grid, so that `at` can find it. A
// symbol without a meaning throws, so a slip in a drawing does not pass as floor.
int drawn_feature(char symbol) {
    switch (symbol) {
        case '#': return TERRAIN_GRANITE;
        case 'X': return TERRAIN_PERMANENT;
        case '%': return TERRAIN_MAGMA_VEIN;
        case '*': return TERRAIN_QUARTZ_TREASURE;
        case '+': return TERRAIN_CLOSED_DOOR;
        case '\'': return TERRAIN_OPEN_DOOR;
        case 'S': return TERRAIN_SECRET_DOOR;
        case ':': return TERRAIN_RUBBLE;
        case '<': return TERRAIN_UP_STAIRS;
        case '>': return TERRAIN_DOWN_STAIRS;
        case '^': return TERRAIN_HIDDEN_TRAP;
        case ';': return TERRAIN_GLYPH;
        case '_': return TERRAIN_EXPLOSIVE_RUNE;
        default: break;
    }
    // The digits run as on a keyboard: '1' is the first entrance, '3' the first + 2, and '0' comes
    // after '9' as the first + 9.
    if (is_digit(symbol)) return TERRAIN_STORE_ENTRANCE_FIRST + (symbol == '0' ? 9 : symbol - '1');
    if (symbol == '.' || symbol == '@' || is_lower(symbol)) return TERRAIN_FLOOR;
    throw std::invalid_argument{format("no feature is drawn as '%c'", symbol)};
}

// One full panel of floor with the player at row 10, column 30. The walls come from `draw`, which
// makes the outer edge permanent rock whatever the rows say.
std::vector<std::string> open_room() {
    std::vector<std::string> rows(PANEL_HGT, std::string(PANEL_WID, '.'));
    rows[10][30] = '@';
    return rows;
}

// Gives the next multiple of `unit`: a size of 25 with a unit of 11 gives 35 / 11 * 11 = 33, and
// an exact multiple stays as it is.
int round_up(std::size_t size, int unit) {
    return (static_cast<int>(size) + unit - 1) / unit * unit;
}

// The terminal of the game that is on, for `say_why_before_quitting`.
MemoryTerminal* playing_terminal = nullptr;

// A game that gives up, as over a world file that does not parse, shows why and then quits with a line
// that says only what failed. The test's output carries both.
void say_why_before_quitting(std::string_view report) {
    // The test for an empty report must come first, since `front` may not be called on an empty
    // view.
    if (report.empty() || is_one_of(report.front(), "+-") || playing_terminal == nullptr) return;
    for (const std::string& line : playing_terminal->recent_messages()) {
        std::fprintf(stderr, "The game showed: %s\n", line.c_str());
    }
}

// True while an action goes on without new keys: a run, a rest, a repeated command, or keys
// already queued for the game. `press` must not stop in the middle of these.
bool player_is_busy() {
    return running != 0 || resting != 0 || command_rep != 0 || command_new != 0 ||
           (inkey_next && !inkey_next->empty());
}

}  // namespace

// The order matters: the seed comes first, so that draws made during the start can be repeated,
// and the paths, the terminal and the quit hook are set before `init_kessrin`, so that a failure
// to read the files can be explained.
StartedGame::StartedGame(u32b seed) {
    reseed(seed);
    KESSRIN_SYS = "ibm";
    init_file_paths(library.root());
    playing_terminal = &terminal;
    quit_aux = say_why_before_quitting;
    install_hooks();
    init_kessrin();
    player_name = "Tester";
    process_player_name(true);
}

StartedGame::~StartedGame() {
    // Only this class's own hook is removed; one that a test has set since then stays.
    if (quit_aux == say_why_before_quitting) quit_aux = nullptr;
    // The pointer refers to a member of this object and would dangle after it is gone.
    playing_terminal = nullptr;
}

void StartedGame::reseed(u32b seed) {
    Rand_quick = false;
    // The place in the table is part of the stream's state, so it goes back along with the table's
    // contents.
    Rand_place = 0;
    Rand_state_init(seed);
}

std::vector<std::string> StartedGame::messages() {
    std::vector<std::string> unread;
    // Age 0 is the newest message, so the walk goes back in time until the mark of the last call,
    // and inserting at the front returns the messages oldest first.
    for (int age = 0; age < message_num() && message_str(age) != READ_MARK; age++) {
        unread.emplace(unread.begin(), message_str(age));
    }
    // Added even if nothing was unread. After messages A and B the first call gives both; if C
    // follows, the next call gives C alone.
    message_add(READ_MARK);
    return unread;
}

Scene::Scene() : Scene(std::initializer_list<std::string_view>{}) {}

Scene::Scene(std::initializer_list<std::string_view> rows) : next_race_{FIRST_TEST_RACE} {
    // Puts each option back to its normal value, as an earlier test may have changed it. Entries
    // without a variable are skipped.
    for (const option_type& option : option_info) {
        if (option.o_var) *option.o_var = option.o_norm;
    }
    player_wipe();
    p_ptr->lev = 1;  // What an earlier scene left undone may be served before `become`.
    // Fixed seeds give each scene the same flavours.
    seed_flavor = seed_town = 1;
    flavor_init();
    reset_visuals();

    turn = 1;
    dun_level = monster_level = object_level = 1;
    // The map is laid before `become`, whose refresh works out view and light and so needs a level
    // to stand on.
    draw(rows.size() == 0 ? open_room() : std::vector<std::string>(rows.begin(), rows.end()));
    character_dungeon = character_generated = alive = true;
    become(RACE_HUMAN, CLASS_WARRIOR);
    hack_mind = true;
    // Drops what was said while the scene was built, so that a test reads only its own messages.
    messages();
}

// Light, view, objects and monsters are cleared while the old cave is still there, and only then
// is the cave emptied. The first row sets the width, so `rows` must not be empty and no row should
// be longer than the first.
void Scene::draw(const std::vector<std::string>& rows) {
    forget_lite();
    forget_view();
    wipe_o_list();
    wipe_m_list();
    drawing_ = rows;
    cave = {};
    cur_hgt = round_up(rows.size(), PANEL_HGT);
    cur_wid = round_up(rows.front().size(), PANEL_WID);
    for (const auto [y, x] : level_grids()) {
        const bool drawn = y < std::ssize(rows) && x < std::ssize(rows[y]);
        if (drawn) cave[y][x].info = GRID_ROOM | GRID_PERMA_LIT;
        // Grids that round the level up to whole panels become granite, and the outer edge is
        // permanent rock even where something is drawn.
        cave[y][x].feat = in_bounds(y, x) ? drawn_feature(drawn ? rows[y][x] : '#') : TERRAIN_PERMANENT_SOLID;
    }
    // Throws if the drawing has no '@'. `drawing_` must already be set, as `at` searches it.
    py = at('@').y;
    px = at('@').x;

    // Counts the steps that the view can scroll: a level two steps high gives 2 - 2 = 0, a single
    // position.
    max_panel_rows = cur_hgt / PANEL_ROW_STEP - 2;
    max_panel_cols = cur_wid / PANEL_COL_STEP - 2;
    panel_row = panel_col = 0;
    panel_bounds();
    if (character_generated) refresh();
}

// Searches the drawing and not the level: '@' stays where the player began, and a letter drawn
// twice gives the topmost, then leftmost one.
Grid Scene::at(char letter) const {
    for (int y = 0; y < std::ssize(drawing_); y++) {
        if (const auto x = drawing_[y].find(letter); x != std::string::npos) return {y, static_cast<int>(x)};
    }
    throw std::invalid_argument{format("the scene has no '%c'", letter)};
}

void Scene::darken() {
    forget_lite();
    // The grids stay part of the room, but lose their own light and the player's memory of them.
    // The refresh then shows what the player can still see.
    for (const Grid grid : level_grids()) cave_at(grid).info &= ~(GRID_PERMA_LIT | GRID_REMEMBERED);
    refresh();
}

// Rebuilds the character from nothing but leaves the pack alone. Race and class must be set before
// the hit die and the experience factor, which are read through `rp_ptr` and `cp_ptr`.
void Scene::become(int race, int player_class, int level, int realm1, int realm2) {
    *p_ptr = {};
    set_player_sex(SEX_MALE);
    set_player_race(race);
    set_player_class(player_class);
    p_ptr->realm1 = realm1;
    p_ptr->realm2 = realm2;
    p_ptr->maximize = p_ptr->preserve = true;
    p_ptr->hitdie = rp_ptr->r_mhp + cp_ptr->c_mhp;
    p_ptr->expfact = rp_ptr->r_exp + cp_ptr->c_exp;
    p_ptr->stat_max.fill(16);
    p_ptr->stat_cur.fill(16);
    p_ptr->wt = 150;
    p_ptr->food = FOOD_FULL - 1;
    p_ptr->lev = p_ptr->max_plv = level;
    // The least experience that reaches the level. Level 1 has no step before it, so it takes 0.
    p_ptr->exp = p_ptr->max_exp = level > 1 ? exp_to_advance(level - 1) : 0;
    // A fixed table in place of rolled hit points: with a hit die of 19, levels 1, 2 and 3 have
    // 19, 29 and 39.
    for (int i = 0; i < PLAYER_LEVEL_MAX; i++) player_hp[i] = p_ptr->hitdie + i * (p_ptr->hitdie + 1) / 2;
    spell_learned1 = spell_learned2 = spell_worked1 = spell_worked2 = spell_forgotten1 = spell_forgotten2 = 0;
    spell_order = empty_spell_order;
    death = new_level_flag = false;

    // The first refresh works out the maximum hit points and mana, which the current ones are then
    // filled to. The second takes in the filled values and what `player_psyche` changed.
    const auto settle = [this] {
        character_xtra = true;
        refresh();
        character_xtra = false;
        p_ptr->chp = p_ptr->mhp;
        p_ptr->csp = p_ptr->msp;
        player_psyche(true);
        refresh();
    };
    // The top level's title is the last of its table, so a slip in looking it up would read past the
    // table and end the whole test program. The panel is drawn in a copy of the process first, so that
    // such a slip fails the test that asked for the level.
    if (level == PLAYER_LEVEL_MAX) {
        const testing::AssertionResult drawn = runs_in_child(settle);
        if (!drawn) {
            ADD_FAILURE() << "the side panel of a level " << level << " " << cp_ptr->title
                          << ", with its title: " << drawn.message();
            throw std::runtime_error{"the side panel could not be drawn, as the failure above says"};
        }
    }
    settle();
}

void Scene::make_sturdy() {
    // Sets the base of every level, so the strength lasts through level changes, until `become`
    // writes the table again.
    player_hp.fill(29000);
    refresh();
    p_ptr->chp = p_ptr->mhp;
}

// Sets the position directly: nothing checks that the grid is free or passable.
void Scene::move_player_to(Grid grid) {
    py = grid.y;
    px = grid.x;
    refresh();
}

// Fills the slot `next_race_` and returns its index, then counts down: the first race of a scene
// is 635, the second 634. `hit_points` must be at least 1.
int Scene::add_race(const TestRace& race) {
    monster_race& record = r_info[next_race_] = {};
    // Names are offsets into one shared text, so the offset is taken before the name is appended.
    record.name = r_name.size();
    r_name.append(race.name).push_back('\0');
    record.d_char = record.x_char = race.symbol;
    record.d_attr = record.x_attr = ATTR_UMBER;
    record.level = race.level;
    record.rarity = 1;
    // The largest dice that fit: exact up to 255, and for most round numbers beyond.
    record.hside = (race.hit_points + 254) / 255;
    while (race.hit_points % record.hside != 0 && record.hside < 255) record.hside++;
    // 300 hit points start from (300 + 254) / 255 = 2 sides, which divides evenly, and give 150d2.
    // With the flag for maximum hit points set below, the monster has exactly 300.
    record.hdice = race.hit_points / record.hside;
    record.ac = race.ac;
    record.speed = race.speed;
    record.aaf = VIEW_RADIUS;
    record.mexp = race.experience;
    record.flags1 = race.flags1 | MON_F1_FORCE_MAXHP;
    record.flags2 = race.flags2;
    record.flags3 = race.flags3;
    record.flags4 = race.flags4;
    record.flags5 = race.flags5;
    record.flags6 = race.flags6;
    if ((race.flags4 | race.flags5 | race.flags6) != 0)
        record.freq_inate = record.freq_spell = race.spell_percent;
    std::ranges::copy(race.blows, record.blow.begin());
    record.max_num = is_unique(record) ? 1 : 100;
    // Level and rarity feed the allocation tables, so these must be built again before monsters
    // are generated.
    init_alloc();
    return next_race_--;
}

void Scene::forget_shipped_races() {
    for (monster_race& race : r_info) {
        // Level 0 races keep their rarity. Test races added earlier with a level above 0 lose
        // theirs too, so those meant to be generated belong after this call.
        if (race.level > 0) race.rarity = 0;
    }
    init_alloc();
}

monster_type& Scene::add_monster(Grid grid, int r_idx) {
    if (!place_monster_one(grid.y, grid.x, r_idx, false, false))
        throw std::invalid_argument{"the monster cannot be placed"};
    monster_type& monster = m_list[cave_at(grid).m_idx];
    // Sets the race's exact speed, so that a test can count on when the monster acts.
    monster.mspeed = race_of(monster).speed;
    refresh();
    return monster;
}

monster_type& Scene::add_monster(Grid grid, const TestRace& race) {
    return add_monster(grid, add_race(race));
}

int Scene::longer_sword() {
    int longer = 0;
    for (const object_kind& kind : k_info) {
        // The last match in the table wins. "Longer" rests on the order of the svals, not on a
        // measured length.
        if (kind.tval == TVAL_SWORD && kind.sval > SVAL_SWORD_DAGGER) longer = kind.sval;
    }
    EXPECT_NE(longer, 0) << "the files have no sword longer than a dagger";
    return longer;
}

object_type Scene::make(int tval, int sval, int number) {
    const int k_idx = find_kind(tval, sval);
    if (k_idx == 0) throw std::invalid_argument{format("there is no kind (%d, %d)", tval, sval)};
    object_type object = object_prep(k_idx);
    object.number = number;
    return object;
}

void Scene::name_kind(int tval, int sval, std::string_view name) {
    // Changes the kind itself, so every object of that kind bears the new name.
    kind_of(make(tval, sval)).name = k_name.size();
    k_name.append(name).push_back('\0');
}

int Scene::give(const object_type& object) {
    const int slot = inven_carry(object);
    refresh();
    return slot;
}

object_type& Scene::wear(const object_type& object) {
    const int slot = wield_slot(object);
    if (slot == NO_SLOT || inventory[slot].k_idx != 0)
        throw std::invalid_argument{"the object cannot be worn"};
    inventory[slot] = object;
    // The wield command is not run, so weight and equipment count are kept up by hand here.
    total_weight += object.weight * object.number;
    equip_cnt++;
    refresh();
    return inventory[slot];
}

object_type& Scene::put(Grid grid, const object_type& object) {
    const int o_idx = add_to_pile(object, grid.y, grid.x);
    refresh();
    return o_list[o_idx];
}

// Marks everything derived as stale and serves it at once, so a test never reads bonuses, view or
// map from before its change.
void Scene::refresh() {
    verify_panel();
    p_ptr->update |= UPDATE_BONUSES | UPDATE_HITPOINTS | UPDATE_MANA | UPDATE_SPELLS | UPDATE_TORCH |
                     UPDATE_VIEW | UPDATE_LITE | UPDATE_FLOW | UPDATE_MONSTERS_FULL;
    p_ptr->redraw |= REDRAW_WIPE | REDRAW_BASIC | REDRAW_EXTRA | REDRAW_EQUIPPY | REDRAW_MAP;
    serve_flag_words();
}

// Gives the player a full turn's energy before each action and returns the energy that all of them
// used. The loop itself gives monsters no turns; use `play` or `pass_game_turns` for that.
int Scene::press(std::string_view keys) {
    type(keys);
    int energy = 0;
    try {
        while (!is_leaving_level() && (terminal.has_keys() || player_is_busy())) {
            p_ptr->energy = FULL_TURN;
            const bool was_resting = resting < 0;
            take_player_action();
            energy += energy_use;
            // A rest "as needed" never ends unless time heals.
            for (int i = 0; was_resting && resting < 0 && i < 10; i++, turn++) process_world();
        }
    } catch (const OutOfKeys& wait) {
        // Told as a failure here, while the case of the table that the test is on is still traced;
        // an exception that leaves the test body is reported without it.
        ADD_FAILURE() << wait.what();
        throw std::runtime_error{"the keys ran out where the failure above says"};
    }
    serve_flag_words();
    return energy;
}

void Scene::play(std::string_view keys) {
    type(keys);
    try {
        while (true) {
            if (is_leaving_level()) {
                // Leaving the level either leads to a new one or, when `change_level` returns
                // false, ends the game and this loop.
                if (!change_level()) return;
                begin_level();
            } else {
                play_game_turn();
            }
        }
    } catch (const OutOfKeys& wait) {
        // Running out of keys at the command prompt is the normal end. At any other prompt a key
        // is missing from the test, so the exception goes on.
        if (!wait.at_command_prompt) throw;
    }
}

void Scene::pass_game_turns(int count) {
    // The turn counter moves only after a full pass, so it does not count the turn in which the
    // player leaves during the monsters' moves.
    for (int i = 0; i < count && !is_leaving_level(); i++, turn++) {
        for (monster_type& monster : live_monsters()) monster.mflag &= ~MFLAG_HOLD_SPELLS;
        process_monsters();
        serve_flag_words();
        if (is_leaving_level()) return;
        process_world();
        serve_flag_words();
    }
}

// Repeats the attack until a message ends with `landed`, and gives nothing after `tries` failures.
// The victim is healed only once, so the result is all that it lost up to then: two harmless
// misses and a hit for 7 give 7. Reseeding makes each call start from the same draws.
std::optional<int> Scene::damage_once_landed(monster_type& victim, std::string_view landed, int tries,
                                             const std::function<void()>& attack) {
    victim.hp = victim.maxhp;
    messages();
    reseed();
    for (int tried = 0; tried < tries; ++tried) {
        attack();
        if (std::ranges::any_of(messages(),
                                [&](std::string_view message) { return message.ends_with(landed); }))
            return victim.maxhp - victim.hp;
    }
    return std::nullopt;
}

Cell Scene::shown_at(Grid grid) {
    // Takes off the panel's offsets to turn a place on the level into a place on the screen.
    return terminal.cell(grid.x - panel_col_prt, grid.y - panel_row_prt);
}

}  // namespace tolvern
