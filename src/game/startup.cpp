/*
 * Takes the program from a bare terminal to loaded data. The title picture and the score file are
 * dealt with first, then the rows of `steps` run from top to bottom, each announced on the bottom
 * line before it starts. A failure of the picture or the score file goes to `init_kessrin_aux`,
 * which does not return, so the code after such a check can rely on its success.
 */
#include "game/startup.hpp"

#include <string>
#include <string_view>

#include "base/files.hpp"
#include "base/quark.hpp"
#include "base/quit.hpp"
#include "data/allocation_tables.hpp"
#include "data/preferences.hpp"
#include "data/tables.hpp"
#include "model/colors.hpp"
#include "model/library.hpp"
#include "model/options.hpp"
#include "rules/object/store_upkeep.hpp"
#include "save/score_file.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

[[noreturn]] void init_kessrin_aux(std::string_view why) {
    plog(why);
    plog("The 'lib' directory is probably missing or broken.");
    plog("Perhaps the archive was not extracted correctly.");
    plog("See the 'README' file for more information.");
    quit("Fatal Error.");
}

// The row is cleared first so that a short text leaves no tail of a longer one, and is shown at
// once because the step that follows may take a while.
void note(std::string_view text) {
    constexpr int row = TERM_HEIGHT - 1;
    constexpr int col = 20;
    Term_erase(0, row);
    Term_putstr(col, row, -1, ATTR_WHITE, text);
    Term_fresh();
}

// Doubles as a test of the library directory: without the picture the program ends before any
// table is read.
void show_title_screen() {
    constexpr std::string_view name = "news.txt";
    if (!show_picture(name))
        init_kessrin_aux(format("Cannot access the '%s' file!", path_build(KESSRIN_DIR_FILE, name)));
    Term_fresh();
}

void ensure_score_file() {
    const std::string path = path_build(KESSRIN_DIR_APEX, SCORE_FILE_NAME);
    int fd = fd_open(path, Access::read_only);
    // The file is made only when it cannot be opened, so existing scores stay as they are.
    if (fd < 0) fd = fd_make(path);
    if (fd < 0) init_kessrin_aux(format("Cannot create the '%s' file!", path));
    fd_close(fd);
}

// The inscriptions that the game itself writes hold the first quarks.
void add_fixed_quarks() {
    for (const char* text : {"cursed", "broken", "average", "good", "excellent", "worthless", "special",
                             "terrible", "uncursed", "on sale"}) {
        quark_add(text);
    }
}

// Only the words: the option variables are set from them when a game starts.
void init_option_words() {
    option_flag = {};
    for (const option_type& option : option_info) {
        // Each option owns one bit in the word of its set. `option_mask` gathers the bits in use,
        // `option_flag` those that are on by default.
        option_mask[option.o_set] |= option.mask();
        if (option.o_norm) option_flag[option.o_set] |= option.mask();
    }

    u32b displays = 0;
    for (int bit = 0; bit < std::ssize(window_flag_desc); ++bit) {
        // An empty description marks an unused bit. Descriptions at bits 0, 1 and 3 would give 1 +
        // 2 + 8 = 11, and every window gets that same mask.
        if (!window_flag_desc[bit].empty()) displays |= u32b{1} << bit;
    }
    window_mask.fill(displays);
}

void init_other() {
    init_store_tables();
    add_fixed_quarks();
    init_option_words();
}

// The general files come before those of the display system. `KESSRIN_SYS` must be set by now:
// with "ibm" the third name is "pref-ibm.prf".
void read_startup_preferences() {
    process_pref_file("pref.prf");
    process_pref_file("user.prf");
    process_pref_file(format("pref-%s.prf", KESSRIN_SYS));
    process_pref_file(format("user-%s.prf", KESSRIN_SYS));
}

struct Step {
    std::string_view progress;
    void (*run)();
};

// The order matters: the allocation tables index object kinds and monster races, so `init_alloc`
// has to follow both of those steps.
constexpr Step steps[] = {
    {"[Initializing arrays... (features)]", init_f_info},
    {"[Initializing arrays... (objects)]", init_k_info},
    {"[Initializing arrays... (artifacts)]", init_a_info},
    {"[Initializing arrays... (ego-items)]", init_e_info},
    {"[Initializing arrays... (monsters)]", init_r_info},
    {"[Initializing arrays... (vaults)]", init_v_info},
    {"[Initializing arrays... (other)]", init_other},
    {"[Initializing arrays... (alloc)]", init_alloc},
    {"[Initializing user pref files...]", read_startup_preferences},
};

}  // namespace

void init_kessrin() {
    show_title_screen();
    ensure_score_file();
    for (const Step& step : steps) {
        note(step.progress);
        step.run();
    }
    note("[Initialization complete]");
}

}  // namespace tolvern
