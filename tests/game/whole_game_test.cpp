// Whole games, from birth to the grave and from the last quests to the crown.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "model/viewport.hpp"
#include "play/ending/ending.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/monster/pool.hpp"
#include "save/savefile.hpp"
#include "support/in_child.hpp"
#include "support/scene.hpp"
#include "support/tmux.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Plays the real program by what its screen shows.
class ScreenPlayer : public TmuxGame {
public:
    explicit ScreenPlayer(const TempLibrary& library) : TmuxGame{library, {{"-uTester"}}} {
        wait_for("[Press any key to continue]");
        type(" ");
    }

    // As `wait_for`, but a failure says in words what was awaited.
    std::string wait_until(std::string_view text, std::string_view awaited) {
        try {
            return wait_for(text);
        } catch (const std::runtime_error& never) {
            throw std::runtime_error{format("%s never came: %s", awaited, never.what())};
        }
    }

    // The screen once the game has dealt with `keys`: a numbered note shows when it has.
    std::string after(std::string_view keys) {
        type(format("%s    :#%d#\r", keys, ++notes_));
        return wait_until(format("Note: #%d#", notes_), format("the game's answer to '%s'", keys));
    }

    // The last page of the message log.
    std::string recent_messages() {
        type("\x10");
        const std::string log = wait_until("Message Recall", "the message log");
        type("\x1B");
        return log;
    }

    // What the pack holds, as the inventory lists it.
    std::string pack() {
        type("i");
        std::string items;
        for (const std::string& item : listed(wait_until("Inventory:", "the inventory")))
            items += item + "\n";
        type("\x1B");
        return items;
    }

    // Wears all that it can, the last first so that the letters of the rest stay: weapons, whose dice
    // show, or all else.
    void get_dressed(bool weapons) {
        type("w");
        const std::vector<std::string> offered = listed(wait_until("Wear/Wield which item?", "the clothes"));
        type("\x1B");
        static const std::regex dice{R"(\(\d+d\d+\))"};
        for (const std::string& item : offered | std::views::reverse) {
            if (std::regex_search(item, dice) == weapons) after(format("w%c", item.front()));
        }
    }

    // Walks toward the nearest of `goals` on the map, or while none is in sight to where it has been
    // least, until `reached` says so of the screen. When that takes too long, it fails, saying what did
    // not happen. Each step may end in `at_each_step`.
    std::string walk(std::string_view goals, const std::function<bool(const std::string&)>& reached,
                     std::string_view what_did_not_happen, std::string_view at_each_step = "") {
        std::string shown = after("");
        for (int steps = 0; !reached(shown); steps++) {
            if (steps == MOST_STEPS) {
                throw std::runtime_error{
                    format("%s in %d steps, on:\n%s", what_did_not_happen, steps, shown)};
            }
            const Step step = first_step(shown, goals);
            into_goal_ = step.into_goal;
            try {
                shown = after(step.keys + std::string{at_each_step});
            } catch (const std::runtime_error& stopped) {
                throw std::runtime_error{
                    format("%s: the game stopped after %d steps, "
                           "as when the character dies.\n%s",
                           what_did_not_happen, steps, stopped.what())};
            }
        }
        return shown;
    }

    // Whether the last step of `walk` went into one of its goals, as a blow at a monster does.
    [[nodiscard]] bool stepped_into_goal() const { return into_goal_; }

private:
    static constexpr int MOST_STEPS = 1000;
    static constexpr std::array DIRECTIONS{2, 8, 6, 4, 3, 1, 9, 7};

    struct Step {
        std::string keys;
        bool into_goal = false;
    };

    using Map = std::map<std::pair<int, int>, char>;

    // The lines of a list of items, each from its letter on.
    static std::vector<std::string> listed(const std::string& screen) {
        static const std::regex item{R"( ([a-w]\) .*\S))"};
        std::vector<std::string> items;
        std::istringstream lines{screen};
        for (std::string line; std::getline(lines, line);) {
            if (std::smatch found; std::regex_search(line, found, item)) items.push_back(found[1]);
        }
        return items;
    }

    // What the map shows, by row and column of the screen.
    static Map map_of(std::string_view screen) {
        Map map;
        for (Grid at; const char symbol : screen) {
            if (at.y >= PANEL_SCREEN_ROW && at.y <= PANEL_HGT && at.x >= PANEL_SCREEN_COL) {
                map[{at.y, at.x}] = symbol;
            }
            at = symbol == '\n' ? Grid{at.y + 1, 0} : Grid{at.y, at.x + 1};
        }
        return map;
    }

    // Walls, doors, traps, shops and whoever stands in the way, and what the map does not show.
    static bool blocks(char symbol) {
        return is_one_of(symbol, " @#%*:+^") || is_letter(symbol) || is_digit(symbol);
    }

