// Whole games, from birth to the grave and from the last quests to the crown.
#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <map>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "model/target.hpp"
#include "model/viewport.hpp"
#include "play/ending/ending.hpp"
#include "rules/dungeon/quests.hpp"
#include "save/savefile.hpp"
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

    // The screen once the game has dealt with `keys`: a numbered note shows when it has.
    std::string after(std::string_view keys) {
        type(format("%s    :#%d#\r", keys, ++notes_));
        return wait_for(format("Note: #%d#", notes_));
    }

    // Walks toward the nearest of `symbols` on the map until `arrived` says so of the screen.
    void walk(std::string_view symbols, const std::function<bool(const std::string&)>& arrived,
              std::string_view at_each_step = "") {
        std::string shown = after("");
        const Grid start = map_of(shown).player;
        for (int steps = 0; steps < 300 && !arrived(shown); steps++)
            shown = after(first_step(shown, symbols, start) + std::string{at_each_step});
        ASSERT_TRUE(arrived(shown)) << shown;
    }

private:
    struct Map {
        std::map<std::pair<int, int>, char> symbols;
        Grid player;
    };

    static Map map_of(std::string_view screen) {
        Map map;
        for (Grid at; const char symbol : screen) {
            if (at.y >= PANEL_SCREEN_ROW && at.y <= PANEL_HGT && at.x >= PANEL_SCREEN_COL) {
                map.symbols[{at.y, at.x}] = symbol;
                if (symbol == '@') map.player = at;
            }
            at = symbol == '\n' ? Grid{at.y + 1, 0} : Grid{at.y, at.x + 1};
        }
        return map;
    }

    static int squared_distance(Grid a, Grid b) {
        const Grid d = a - b;
        return d.y * d.y + d.x * d.x;
    }

    // The first step toward the nearest of `symbols`. None may be in sight, as when the residents of
    // the town sleep behind its houses: then it heads for the floor farthest from `start`, to look
    // about, and there it searches, which lets a turn pass and, unlike holding still, enters no shop.
    static std::string first_step(std::string_view screen, std::string_view symbols, Grid start) {
        Map map = map_of(screen);
        std::deque<std::pair<Grid, int>> ways{{map.player, 0}};
        std::pair<int, std::string> farthest{squared_distance(map.player, start), "s"};
        for (; !ways.empty(); ways.pop_front()) {
            const auto [from, first] = ways.front();
            for (const int dir : {2, 8, 6, 4, 3, 1, 9, 7}) {
                const Grid next = from + direction_step(dir);
                const char symbol = std::exchange(map.symbols[{next.y, next.x}], '\0');
                const int step = first != 0 ? first : dir;
                if (is_one_of(symbol, symbols)) return format("%d", step);
                if (symbol != '.' && symbol != '>') continue;
                ways.emplace_back(next, step);
                if (squared_distance(next, start) > farthest.first) {
                    farthest = {squared_distance(next, start), format("%d", step)};
                }
            }
        }
        return farthest.second;
    }

    int notes_ = 0;
};

auto showing(std::string_view text) {
    return [text](const std::string& screen) { return contains(screen, text); };
}

