// The stage on which a test plays. A `Scene` starts the game on a terminal in memory and a private
// library, with fixed random numbers, the default options, and a level 1 Human Warrior with all stats
// at 16 and nothing in the pack, on a lit level at depth 1 drawn as in
//
//     Scene scene{"#####",
//                 "#@+.#",
//                 "#####"};
//
//     @ the player      . floor          # granite     X permanent wall    % magma     * quartz with treasure
//     + closed door     ' open door      S secret door : rubble            < > stairs  ^ hidden trap
//     ; glyph           _ explosive rune 0-9 store entrances               a-z floor, found again with `at`
//
// The drawing's coordinates are the level's. The level's border is permanent, whatever is drawn there,
// and what lies beyond the drawing is granite. Only one scene may exist at a time.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/geometry.hpp"
#include "model/monster.hpp"
#include "model/object.hpp"
#include "model/player_tables.hpp"
#include "support/memory_terminal.hpp"
#include "support/temp_library.hpp"

namespace tolvern {

// Checks print a grid as (y, x).
inline void PrintTo(Grid grid, std::ostream* out) {
    *out << '(' << grid.y << ", " << grid.x << ')';
}

// The game as it stands at the title screen: tables and preferences loaded, no character yet. When the
// game quits with a report, as over a world file that does not parse, standard error also gets what it
// had shown the player just before: where and why.
class StartedGame {
public:
    explicit StartedGame(u32b seed = 1);
    ~StartedGame();

    // Starts the random numbers again from `seed`. A case of a table that calls it just before it acts
    // draws alike, whatever the cases before it drew, and so whatever the world files led them to draw.
    static void reseed(u32b seed = 1);

    // The messages since the last call (or the start), oldest first.
    std::vector<std::string> messages();

    TempLibrary library;
    MemoryTerminal terminal;
};

// An ordinary race for tests to vary: it stands at normal speed, never sleeps and has no blows.
struct TestRace {
    std::string_view name = "Test beast";
    char symbol = 'q';
    int level = 1;
    int hit_points = 100;
    int ac = 0;
    int speed = 110;
    int experience = 0;
    u32b flags1 = 0;
    u32b flags2 = 0;
    u32b flags3 = 0;
    u32b flags4 = 0;
    u32b flags5 = 0;
    u32b flags6 = 0;
    int spell_percent = 100;
    std::vector<monster_blow> blows{};
};

class Scene : public StartedGame {
public:
    // A room that fills the screen, with the player in the middle, at (10, 30).
    Scene();
    Scene(std::initializer_list<std::string_view> rows);

    // Setting the stage

    // Replaces the level, with all its monsters and objects.
    void draw(const std::vector<std::string>& rows);

    // Where a letter was drawn.
    [[nodiscard]] Grid at(char letter) const;

    // Puts out the level's lights and makes the player forget it.
    void darken();

    // Replaces the character with a fresh, healthy one. What is carried stays.
    void become(int race, int player_class, int level = 1, int realm1 = REALM_NONE, int realm2 = REALM_NONE);

    // Gives the player about 29000 hit points.
    void make_sturdy();

    void move_player_to(Grid grid);

    // Defines a race, which random draws may pick too, and gives its index.
    int add_race(const TestRace& race);

    // From now on draws below the town pick only the races added after this call.
    void forget_shipped_races();

    // One awake, hostile monster of a race, or of a new one.
    monster_type& add_monster(Grid grid, int r_idx);
    monster_type& add_monster(Grid grid, const TestRace& race = {});

    // A stack of plain, unidentified objects of a shipped kind.
    static object_type make(int tval, int sval, int number = 1);

    // The subclass of a shipped sword that comes after the dagger, for tests of the order of things.
    static int longer_sword();

    // Gives a shipped kind a name of the test's own, marked up as in the files ("& Dagger~"), so that
    // what the test reads does not hang on the name that the files give it.
    static void name_kind(int tval, int sval, std::string_view name);

    int give(const object_type& object);                     // into the pack; gives the slot
    object_type& wear(const object_type& object);            // into its equipment slot, which must be free
    object_type& put(Grid grid, const object_type& object);  // onto the floor

    // Recalculates and redraws everything. The calls above do so; call it after changing records by hand.
    void refresh();

    // Playing

    // Keys for the prompts of a function that the test is about to call.
    void type(std::string_view keys) { terminal.type(keys); }

    // Carries out commands until the keys are used up and any run, rest or repetition has ended.
    // Nobody else moves meanwhile. Gives the energy that they cost. Where the game waits for a key that
    // was not typed, the test fails with the screen that it showed, and ends.
    int press(std::string_view keys);

    // As `press`, but in whole game turns, and on from level to level, until the game asks for the
    // next command or is over.
    void play(std::string_view keys);

    // The monsters and the world get some game turns (ten to a normal move) while the player stands by.
    void pass_game_turns(int count);

    // Heals `victim` and starts the random numbers afresh, then repeats `attack` until a message ends in
    // `landed`, at most `tries` times. Gives the damage dealt, or nothing when no attack landed.
    std::optional<int> damage_once_landed(monster_type& victim, std::string_view landed, int tries,
                                          const std::function<void()>& attack);

    // Looking

    std::string row(int y) { return terminal.row(y); }
    std::string screen() { return terminal.screen(); }

    // What the map shows for a grid of the current panel.
    Cell shown_at(Grid grid);

private:
    std::vector<std::string> drawing_;
    int next_race_;
};

}  // namespace tolvern
