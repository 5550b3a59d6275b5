/*
 * Tells what is on a grid as a chain of short sentences on the top line, waiting for a key after
 * each. A `Description` makes one pass: monster, what it carries, objects on the floor, then the
 * feature. Each step leaves in `subject_` and `relation_` the opening of the next sentence, and in
 * `key_` the answer that decides whether the pass goes on. `target_set_aux` starts a fresh pass
 * for as long as the last key is a return.
 */
#include "rules/display/grid_description.hpp"

#include <algorithm>
#include <string>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/object.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/terrain.hpp"
#include "rules/combat/hit.hpp"
#include "rules/display/map.hpp"
#include "rules/display/recall.hpp"
#include "rules/display/targeting.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/monster/description.hpp"
#include "rules/object/description.hpp"
#include "rules/player/requests.hpp"
#include "term/keys.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

struct HealthGrade {
    int percent = 0;  // at least
    std::string_view living{};
    std::string_view lifeless{};
};

// Must run from the highest percentage down, since the first grade that fits is taken. The last
// one, at 0, catches whatever is left.
constexpr HealthGrade health_grades[] = {
    {100, "unhurt", "undamaged"},
    {60, "somewhat wounded", "somewhat damaged"},
    {25, "wounded", "damaged"},
    {10, "badly wounded", "badly damaged"},
    {0, "almost dead", "almost destroyed"},
};

std::string_view subject_for(const monster_race& race) {
    if (race.flags1 & MON_F1_FEMALE) return "She is ";
    if (race.flags1 & MON_F1_MALE) return "He is ";
    return "It is ";
}

std::string weight_note(const object_type& object) {
    // The weight is in tenths of a pound and is not multiplied by the number in the stack: 125
    // gives " (12.5 lb)".
    return show_weights ? format(" (%d.%d lb)", object.weight / 10, object.weight % 10) : "";
}

// One pass over a grid. Each line is a sentence about what the line before it named: "You see an
// orc", "He is carrying a dagger", "He is on a staircase".
class Description {
public:
    Description(Grid grid, TargetMode mode, std::string_view info) : grid_{grid}, mode_{mode}, info_{info} {
        if (grid == player_grid()) {
            subject_ = "You are ";
            relation_ = "on ";
        }
    }

    // Returns the last key pressed.
    int run() {
        // While `image` is set the real contents are not told, and the pass ends after this one
        // line.
        if (p_ptr->image) {
            tell("something strange");
        } else if (tell_monster() && tell_objects()) {
            tell_feature();
        }
        return key_;
    }

private:
    // Like the `tell_` functions, this returns whether the player wants to hear more.
    bool goes_on() const { return is_return(key_) || (key_ == ' ' && mode_ == TARGET_LOOK); }

    void show_line(std::string_view text) {
        prt(format("%s%s%s", subject_, relation_, text), 0, 0);
        // Puts the cursor on the grid being described while the key is awaited.
        move_cursor_relative(grid_.y, grid_.x);
        key_ = inkey();
        boring_ = false;
    }

    bool tell(std::string_view thing) {
        show_line(format("%s [%s]", thing, info_));
        return goes_on();
    }

    void show_recall(const monster_type& monster) {
        const SavedScreen screen;
        screen_roff(monster.r_idx);
        Term_addstr(-1, ATTR_WHITE, format("  [r,%s]", info_));
        key_ = inkey();
    }

    bool tell_monster() {
        const monster_type& monster = m_list[cave_at(grid_).m_idx];
        // A monster out of sight is passed over without a word, and the pass goes on to the
        // objects.
        if (!monster.ml) return true;

        const std::string name = monster_desc(monster, MDESC_INDEF_VISIBLE);
        track_if_visible(monster);
        handle_stuff();

        const std::string line = format("%s (%s)%s%s[r,%s]", name, look_mon_desc(monster),
                                        monster.smart & SMART_CLONE ? " (clone)" : "",
                                        is_pet(monster) ? " (friendly) " : "", info_);
        // The key that closes the recall replaces the 'r'. Another 'r' brings the line back, while
        // a space or return goes straight on to the load.
        do {
            show_line(line);
            if (key_ == 'r') show_recall(monster);
        } while (key_ == 'r');
        return goes_on() && tell_load(monster);
    }

