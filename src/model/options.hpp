// The player's settings. Each on/off option is a variable that the code it governs reads directly;
// `option_info` ties it to a name, a menu page and a bit of the option words, which are what the savefile
// holds. Every variable is off until a game starts and copies the words into them.
#pragma once

#include <array>
#include <string_view>

#include "base/types.hpp"

namespace tolvern {

// The user interface.
inline bool rogue_like_commands = false;
// The initialisers here are not the defaults: this variable starts false although its row in
// `option_info` has `o_norm` true. Until the option words are copied in, a reader sees each on/off
// option as off. `inline` gives the whole program one object, which matters because the table
// stores its address.
inline bool quick_messages = false;
inline bool other_query_flag = false;
inline bool carry_query_flag = false;
inline bool use_old_target = false;
// By the menu texts this decides whether things are picked up by default, while `carry_query_flag`
// decides whether the player is asked first. They are separate bits, so both may be on at once.
inline bool always_pickup = false;
inline bool always_repeat = false;
inline bool depth_in_feet = false;
inline bool stack_force_notes = false;
inline bool stack_force_costs = false;
inline bool show_labels = false;
inline bool show_weights = false;
inline bool show_choices = false;
inline bool show_details = false;
inline bool ring_bell = false;
inline bool use_color = false;
// Listed on page 1 with its neighbours, but kept in word 2, bit 25, where it is the sole option.
// Page and word are independent, so neither can be worked out from the other.
inline bool show_choices_main = false;

// Running and disturbance.
inline bool find_ignore_stairs = false;
inline bool find_ignore_doors = false;
inline bool find_cut = false;
inline bool find_examine = false;
inline bool disturb_move = false;
// Narrower than `disturb_move`: by the menu texts that one covers any monster, this one only
// viewable monsters. The wide one is off by default and this one on.
inline bool disturb_near = false;
inline bool disturb_panel = false;
inline bool disturb_state = false;
inline bool disturb_minor = false;
inline bool disturb_other = false;
inline bool alert_hitpoint = false;
inline bool alert_failure = false;
// Takes bit 28, the highest in use in word 0. Bits 29 to 31 of that word have no row in the table.
inline bool easy_open = false;

// The rules of play.
inline bool auto_haggle = false;
inline bool auto_scum = false;
inline bool stack_allow_items = false;
inline bool stack_allow_wands = false;
inline bool expand_look = false;
inline bool expand_list = false;
inline bool view_perma_grids = false;
inline bool view_torch_grids = false;
inline bool dungeon_align = false;
inline bool dungeon_stair = false;
inline bool flow_by_sound = false;
inline bool flow_by_smell = false;
inline bool smart_learn = false;
// Takes bit 15 of word 1, after `smart_learn` at 14. Bits 12 and 13 have no row, so the bits of a
// word do not simply follow the order of the variables.
inline bool smart_cheat = false;

// Efficiency and lighting.
inline bool view_reduce_lite = false;
inline bool view_reduce_view = false;
inline bool avoid_abort = false;
inline bool avoid_other = false;
inline bool flush_failure = false;
inline bool flush_disturb = false;
inline bool flush_command = false;
// The `fresh_` options deal with output, the `flush_` options above with input. Of these six, just
// `flush_failure` and `fresh_before` are on by default.
inline bool fresh_before = false;
inline bool fresh_after = false;
inline bool fresh_message = false;
inline bool compress_savefile = false;
inline bool hilite_player = false;
inline bool view_yellow_lite = false;
inline bool view_bright_lite = false;
inline bool view_granite_lite = false;
inline bool view_special_lite = false;

// Flavour and convenience.
inline bool last_words = false;
inline bool speak_unique = false;
inline bool small_levels = false;
inline bool show_damage = false;
inline bool empty_levels = false;
inline bool player_symbols = false;
inline bool equippy_chars = false;
inline bool skip_mutations = false;
inline bool plain_descriptions = false;
inline bool stupid_monsters = false;
// Its menu text says "Even if smart (above)", which points at the row of `stupid_monsters`. The
// two rows have to stay next to each other in the table for that text to make sense.
inline bool stupid_groups = false;
inline bool auto_destroy = false;
inline bool wear_confirm = false;
inline bool confirm_stairs = false;
// Kept on page 5 in word 5, away from the other `disturb_` options, which are on page 2 in word 0.
inline bool disturb_pets = false;
inline bool filter_identify = false;
// Takes bit 17 of word 5, and the next option in that word is `shuffle_songs` at bit 29. Bits 15
// and 18 to 28 have no row.
inline bool heavy_pseudo = false;
inline bool shuffle_songs = false;
// True means silence here and in `mute_sounds`. Both default to true, so a game on the defaults
// plays neither music nor effects.
inline bool mute_songs = false;
inline bool mute_sounds = false;

// Shown on no page of the options menu.
inline bool testing_stack = false;
// Being off the menu does not take the two testing options out of the table: they have rows,
// default to on and hold bits 30 and 31 of word 7. Code that walks the table therefore treats them
// like the rest.
inline bool testing_carry = false;

// The cheat options, whose use keeps a character off the score list.
inline bool cheat_peek = false;
// The cheat options have no row in `option_info`, so a loop over that table neither sets nor
// collects them. Code that loads, stores or lists options has to name them itself.
inline bool cheat_hear = false;
inline bool cheat_room = false;
inline bool cheat_xtra = false;
inline bool cheat_know = false;
inline bool cheat_live = false;

// The autosave settings also lie outside `option_info` and have no bit in the option words. The
// two switches are independent and may both be on.
inline bool autosave_l = false;  // save before every change of level
inline bool autosave_t = false;  // save every `autosave_freq` x 10 game turns
// A value of 50 stands for 500 game turns. At 0 there is no interval, so zero has to be ruled out
// before dividing by it.
inline s16b autosave_freq = 0;

// The default 3 gives 3 x 3 x 3 = 27 milliseconds a frame, 9 gives 729, and 0 gives no delay. The
// cube makes the upper steps far coarser than the lower ones.
inline s16b delay_factor = 3;   // 0..9; a frame of animation lasts its cube in milliseconds
// At 3, a character with 250 maximum hit points has the mark at 75. At 0 the mark is zero hit
// points.
inline s16b hitpoint_warn = 3;  // 0..9, in tenths of the maximum hit points

// Sizes `option_flag` and `option_mask`, so each `o_set` must lie in 0..7. The table uses words 0,
// 1, 2, 5 and 7; words 3, 4 and 6 hold no option.
inline constexpr int OPTION_WORDS = 8;
// Fits the byte of `o_page` and lies outside 1..5, so a search for the rows of a real page passes
// over these options.
inline constexpr int OPTION_PAGE_NONE = 255;

// An aggregate that the table fills by position, so the order of the members is part of every row.
// `o_page`, `o_set` and `o_bit` have the same type: swapping two of them still compiles but ties
// the option to the wrong page or bit.
struct option_type {
    // Points at the global variable itself and does not own it. The table is constant but the
    // pointee is not, so code can switch an option through its row.
    bool* o_var = nullptr;
    // Collecting the defaults means setting the row's bit wherever this is true. For bits 0 to 15
    // of word 0 that gives 0xFFD2, since bits 0, 2, 3 and 5 default to off.
    bool o_norm = false;   // the default
    byte_hack o_page = 0;  // page of the options menu, 1..5
    // Together with `o_bit` this is the option's place in the saved words. Moving an option to
    // another place changes what the words already saved mean for it.
    byte_hack o_set = 0;   // which option word holds it
    // Must be 0..31, since shifting a 32-bit value by 32 or more is undefined. Bit 25, for
    // example, gives the mask 0x02000000. The shift starts from an unsigned 1, so bit 31 comes out
    // as 0x80000000 and not as a negative number.
    byte_hack o_bit = 0;
    // Acts as a key, so it must be unique, and renaming it cuts off preference files that use the
    // old name. The view refers to a string literal, which lasts as long as the program.
    std::string_view o_text;  // the name that preference files use
    std::string_view o_desc;

