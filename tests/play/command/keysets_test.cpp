/*
 * Plays the same four actions (walk, run, open a door, target a grid) in both keysets, with their
 * own keys and with the cursor keys. One Scene serves all rows of the table, redrawn for each, and
 * no key may ring the bell.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/target.hpp"
#include "model/terrain.hpp"
#include "platform/console.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

// The form in which the terminal hands over a cursor key; Shift and Control each add a letter in
// front.
const std::string cursor_right = "\037x4D\r";
const std::string shift_right = "\037Sx4D\r";
const std::string control_right = "\037Cx4D\r";

TEST(Keysets, DigitsLettersAndCursorKeysWalkRunAlterAndAnswerPrompts) {
    const struct {
        std::string_view what;
        bool rogue_like;
        std::string walk, run, open, target_east;
    } cases[] = {
        {"the original keys", false, "6", ".6", "o6", "*6t"},
        {"the roguelike keys", true, "l", "L", "ol", "*lt"},
        {"the cursor keys in the original keyset", false, cursor_right, shift_right, control_right,
         "*" + cursor_right + "t"},
        {"the cursor keys in the roguelike keyset", true, cursor_right, shift_right, "o" + cursor_right,
         "*" + cursor_right + "t"},
    };
    Scene scene;
    // With it off, opening asks for a direction even beside a single door.
    easy_open = false;
    for (const auto& keys : cases) {
        SCOPED_TRACE(keys.what);
        rogue_like_commands = keys.rogue_like;
        scene.draw({"#########", "#@a..b+.#", "#########"});

        scene.press(keys.walk);
        EXPECT_EQ(player_grid(), scene.at('a'));
        // The run must stop at b, before the door, where the next two actions begin.
        scene.press(keys.run);
        EXPECT_EQ(player_grid(), scene.at('b'));
        scene.press(keys.open);
        EXPECT_EQ(terrain_at(scene.at('+')), Terrain{TERRAIN_OPEN_DOOR});
        scene.press(keys.target_east);
        EXPECT_EQ((Grid{target_row, target_col}), scene.at('+'));
    }
    EXPECT_EQ(scene.terminal.bells, 0);
}

}  // namespace
}  // namespace tolvern