    // The floor farthest from everywhere that the walker has been.
    [[nodiscard]] std::pair<int, int> least_visited(
        const std::map<std::pair<int, int>, int>& reachable) const {
        std::pair<int, int> farthest = reachable.begin()->first;
        int greatest = -1;
        for (const auto& [grid, step] : reachable) {
            int nearest = std::numeric_limits<int>::max();
            for (const auto& [y, x] : visited_)
                nearest = std::min(nearest, std::max(std::abs(y - grid.first), std::abs(x - grid.second)));
            if (nearest > greatest) {
                greatest = nearest;
                farthest = grid;
            }
        }
        return farthest;
    }

    // The first step toward the nearest of `goals`, unless a monster stands next to the walker, which it
    // fights rather than turn its back on. None of `goals` may be in sight, as when the residents of the
    // town sleep behind its houses: then it heads for where it saw one last, or else for the floor
    // farthest from everywhere it has been, and on from there, so that in time it looks behind every
    // house.
    Step first_step(std::string_view screen, std::string_view goals) {
        const Map map = map_of(screen);
        const auto player = std::ranges::find(map, '@', &Map::value_type::second);
        if (player == map.end()) return {"s"};
        visited_.insert(player->first);
        for (const int dir : DIRECTIONS) {
            const Grid next = Grid{player->first.first, player->first.second} + direction_step(dir);
            const auto shown = map.find({next.y, next.x});
            if (shown != map.end() && is_letter(shown->second))
                return {format("%d", dir), is_one_of(shown->second, goals)};
        }

        std::map<std::pair<int, int>, int> reachable;
        std::deque<std::pair<std::pair<int, int>, int>> ways{{player->first, 0}};
        for (; !ways.empty(); ways.pop_front()) {
            const auto [from, first] = ways.front();
            for (const int dir : DIRECTIONS) {
                const Grid next = Grid{from.first, from.second} + direction_step(dir);
                const std::pair<int, int> at{next.y, next.x};
                const auto shown = map.find(at);
                if (shown == map.end() || at == player->first || reachable.contains(at)) continue;
                const int step = first != 0 ? first : dir;
                if (is_one_of(shown->second, goals)) {
                    destination_ = at;
                    return {format("%d", step), first == 0};
                }
                if (blocks(shown->second)) continue;
                reachable[at] = step;
                ways.emplace_back(at, step);
            }
        }
        if (reachable.empty()) return {"s"};
        if (!reachable.contains(destination_)) destination_ = least_visited(reachable);
        return {format("%d", reachable[destination_])};
    }

    int notes_ = 0;
    bool into_goal_ = false;
    std::set<std::pair<int, int>> visited_;
    std::pair<int, int> destination_;
};

auto showing(std::string_view text) {
    return [text](const std::string& screen) { return contains(screen, text); };
}

TEST(WholeGame, FromBirthToTheGraveInARealTerminal) {
    // A dead character's savefile hands its random numbers and options to the next, so the game is the
    // same every time, and typing ahead interrupts no rest.
    Scene forebear;
    avoid_abort = death = true;
    ASSERT_TRUE(save_player());
    const TempLibrary& library = forebear.library;
    library.write("user/user.prf", "A:R9999\\r\nC:0:x\n");

    {
        ScreenPlayer game{library};
        game.wait_until("Choose a sex", "the questions of birth");
        game.type(
            "aaayyn0\rnn\x1B"
            "Ada\r\x1B");
        game.wait_until("Town", "the town after birth");

        game.get_dressed(/*weapons=*/false);
        const std::string pack_at_birth = game.pack();
        game.walk("1", showing("Gold Remaining"), "the General Store was not reached");
        // Buys the first thing on sale. Return takes one of it and agrees to everything.
        game.after("pa" + std::string(12, '\r') + "\x1B");
        EXPECT_NE(game.pack(), pack_at_birth) << "the pack is as it was before buying in the General Store";

        std::string letters;
        for (char letter = 'a'; letter <= 'z'; letter++)
            letters += {letter, static_cast<char>(to_upper(letter))};
        // The health bar shows a monster from the first blow at it, and the log says when one lands.
        // Bare hands are weak, so that the monster outlives a blow or two.
        bool health_shown = false;
        game.walk(
            letters,
            [&](const std::string& screen) {
                health_shown = health_shown || contains(screen, "\n[");
                return game.stepped_into_goal() && health_shown &&
                       contains(game.recent_messages(), "You hit");
            },
            "no blow landed on a monster that the health bar showed");
        // Armed, to finish what was begun.
        game.get_dressed(/*weapons=*/true);

        game.walk(">", showing("50 ft"), "no stairs led down to 50 ft", ">");
        game.type("\x18");
        game.wait_until("Saving game... done.", "the save");
        game.type("\r");
        game.wait_until("Killed by nobody (yet!) on Dungeon Level 1", "the score that Ada would have");
        game.type(" ");
        game.wait_until("[exit 0, terminal restored]", "the end of the program");
    }
    {
        ScreenPlayer game{library};
        game.wait_until("50 ft", "the saved game at 50 ft");
        // Whoever does nothing but rest is found by something, if only by hunger.
        for (int rests = 0; rests < 3000 && !contains(game.screen(), "Filename:"); rests++) game.type("xxxx");
        EXPECT_THAT(game.wait_until("Filename:", "Ada's death"),
                    testing::AllOf(HasSubstr("Ada"), HasSubstr("Killed on Level 1")))
            << "the tombstone does not say who died where";
        game.type("\x1B");
        game.wait_until("Ada the Human Warrior", "Ada's place among the scores");
    }
    TmuxGame scores{library, {{"-s5"}}};
    EXPECT_THAT(scores.wait_for("[Press ESC to quit"), HasSubstr("Ada the Human Warrior"))
        << "the score file does not remember Ada";
}

