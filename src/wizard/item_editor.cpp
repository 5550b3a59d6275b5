/*
 * Lets the player inspect and change one item through nested key menus. The chosen object is
 * copied, and the display, the tweaks, the rerolls and the quantity prompt all work on that copy;
 * accepting it writes it back over the original, and Escape drops it. Rerolling keeps a second
 * copy inside the first, with its own accept step. The statistics leave the copy alone but roll
 * many objects for comparison, and must therefore lift and later restore the mark that an artifact
 * already exists.
 */
#include "wizard/item_editor.hpp"

#include <limits>
#include <span>

#include "base/quark.hpp"
#include "model/artifact.hpp"
#include "model/chest.hpp"
#include "model/colors.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/make.hpp"
#include "rules/object/pool.hpp"
#include "rules/object/random_artifact.hpp"
#include "rules/object/value.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"
#include "wizard/ask_number.hpp"

namespace tolvern {
namespace {

// The screen

constexpr int LEFT_COLUMN = 13;
// A flag word is 32 characters wide, so the right column starts directly after the left one: 13 +
// 32 = 45.
constexpr int RIGHT_COLUMN = 45;

// Read downward, each column abbreviates the flag of its bit.
// clang-format off
constexpr std::string_view flags1_heading[] = {
    "+------------FLAGS1------------+",
    "AFFECT........SLAY........BRAND.",
    "      he      cvae      xsqpaefc",
    "siwdcculssidsahanvudotgddhuoclio",
    "tnieohmetrnipttmiinmrrnrrraiierl",
    "rtsxnanmlcfgdkcpmldncltggpksdced",
};
constexpr std::string_view flags2_heading[] = {
    "+------------FLAGS2------------+",
    "SUST....IMMUN.RESIST............",
    "      rraefcrrplaefcpfldbc sn   ",
    "siwdccnnclioneaicliooeialoshtncd",
    "tnieohddierldfrfierliatrnnnrhehi",
    "rtsxnasadcedrlaedcedsrekdfddrxss",
};
// This heading has nine lines where the other two have six, so its row of bits stands three rows
// lower than that of the first word beside it.
constexpr std::string_view flags3_heading[] = {
    "+------------FLAGS3------------+",
    "fe s    ehsi  st    iiiiadta  hp",
    "il e n daihnf ee    ggggcregb vr",
    "reslnowesdose eld   nnnntalrl ym",
    "ecpfomrvyewta ieirmsrrrriieaeccc",
    "aaictaaiktmatlnpgeihaefcvnpvsuuu",
    "uunuegicnyoahivaeggoclioaeoasrrr",
    "rrerliteopdretitsehtierltxrtesss",
    "aassechswestreshtntsdcedeptedeee",
};
// clang-format on

void prt_binary(u32b flags, int row, int col) {
    // Bit 0 is drawn leftmost, to match the headings: the value 5 gives "*-*" followed by 29
    // dashes.
    for (int bit = 0; bit < 32; bit++) {
        const bool set = (flags >> bit & 1) != 0;
        Term_putch(col + bit, row, set ? ATTR_BLUE : ATTR_WHITE, set ? '*' : '-');
    }
}

void display_flag_word(u32b flags, std::span<const std::string_view> heading, int row, int col) {
    // row moves on with each line, so the bits land right below the heading. Six lines from row 10
    // fill rows 10 to 15 and put the bits in row 16.
    for (const std::string_view line : heading) prt(line, row++, col);
    prt_binary(flags, row, col);
}

void wiz_display_item(const object_type& o) {
    // Row 0 is left alone, because the statistics write their running count there.
    for (int row = 1; row < TERM_HEIGHT; row++) prt("", row, LEFT_COLUMN - 2);
    prt(object_desc_store(o, WITH_ARTICLE, DESC_FULL), 2, LEFT_COLUMN);
    prt(format("kind = %-5d  level = %-4d  tval = %-5d  sval = %-5d", o.k_idx, kind_of(o).level, o.tval,
               o.sval),
        4, LEFT_COLUMN);
    prt(format("number = %-3d  wgt = %-6d  ac = %-5d    damage = %dd%d", o.number, o.weight, o.ac, o.dd,
               o.ds),
        5, LEFT_COLUMN);
    prt(format("pval = %-5d  toac = %-5d  tohit = %-4d  todam = %-4d", o.pval, o.to_a, o.to_h, o.to_d), 6,
        LEFT_COLUMN);
    prt(format("name1 = %-4d  name2 = %-4d  cost = %ld", o.name1, o.name2, object_value(o)), 7, LEFT_COLUMN);
    prt(format("ident = %04x  timeout = %-d", o.ident, o.timeout), 8, LEFT_COLUMN);

    const auto [flags1, flags2, flags3] = object_flags(o);
    display_flag_word(flags1, flags1_heading, 10, LEFT_COLUMN);
    display_flag_word(flags2, flags2_heading, 17, LEFT_COLUMN);
    display_flag_word(flags3, flags3_heading, 10, RIGHT_COLUMN);
}

// Shows the object and gives the answer in lower case, or Escape.
int ask_about(const object_type& object, std::string_view prompt) {
    wiz_display_item(object);
    // A cancelled prompt comes back as Escape, so callers have one value to test for.
    return to_lower(get_com(prompt).value_or(ESCAPE));
}

// Changing the object

struct Tweak {
    // A pointer to a member lets one table serve both the prompts that set these fields and the
    // statistics that compare them.
    s16b object_type::*field;
    std::string_view prompt;
};

constexpr Tweak tweaks[] = {
    {&object_type::pval, "Enter new 'pval' setting: "},
    {&object_type::to_a, "Enter new 'to_a' setting: "},
    {&object_type::to_h, "Enter new 'to_h' setting: "},
    {&object_type::to_d, "Enter new 'to_d' setting: "},
};

void wiz_tweak_item(object_type& object) {
    for (const auto [field, prompt] : tweaks) {
        // For a chest pval is bounded by the table of traps: with 64 entries the limits would be
        // -63 and 63. Other values may use the range -32767 to 32767, which fits the s16b field.
        const bool picks_traps = field == &object_type::pval && object.tval == TVAL_CHEST;
        const int limit =
            picks_traps ? static_cast<int>(chest_traps.size()) - 1 : std::numeric_limits<s16b>::max();
        const auto value = ask_number(prompt, object.*field, 5, -limit, limit);
        if (!value) return;
        // Each answer goes into the object and onto the screen at once. Escape skips the remaining
        // fields but keeps those already set.
        object.*field = *value;
        wiz_display_item(object);
    }
}

void wiz_quantity_item(object_type& object) {
    // Escape keeps the old number. An answer of 0 is raised to 1, so the stack cannot become
    // empty.
    object.number = ask_number("Quantity: ", object.number, 2, 1, MAX_STACK_SIZE - 1).value_or(object.number);
}

struct Grade {
    char key;
    std::string_view name;
    Quality quality;
};

constexpr Grade grades[] = {
    {'n', "normal", QUALITY_ANY},
    {'g', "good", QUALITY_GOOD},
    {'e', "excellent", QUALITY_GREAT},
};

const Grade* grade_of_key(int key) {
    const Grade* grade = std::ranges::find(grades, key, &Grade::key);
    // Escape and all other keys outside the table give null, which callers use as the sign that no
    // grade was chosen. The pointer refers to the constant table and stays valid.
    return grade == std::end(grades) ? nullptr : grade;
}

void wiz_reroll_item(object_type& object) {
    // Rolls go into this second copy, so Escape leaves the object as it was before the reroll
    // began.
    object_type rolled = object;
    while (true) {
        const int key = ask_about(rolled, "[a]ccept, [n]ormal, [g]ood, [e]xcellent, [s]pecial? ");
        if (key == 'a') object = rolled;
        if (key == 'a' || key == ESCAPE) return;
        if (const Grade* grade = grade_of_key(key)) {
            // Each roll starts from a fresh object of the same kind; otherwise the magic of one
            // roll would be piled on the last. Earlier tweaks and the quantity are not carried
            // over.
            rolled = object_prep(object.k_idx);
            apply_magic(rolled, dun_level, FixedArtifacts::barred, grade->quality);
        } else if (key == 's') {
            rolled = object_prep(object.k_idx);
            create_artifact(rolled, false);
        }
    }
}

// Statistics

constexpr int STATISTICS_ROLLS = 100001;

struct Tally {
    int rolls = 0;
    int matches = 0;
    int better = 0;
    int worse = 0;
    int other = 0;

