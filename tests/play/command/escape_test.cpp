/*
 * Sends a table of key sequences to one shared scene and compares the screen after each with a
 * single picture taken before the first. The scene is never rebuilt between sequences, so whatever
 * one leaves behind is carried into the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object_class.hpp"
#include "platform/console.hpp"
#include "rules/dungeon/disturb.hpp"
#include "support/scene.hpp"
#include "term/keys.hpp"

namespace tolvern {
namespace {

// Each key sequence leads into a prompt or a menu and back out with Escape alone.
TEST(Escape, BacksOutOfEveryPromptAndMenuToAnIntactMap) {
    // The number is how many Escapes follow the keys: "=" takes one, while "=1" goes a level
    // deeper and takes two.
    const std::pair<std::string_view, int> ways_in[] = {
        {";", 1},   {".", 1},  {"-", 1},    {"o", 1},     {"c", 1},  {"T", 1},  {"D", 1},   {"B", 1},
        {"j", 1},   {"+", 1},  {"R", 1},    {"f", 1},     {"fb", 1}, {"v", 1},  {"va*", 2}, {"p", 1},
        {"p*", 1},  {"pg", 1}, {"*", 1},    {"*r", 1},    {"l", 1},  {"L", 1},  {"/", 1},   {"/qyr", 1},
        {"i", 1},   {"e", 1},  {"w", 1},    {"t", 1},     {"d", 1},  {"db", 1}, {"k", 1},   {"kb", 1},
        {"I", 1},   {"{", 1},  {"{a", 1},   {"}", 1},     {"=", 1},  {"=1", 2}, {"=S", 2},  {"=A", 2},
        {"=C", 2},  {"=D", 2}, {"=W", 2},   {"\"", 1},    {"@", 1},  {"@1", 2}, {"@2", 2},  {"@4x", 2},
        {"@8x", 2}, {"@0", 2}, {"%2", 2},   {"%6", 2},    {"&2", 2}, {"&3", 2}, {":", 1},   {"C", 1},
        {"Cf", 2},  {"Cc", 2}, {"\x10", 1}, {"\x10/", 2}, {"~", 1},  {"~1", 2}, {"~2", 2},  {"~3", 2},
        {"~4", 2},  {"~5", 2}, {"~6", 2},
    };
    Scene scene;
    scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X2));
    scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    scene.give(Scene::make(TVAL_ARROW, 0, 5));
    monster_type& pet = scene.add_monster({py, px + 4});
    pet.smart |= SMART_PET;
    health_track(monster_index(pet));
    scene.refresh();

    // The top line is cut off because messages may change it; the rest must match exactly. A
    // screen without a newline would make substr throw.
    const auto below_messages = [&] {
        const std::string screen = scene.screen();
        return screen.substr(screen.find('\n'));
    };
    const std::string before = below_messages();
    for (const auto& [keys, escapes] : ways_in) {
        SCOPED_TRACE(keys);
        // The parentheses matter: braces would build a string of two characters instead of
        // repeating ESCAPE. The result of 0 means that no game time was spent.
        EXPECT_EQ(scene.press(std::string{keys} + std::string(escapes, ESCAPE)), 0);
        EXPECT_FALSE(character_icky);
        // Stops at the first mismatch, since later sequences would start from a spoilt screen.
        ASSERT_EQ(below_messages(), before);
    }
}

}  // namespace
}  // namespace tolvern