TEST(WholeGame, FromBirthToTheGraveInARealTerminal) {
    // A dead character's savefile hands its random numbers and options to the next, so the game is
    // the same every time, and typing ahead interrupts no rest.
    Scene forebear;
    avoid_abort = death = true;
    ASSERT_TRUE(save_player());
    const TempLibrary& library = forebear.library;
    library.write("user/user.prf", "A:R9999\\r\nC:0:x\n");

    {
        ScreenPlayer game{library};
        game.wait_for("Choose a sex");
        game.type(
            "aaayyn0\rnn\x1B"
            "Ada\r\x1B");
        game.wait_for("Town");

        game.walk("1", showing("Gold Remaining"));
        // The first thing on sale is cheap food. Return takes one of it and agrees to everything.
        game.after("pa" + std::string(12, '\r') + "\x1B");
        game.type("\x10");
        game.wait_for("You bought");
        game.type("\x1B");

        // The health bar shows that a blow was struck, and the log has its words.
        std::string letters;
        for (char letter = 'a'; letter <= 'z'; letter++)
            letters += {letter, static_cast<char>(to_upper(letter))};
        game.walk(letters, [](const std::string& screen) { return contains(screen, "\n[*"); });
        game.type("\x10");
        EXPECT_THAT(game.wait_for("Message Recall"), testing::ContainsRegex("You (hit|miss)"));
        game.type("\x1B");

        game.walk(">", showing("50 ft"), ">");
        game.type("\x18");
        game.wait_for("Saving game... done.");
        game.type("\r");
        game.wait_for("Killed by nobody (yet!) on Dungeon Level 1");
        game.type(" ");
        game.wait_for("[exit 0, terminal restored]");
    }
    {
        ScreenPlayer game{library};
        game.wait_for("50 ft");
        // Whoever does nothing but rest is found by something, if only by hunger.
        for (int rests = 0; rests < 3000 && !contains(game.screen(), "Filename:"); rests++) game.type("xxxx");
        EXPECT_THAT(game.wait_for("Filename:"),
                    testing::AllOf(HasSubstr("Ada"), HasSubstr("Killed on Level 1")));
        game.type("\x1B");
        game.wait_for("Ada the Human Warrior");
    }
    TmuxGame scores{library, {{"-s5"}}};
    EXPECT_THAT(scores.wait_for("[Press ESC to quit"), HasSubstr("Ada the Human Warrior"));
}

void teleport_to(Scene& scene, Grid grid) {
    target_who = TARGET_LOCATION;
    target_row = grid.y;
    target_col = grid.x;
    scene.play("\1a\1b");
}

void slay_quest_monster(Scene& scene) {
    const int r_idx = get_quest_monster();
    for (int round = 0; round < 200 && r_info[r_idx].max_num > 0 && !death; round++) {
        const monster_type& foe = *std::ranges::find(m_list, r_idx, &monster_type::r_idx);
        const Grid step = Grid{foe.fy, foe.fx} - player_grid();
        if (foe.cdis > 1) {
            teleport_to(scene, {foe.fy, foe.fx});
        } else {
            scene.play(format("\1a;%d", 5 + step.x - 3 * step.y));
        }
    }
}

TEST(WholeGame, TheLastThreeQuestsLeadToTheCrown) {
    Scene scene;
    scene.play(
        "\1y"
        "e118\r118\r118\r118\r118\r118\r\r99999999\r"
        "\1a");
    scene.play(
        "\1caa"
        "g"
        "\1oat\r\r999\r9999\ra"
        "wa");
    ASSERT_EQ(p_ptr->lev, PLAYER_LEVEL_MAX);

    scene.play("\1j98\r");
    for (const int depth : {98, 99, 100}) {
        ASSERT_EQ(dun_level, depth);
        const auto way_down = [] {
            for (const Grid grid : interior_grids()) {
                if (cave_at(grid).feat == TERRAIN_DOWN_STAIRS) return std::optional{grid};
            }
            return std::optional<Grid>{};
        };
        EXPECT_FALSE(way_down() || total_winner);
        slay_quest_monster(scene);
        ASSERT_TRUE(way_down());
        if (depth == 100) break;
        scene.play("\1z");
        scene.move_player_to(*way_down());
        scene.play(">");
    }
    EXPECT_THAT(scene.messages(), Contains("You have won the game!"));

    scene.play("Qy");
    scene.type(" \x1B");
    close_game();
    EXPECT_TRUE(scene.terminal.has_shown("All Hail the Mighty King!"));
    EXPECT_TRUE(scene.terminal.has_shown("by Ripe Old Age."));
}

}  // namespace
}  // namespace tolvern