    void compare(const object_type& rolled, const object_type& tested) {
        // An object of another kind is not counted here, though the caller still counts the roll.
        // The four results can thus add up to less than the number of rolls.
        if (rolled.tval != tested.tval || rolled.sval != tested.sval) return;
        bool higher = false;
        bool lower = false;
        for (const Tweak& tweak : tweaks) {
            higher |= rolled.*tweak.field > tested.*tweak.field;
            lower |= rolled.*tweak.field < tested.*tweak.field;
        }
        // Against a tested item with to_h 5 and to_d 5, and the other fields equal, a roll of 7
        // and 5 is better, 3 and 5 worse, 7 and 3 other, and 5 and 5 a match.
        ++(higher ? (lower ? other : better) : (lower ? worse : matches));
    }

    [[nodiscard]] std::string text() const {
        return format("Rolls: %ld, Matches: %ld, Better: %ld, Worse: %ld, Other: %ld", rolls, matches, better,
                      worse, other);
    }
};

Tally roll_many(const object_type& tested, Quality quality) {
    Tally tally;
    for (; tally.rolls < STATISTICS_ROLLS; tally.rolls++) {
        // The count is shown at each of the first 100 rolls and then at every hundredth. As the
        // limit is 100001, the last count shown while rolling is 100000.
        if (tally.rolls < 100 || tally.rolls % 100 == 0) {
            // The flag is set again before each inkey call; a result of 0 means that no key was
            // pressed and the rolling goes on.
            inkey_scan = true;
            if (inkey() != 0) break;
            prt(tally.text(), 0, 0);
            Term_fresh();
        }
        // Declared inside the loop, so it is destroyed at the end of each roll and lasts longer
        // than the object rolled.
        const TemporaryQuarks artifact_names;
        if (const auto rolled = make_object(quality)) {
            // A fixed artifact must be given free again at once, or it could turn up in just one
            // roll of the whole series.
            release_artifact(*rolled);
            tally.compare(*rolled, tested);
        }
    }
    flush();
    return tally;
}

void wiz_statistics(const object_type& object) {
    // While the tested artifact is marked as existing it would not be rolled, and there would be
    // no matches to count.
    release_artifact(object);
    while (const Grade* grade =
               grade_of_key(ask_about(object, "Roll for [n]ormal, [g]ood, or [e]xcellent treasure? "))) {
        msg_format("Creating a lot of %s items. Base level = %d.", grade->name, dun_level);
        msg_flush();
        msg_print(roll_many(object, grade->quality).text());
        msg_flush();
    }
    // Undoes the release above. It runs on the one way out of the loop, after any key that is not
    // a grade.
    if (object.name1 != 0) a_info[object.name1].cur_num = 1;
}

// The editor

// The changed copy, when the player accepts it.
std::optional<object_type> edit(object_type copy) {
    const FullScreen screen;
    while (true) {
        const int key = ask_about(copy, "[a]ccept [s]tatistics [r]eroll [t]weak [q]uantity? ");
        if (key == ESCAPE) return std::nullopt;
        if (key == 'a') return copy;
        // Statistics come before the artifact test because they are allowed for artifacts too.
        // Rerolling, tweaking and resizing are not, and once a reroll has made the copy an
        // artifact they are shut off as well.
        if (key == 's') wiz_statistics(copy);
        if (is_artifact(copy)) continue;
        if (key == 'r') wiz_reroll_item(copy);
        if (key == 't') wiz_tweak_item(copy);
        if (key == 'q') wiz_quantity_item(copy);
    }
}

// The item keeps its place in the world, whatever it has become.
void replace_item(ItemRef item, object_type edited) {
    object_type& original = item.object();
    // These fields say where the item lies, what follows it in its list and who holds it. A
    // rerolled copy is a newly prepared object without them, so they are taken from the original.
    edited.iy = original.iy;
    edited.ix = original.ix;
    edited.next_o_idx = original.next_o_idx;
    edited.held_m_idx = original.held_m_idx;
    edited.marked = original.marked;
    // The difference has to be taken before the original is overwritten. A stack that goes from
    // weight 50 to 80 adds 30 to the total; an item that is not carried leaves it unchanged.
    if (item.is_carried()) total_weight += stack_weight(edited) - stack_weight(original);
    original = edited;

    // The new values may affect the player's bonuses, the stacking and order of the pack and
    // several windows, so all of these are marked for renewal.
    p_ptr->update |= UPDATE_BONUSES;
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP | WINDOW_SPELL | WINDOW_PLAYER;
}

}  // namespace

void do_cmd_wiz_play() {
    const auto item = get_item("Play with which object? ", "You have nothing to play with.", USE_ANYWHERE);
    if (!item) return;
    // edit takes its argument by value, and this is where the working copy is made.
    const auto edited = edit(item->object());
    msg_print(edited ? "Changes accepted." : "Changes ignored.");
    if (edited) replace_item(*item, *edited);
}

}  // namespace tolvern