    // The option's bit within word `o_set`.
    [[nodiscard]] constexpr u32b mask() const { return u32b{1} << o_bit; }
};

// `std::to_array` counts the rows, so an option can be added without changing a size. A new one
// needs its variable, a row and a pair of `o_set` and `o_bit` that no other row has; two rows with
// the same pair would switch each other.
inline constexpr auto option_info = std::to_array<option_type>({
    {&rogue_like_commands, false, 1, 0, 0, "rogue_like_commands", "Rogue-like commands"},
    {&quick_messages, true, 1, 0, 1, "quick_messages", "Activate quick messages"},
    {&other_query_flag, false, 1, 0, 2, "other_query_flag", "Prompt for various information"},
    {&carry_query_flag, false, 1, 0, 3, "carry_query_flag", "Prompt before picking things up"},
    {&use_old_target, true, 1, 0, 4, "use_old_target", "Use old target by default"},
    {&always_pickup, false, 1, 0, 5, "always_pickup", "Pick things up by default"},
    {&always_repeat, true, 1, 0, 6, "always_repeat", "Repeat obvious commands"},
    {&depth_in_feet, true, 1, 0, 7, "depth_in_feet", "Show dungeon level in feet"},
    {&stack_force_notes, true, 1, 0, 8, "stack_force_notes", "Merge inscriptions when stacking"},
    {&stack_force_costs, true, 1, 0, 9, "stack_force_costs", "Merge discounts when stacking"},
    {&show_labels, true, 1, 0, 10, "show_labels", "Show labels in object listings"},
    {&show_weights, true, 1, 0, 11, "show_weights", "Show weights in object listings"},
    {&show_choices, true, 1, 0, 12, "show_choices", "Show choices in certain sub-windows"},
    {&show_details, true, 1, 0, 13, "show_details", "Show details in certain sub-windows"},
    {&ring_bell, true, 1, 0, 14, "ring_bell", "Audible bell (on errors, etc)"},
    {&use_color, true, 1, 0, 15, "use_color", "Use color if possible (slow)"},
    {&show_choices_main, true, 1, 2, 25, "show_choices_main", "Show certain choices in the main window"},

    {&find_ignore_stairs, false, 2, 0, 16, "find_ignore_stairs", "Run past stairs"},
    {&find_ignore_doors, false, 2, 0, 17, "find_ignore_doors", "Run through open doors"},
    {&find_cut, true, 2, 0, 18, "find_cut", "Run past known corners"},
    {&find_examine, true, 2, 0, 19, "find_examine", "Run into potential corners"},
    {&disturb_move, false, 2, 0, 20, "disturb_move", "Disturb whenever any monster moves"},
    {&disturb_near, true, 2, 0, 21, "disturb_near", "Disturb whenever viewable monster moves"},
    {&disturb_panel, true, 2, 0, 22, "disturb_panel", "Disturb whenever map panel changes"},
    {&disturb_state, false, 2, 0, 23, "disturb_state", "Disturb whenever player state changes"},
    {&disturb_minor, false, 2, 0, 24, "disturb_minor", "Disturb whenever boring things happen"},
    {&disturb_other, false, 2, 0, 25, "disturb_other", "Disturb whenever random things happen"},
    {&alert_hitpoint, true, 2, 0, 26, "alert_hitpoint", "Alert user to critical hitpoints"},
    {&alert_failure, true, 2, 0, 27, "alert_failure", "Alert user to various failures"},
    {&easy_open, true, 2, 0, 28, "easy_open", "Open/Disarm/Close without direction"},

    {&auto_haggle, true, 3, 1, 0, "auto_haggle", "Auto-haggle in stores"},
    {&auto_scum, false, 3, 1, 1, "auto_scum", "Auto-scum for good levels"},
    {&stack_allow_items, true, 3, 1, 2, "stack_allow_items", "Allow weapons and armor to stack"},
    {&stack_allow_wands, true, 3, 1, 3, "stack_allow_wands", "Allow wands/staffs/rods to stack"},
    {&expand_look, true, 3, 1, 4, "expand_look", "Expand the power of the look command"},
    {&expand_list, true, 3, 1, 5, "expand_list", "Expand the power of the list commands"},
    {&view_perma_grids, true, 3, 1, 6, "view_perma_grids", "Map remembers all perma-lit grids"},
    {&view_torch_grids, true, 3, 1, 7, "view_torch_grids", "Map remembers all torch-lit grids"},
    {&dungeon_align, true, 3, 1, 8, "dungeon_align", "Generate dungeons with aligned rooms"},
    {&dungeon_stair, true, 3, 1, 9, "dungeon_stair", "Generate dungeons with connected stairs"},
    {&flow_by_sound, false, 3, 1, 10, "flow_by_sound", "Monsters chase current location (v.slow)"},
    {&flow_by_smell, false, 3, 1, 11, "flow_by_smell", "Monsters chase recent locations (v.slow)"},
    {&smart_learn, false, 3, 1, 14, "smart_learn", "Monsters learn from their mistakes"},
    {&smart_cheat, false, 3, 1, 15, "smart_cheat", "Monsters exploit players weaknesses"},

    {&view_reduce_lite, false, 4, 1, 16, "view_reduce_lite", "Reduce lite-radius when running"},
    {&view_reduce_view, false, 4, 1, 17, "view_reduce_view", "Reduce view-radius in town"},
    {&avoid_abort, false, 4, 1, 18, "avoid_abort", "Avoid checking for user abort"},
    {&avoid_other, false, 4, 1, 19, "avoid_other", "Avoid processing special colors"},
    {&flush_failure, true, 4, 1, 20, "flush_failure", "Flush input on various failures"},
    {&flush_disturb, false, 4, 1, 21, "flush_disturb", "Flush input whenever disturbed"},
    {&flush_command, false, 4, 1, 22, "flush_command", "Flush input before every command"},
    {&fresh_before, true, 4, 1, 23, "fresh_before", "Flush output before every command"},
    {&fresh_after, false, 4, 1, 24, "fresh_after", "Flush output after every command"},
    {&fresh_message, false, 4, 1, 25, "fresh_message", "Flush output after every message"},
    {&compress_savefile, true, 4, 1, 26, "compress_savefile", "Compress messages in savefiles"},
    {&hilite_player, true, 4, 1, 27, "hilite_player", "Hilite the player with the cursor"},
    {&view_yellow_lite, false, 4, 1, 28, "view_yellow_lite", "Use special colors for torch-lit grids"},
    {&view_bright_lite, false, 4, 1, 29, "view_bright_lite", "Use special colors for 'viewable' grids"},
    {&view_granite_lite, false, 4, 1, 30, "view_granite_lite", "Use special colors for wall grids (slow)"},
    {&view_special_lite, false, 4, 1, 31, "view_special_lite", "Use special colors for floor grids (slow)"},

    {&last_words, false, 5, 5, 0, "last_words", "Get last words when the character dies"},
    {&speak_unique, true, 5, 5, 1, "speak_unique", "Allow shopkeepers and uniques to speak"},
    {&small_levels, true, 5, 5, 2, "small_levels", "Always create small (3x3) dungeon levels"},
    {&show_damage, true, 5, 5, 3, "show_damage", "Show damage dealt by player"},
    {&empty_levels, false, 5, 5, 4, "empty_levels", "Allow empty 'arena' levels"},
    {&player_symbols, false, 5, 5, 5, "player_symbols", "Use special symbols for the player char"},
    {&equippy_chars, true, 5, 5, 6, "equippy_chars", "Display 'equippy' chars"},
    {&skip_mutations, false, 5, 5, 7, "skip_mutations", "Skip mutations in 'C'haracter Display"},
    {&plain_descriptions, true, 5, 5, 8, "plain_descriptions", "Plain object descriptions"},
    {&stupid_monsters, true, 5, 5, 9, "stupid_monsters", "Monsters behave stupidly"},
    {&stupid_groups, true, 5, 5, 10, "stupid_groups", "Even if smart (above), groups are stupid"},
    {&auto_destroy, true, 5, 5, 11, "auto_destroy", "No query to destroy known worthless items"},
    {&wear_confirm, true, 5, 5, 12, "wear_confirm", "Confirm to wear/wield known cursed items"},
    {&confirm_stairs, false, 5, 5, 13, "confirm_stairs", "Prompt before exiting a dungeon level"},
    {&disturb_pets, false, 5, 5, 14, "disturb_pets", "Disturb when visible pets move"},
    {&filter_identify, true, 5, 5, 16, "filter_identify", "Show only appropriate items for Identify"},
    {&heavy_pseudo, true, 5, 5, 17, "heavy_pseudo", "Allow 'heavy' pseudo-ID for all classes"},
    {&shuffle_songs, false, 5, 5, 29, "shuffle_songs", "Randomize midi songs"},
    {&mute_songs, true, 5, 5, 30, "mute_songs", "No music"},
    {&mute_sounds, true, 5, 5, 31, "mute_sounds", "No sound effects"},

    {&testing_stack, true, OPTION_PAGE_NONE, 7, 30, "testing_stack", "Allow objects to stack on floor"},
    {&testing_carry, true, OPTION_PAGE_NONE, 7, 31, "testing_carry", "Allow monsters to carry objects"},
});

// Starts as all zero bits, which means every option off and not the defaults in `o_norm`. An
// option is on when `option_flag[o_set] & mask()` is nonzero.
inline std::array<u32b, OPTION_WORDS> option_flag{};
// Also zero until it is filled from the table. Going by the rows, word 2 comes to 0x02000000 and
// word 7 to 0xC0000000. It tells a bit that is merely off from one that has no option.
inline std::array<u32b, OPTION_WORDS> option_mask{};  // the bits that belong to an option

// One word for each terminal: a set bit asks for that display in that sub-window.
inline constexpr int WINDOW_WORDS = 8;
// The index picks the terminal and the bit picks the display, using the `WINDOW_` bits of the
// player's requests. A terminal that shows the inventory and the messages has 0x00000001 |
// 0x00000040 = 0x00000041.
inline std::array<u32b, WINDOW_WORDS> window_flag{};
// By the texts below, the bits with a display are 0 to 4, 6 to 9, 11, 14 and 15, which make
// 0xCBDF. Bits 16 to 31 get no initialiser there, so their texts are empty too.
inline std::array<u32b, WINDOW_WORDS> window_mask{};  // the bits that name a display

// The displays by bit; an empty text means that the bit has none.
inline constexpr std::array<std::string_view, 32> window_flag_desc{
    "Display inven/equip",
    "Display equip/inven",
    "Display spell list",
    "Display character",
    "Display visible monsters",
    "",
    "Display messages",
    "Display overhead view",
    "Display monster recall",
    "Display object recall",
    "",
    "Display snap-shot",
    "",
    "",
    "Display drost messages",
    "Display drost status",
};

}  // namespace tolvern
