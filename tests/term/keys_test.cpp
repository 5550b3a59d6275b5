/*
 * Sends typed bytes through the layers that read keys and checks what comes out of each. The
 * lowest is inkey with its macros; request_command adds counts, keymaps and inscriptions, and the
 * prompts turn keys into texts and quantities. The terminal lives in memory, so delays are read
 * from a counter. Macros, keymaps and the current command are global state that the tests set
 * directly.
 */
#include "term/keys.hpp"

#include <gtest/gtest.h>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "model/inventory.hpp"
#include "model/options.hpp"
#include "support/memory_terminal.hpp"
#include "term/command.hpp"
#include "term/macros.hpp"
#include "term/prompts.hpp"

namespace tolvern {
namespace {

class Keys : public testing::Test {
protected:
    // Collects keys until inkey gives 0, which in scan mode means that nothing is waiting.
    std::string read_as(std::string_view keys) {
        terminal.type_ahead(keys);
        std::string read;
        while (true) {
            inkey_scan = true;
            const int key = inkey();
            if (key == 0) return read;
            read += static_cast<char>(key);
        }
    }

    MemoryTerminal terminal;
};

TEST_F(Keys, TheLongestTriggerWinsAndActionsAreNotExpandedAgain) {
    macro_add("ab", "1");
    macro_add("abc", "2ab`");
    macro_add("xyz", "3");
    macro_add("\xE9", "4");
    // "abd" falls back to the shorter trigger and leaves the d, while "xyq" completes none and
    // comes out as typed. The "ab" inside the action of "abc" stays as it is, and its backquote is
    // read as Escape. The sequence from \x1F to the return matches no macro and is dropped whole.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"abc", "2ab\x1B"}, {"abd", "1d"}, {"xyq", "xyq"}, {"\xE9\xEA", "4\xEA"}, {"\x1Fx48\rk", "k"},
    };
    for (const auto& [typed, read] : cases) EXPECT_EQ(read_as(typed), read);
    EXPECT_EQ(terminal.milliseconds_delayed, 0);
    // After "ab" a c could still follow, so the reader waits before it settles for the shorter
    // trigger. In the cases above the next key decided at once.
    EXPECT_EQ(read_as("ab"), "1");
    EXPECT_EQ(terminal.milliseconds_delayed, 450);
}

TEST_F(Keys, AnActionTooLongForTheQueueSpoilsNoOtherMacro) {
    macro_add("a", std::string(300, 'x'));
    macro_add("b", "y");
    EXPECT_EQ(read_as("a"), "");
    EXPECT_EQ(read_as("b"), "y");
}

TEST_F(Keys, AnEmptyTriggerAndOneMacroTooManyAreRefused) {
    EXPECT_EQ(macro_add("", "x"), -1);
    for (int i = 0; i < MAX_MACROS; i++) ASSERT_EQ(macro_add(format("t%d", i), "x"), 0);
    EXPECT_EQ(macro_add("new", "x"), -1);
    // A full table still lets a known trigger change its action, since that needs no new slot.
    EXPECT_EQ(macro_add("t7", "replaced"), 0);
    EXPECT_EQ(macro_find_exact("t7")->action, "replaced");
}

TEST_F(Keys, EveryKeySurvivesTheNotation) {
    std::string keys;
    for (int key = 1; key < 256; key++) keys += static_cast<char>(key);
    EXPECT_EQ(text_to_ascii(ascii_to_text(keys)), keys);
    EXPECT_EQ(ascii_to_text("\x01\x1B\xC8 ^"), R"(^A\e\xC8\s\^)");
    // Octal 101 is 65, the letter A, and the unknown \q vanishes. The expected text is in two
    // pieces because "\x01A" would be read as one hexadecimal number.
    EXPECT_EQ(text_to_ascii(R"(^a\101\qz)"),
              "\x01"
              "Az");
    for (const char* cut : {"a\\", "a^", "a\\x4", "a\\10"}) EXPECT_EQ(text_to_ascii(cut), "a");
}

TEST_F(Keys, CountsEscapesAndKeyMapsMakeOneCommand) {
    keymap_act[KEYSET_ORIGINAL]['k'] = "q";
    // Would show if the result of a keymap were mapped again: k must stop at q.
    keymap_act[KEYSET_ORIGINAL]['q'] = "never";
    keymap_act[KEYSET_ORIGINAL]['r'] = "07R";
    always_repeat = true;
    // A 0 opens a count: alone it means 99, and 12345 is cut to 9999. Backspace takes back a
    // digit, Escape drops the count, and a space ends it so that a digit can be the command. A
    // typed 3 beats the 7 in the keymap of r, and a backslash goes round the keymap.
    const struct {
        std::string_view keys;
        int command;
        int count;
    } cases[] = {
        {"015s", 's', 15},    {"0s", 's', 99},  {"012345s", 's', 9999}, {"012\bs", 's', 1},
        {"05 \x1Bs", 's', 0}, {"05 1", '1', 5}, {"k", 'q', 0},          {"\\k", 'k', 0},
        {"^f", ctrl('F'), 0}, {"r", 'R', 7},    {"03r", 'R', 3},        {"T", 'T', 99},
        {"\xE9", 0xE9, 0},
    };
    for (const auto& [keys, command, count] : cases) {
        terminal.type(keys);
        request_command(false);
        EXPECT_EQ(command_cmd, command) << keys;
        EXPECT_EQ(command_arg, count) << keys;
    }
}

TEST_F(Keys, AnInscriptionGuardsItsCommand) {
    inventory[INVEN_WIELD].k_idx = 1;
    inventory[INVEN_WIELD].note = quark_add("^d");
    // Refusing the question turns the command into a space; e is not named in the inscription and
    // passes without one.
    for (const auto& [keys, command] : {std::pair{"dn", ' '}, {"dy", 'd'}, {"e", 'e'}}) {
        terminal.type(keys);
        request_command(false);
        EXPECT_EQ(command_cmd, command);
    }
}

TEST_F(Keys, ARepeatedCommandGetsItsOldAnswers) {
    command_cmd = 'd';
    repeat_check();
    terminal.type("7\r");
    ASSERT_EQ(get_quantity("", 20), 7);

    command_cmd = 'n';
    repeat_check();
    EXPECT_EQ(command_cmd, 'd');
    // No key is typed here: the remembered 7 is used again and cut to the new maximum of 5.
    EXPECT_EQ(get_quantity("", 5), 5);
}

TEST_F(Keys, TheLineEditorOffersItsDefaultOnce) {
    // The first key typed replaces the default, and a backspace there clears it. With room for
    // four, "123456" stops at 1234, loses the 4 and takes the 9.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"\r", "abc"}, {"x\r", "x"}, {"\b\r", ""}, {"xy\x1B", std::nullopt}, {"123456\b9\r", "1239"},
    };
    for (const auto& [keys, answer] : cases) {
        terminal.type(keys);
        EXPECT_EQ(get_string("? ", "abc", 4), answer) << keys;
        EXPECT_EQ(terminal.row(0), "");
    }
}

TEST_F(Keys, AQuantityStaysInRange) {
    // A letter asks for the whole amount, Escape for none, and a bare return takes 1.
    for (const auto& [keys, amount] :
         {std::pair{"50\r", 20}, {"-3\r", 0}, {"a\r", 20}, {"\x1B", 0}, {"\r", 1}}) {
        terminal.type(keys);
        EXPECT_EQ(get_quantity("", 20), amount) << keys;
    }
}

}  // namespace
}  // namespace tolvern