    bool tell_load(const monster_type& monster) {
        subject_ = subject_for(race_of(monster));
        relation_ = "carrying ";
        for (const object_type& object : objects_held_by(monster)) {
            if (!tell(object_full_name(object))) return false;
            relation_ = "also carrying ";
        }
        // Whatever follows the load is told as the place where the monster stands, even if it
        // carried nothing: "He is on a staircase".
        relation_ = "on ";
        return true;
    }

    bool tell_objects() {
        for (const object_type& object : objects_at(grid_.y, grid_.x)) {
            if (!object.marked) continue;
            if (!tell(object_full_name(object) + weight_note(object))) return false;
            // The next sentence speaks of this stack, so its number decides between "They are on"
            // and "It is on".
            subject_ = object.number > 1 ? "They are " : "It is ";
            relation_ = "on ";
        }
        return true;
    }

    void tell_feature() {
        const cave_type& place = cave_at(grid_);
        const bool known = (place.info & GRID_REMEMBERED) || player_can_see_bold(grid_.y, grid_.x);
        const int feat = known ? f_info[place.feat].mimic : int{TERRAIN_NOTHING};
        // Plain ground is worth a line only if nothing else was told. A pass thus reads at least
        // one key, and `run` does not return the initial 0.
        if (!boring_ && is_plain_ground(feat)) return;

        // An empty relation means that the sentence still begins "You see " and needs no
        // preposition. Otherwise features numbered from the closed door upwards are stood "in",
        // the rune excepted.
        if (!relation_.empty() && feat >= TERRAIN_CLOSED_DOOR && feat != TERRAIN_EXPLOSIVE_RUNE)
            relation_ = "in ";
        const std::string_view name = feat == TERRAIN_NOTHING ? "unknown grid" : feature_name(f_info[feat]);
        std::string_view article = !name.empty() && is_a_vowel(name.front()) ? "an " : "a ";
        // Replaces the article altogether, so that the shop's name follows "the entrance to the ".
        if (is_store_entrance(feat)) article = "the entrance to the ";
        tell(format("%s%s", article, name));
    }

    Grid grid_;
    TargetMode mode_;
    std::string_view info_;
    std::string_view subject_ = "You see ";
    std::string_view relation_;
    bool boring_ = true;  // nothing has been told yet
    int key_ = 0;
};

}  // namespace

std::string_view look_mon_desc(const monster_type& monster) {
    const monster_race& race = race_of(monster);
    const bool lifeless =
        (race.flags3 & (MON_F3_UNDEAD | MON_F3_DEMON | MON_F3_NONLIVING)) || race_symbol_in(race, "Egv");
    // Full health is settled before the division, which also keeps a `maxhp` of 0 with no negative
    // `hp` from dividing by zero. Rounding down keeps "unhurt" for full health: 199 of 200 gives
    // 99, "somewhat wounded". Negative hit points count as 0, so a grade is always found.
    const int percent = monster.hp >= monster.maxhp ? 100 : std::max(100 * monster.hp / monster.maxhp, 0);
    const HealthGrade& grade = *std::ranges::find_if(
        health_grades, [percent](const HealthGrade& candidate) { return percent >= candidate.percent; });
    return lifeless ? grade.lifeless : grade.living;
}

int target_set_aux(int y, int x, TargetMode mode, std::string_view info) {
    while (true) {
        const int key = Description{{y, x}, mode, info}.run();
        // A return that ends a pass begins the description again. Other keys, including the space
        // that ends a look, go to the caller.
        if (!is_return(key)) return key;
    }
}

}  // namespace tolvern