const monster_type* quest_monster() {
    for (const monster_type& monster : live_monsters()) {
        if (monster.r_idx == get_quest_monster()) return &monster;
    }
    return nullptr;
}

// Everyone else leaves the level, so that the lord fights alone.
void clear_the_field(const monster_type& lord) {
    for (const monster_type& monster : live_monsters()) {
        if (&monster != &lord) delete_monster_idx(monster_index(monster));
    }
}

// A grid next to the lord to strike from: a floor if there is one, else a wall dug away, since where the
// level put the lord is no part of the quest.
Grid beside(const monster_type& lord) {
    const auto around = adjacent_grids(lord.fy, lord.fx);
    const auto floor = std::ranges::find_if(around, [](Grid grid) { return is_empty_grid(grid.y, grid.x); });
    if (floor != around.end()) return *floor;
    const Grid wall = *std::ranges::find_if(around, [](Grid grid) { return in_bounds(grid.y, grid.x); });
    cave_set_feat(wall.y, wall.x, TERRAIN_FLOOR);
    return wall;
}

// Strikes at the quest monster, round after round, until it dies. The Warrior is sturdy, and his foe is left
// alone before each round, so that what is tested is the quest, not how the fight goes.
std::string slay_quest_monster(Scene& scene) {
    const int rounds = 200;
    for (int round = 0; round < rounds; round++) {
        const monster_type* lord = quest_monster();
        if (!lord) return "";
        clear_the_field(*lord);
        if (lord->cdis > 1) scene.move_player_to(beside(*lord));
        const Grid step = grid_of(*lord) - player_grid();
        try {
            scene.play(format("\1a;%d", 5 + step.x - 3 * step.y));
        } catch (const OutOfKeys& question) {
            // The dead are asked whether to dump the screen.
            if (!death) throw;
            return format("the Warrior died fighting the lord of level %d, on:\n%s", dun_level,
                          question.what());
        }
    }
    return format("the lord of level %d still lives after %d rounds", dun_level, rounds);
}

std::optional<Grid> way_down() {
    for (const Grid grid : interior_grids()) {
        if (cave_at(grid).feat == TERRAIN_DOWN_STAIRS) return grid;
    }
    return std::nullopt;
}

TEST(WholeGame, TheLastThreeQuestsLeadToTheCrown) {
    Scene scene;
    // The experience raises the character to the top level, whose title is the last of its table.
    const auto rise = [&] {
        scene.play(
            "\1y"
            "e118\r118\r118\r118\r118\r118\r\r99999999\r"
            "\1a");
    };
    ASSERT_TRUE(runs_in_child(rise)) << "a rise to the top level, through the debug commands";
    rise();
    scene.play(
        "\1caa"
        "g"
        "\1oat\r\r999\r9999\ra"
        "wa");
    ASSERT_EQ(p_ptr->lev, PLAYER_LEVEL_MAX);
    scene.make_sturdy();

    scene.play("\1j98\r");
    for (const int depth : {98, 99, 100}) {
        ASSERT_EQ(dun_level, depth) << "the stairs did not lead down to level " << depth;
        ASSERT_TRUE(quest_monster()) << "the lord of level " << depth << " is not on the level";
        ASSERT_FALSE(way_down() || total_winner)
            << "level " << depth << " has a way down before its lord dies";
        if (const std::string failure = slay_quest_monster(scene); !failure.empty()) FAIL() << failure;
        ASSERT_TRUE(way_down()) << "killing the lord of level " << depth << " made no stairs";
        if (depth == 100) break;
        scene.play("\1z");
        scene.move_player_to(*way_down());
        scene.play(">");
    }
    EXPECT_TRUE(total_winner) << "killing the lord of level 100 did not win the game";
    EXPECT_THAT(scene.messages(), Contains("You have won the game!"));

    scene.play("Qy");
    scene.type(" \x1B");
    close_game();
    EXPECT_TRUE(scene.terminal.has_shown("All Hail the Mighty King!"))
        << "the retired winner was not crowned";
    EXPECT_TRUE(scene.terminal.has_shown("by Ripe Old Age."))
        << "the winner's tombstone does not say that he retired";
}

}  // namespace
}  // namespace tolvern
