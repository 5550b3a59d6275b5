/*
 * Carries out the monster blows that take or spoil what the player owns. Thefts of gold and items
 * first give the player a chance to foil them, while the draining and eating blows have no such
 * roll. Blows against the pack pick their target by random probing, so they can come away with
 * nothing although something suitable is there. The losses are made directly in the player's gold
 * and inventory, mostly with flags set for a later redraw.
 */
#include "rules/monster/theft.hpp"

#include <algorithm>
#include <string_view>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/stat_tables.hpp"
#include "rules/monster/damage.hpp"
#include "rules/object/description.hpp"
#include "rules/object/pack.hpp"
#include "rules/object/pool.hpp"
#include "rules/object/store_stock.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// The first of ten random pack slots that holds something the monster `wants`; null when none does.
template <typename Wants>
object_type* rummage(const Wants& wants) {
    // Slots are drawn with replacement, so the same one may come up twice and a suitable object
    // may be missed.
    for (int attempt = 0; attempt < 10; ++attempt) {
        object_type& object = inventory[Rand_div(INVEN_PACK)];
        if (object.k_idx != 0 && wants(object)) return &object;
    }
    return nullptr;
}

// The chance in percent is the dexterity table entry plus the player's level: an entry of 30 at
// level 25 gives 55. A paralyzed player never foils a thief.
bool foils_thief() {
    return !p_ptr->paralyzed && percent_chance(adj_dex_safe[p_ptr->stat_ind[STAT_DEX]] + p_ptr->lev);
}

// The text begins with "%sour", which the prefix completes to "Your" or "One of your". Call this
// before the stack is reduced, since it reads the count and the slot.
void report_loss(std::string_view text, const object_type& stack, DescMode mode) {
    msg_format(text, stack.number > 1 ? "One of y" : "Y", object_desc(stack, NO_ARTICLE, mode),
               index_to_label(slot_of(stack)));
}

void lose_one(const object_type& stack) {
    // The slot is worked out once, before the stack shrinks, so that both calls act on the same
    // place.
    const int slot = slot_of(stack);
    inven_item_increase(slot, -1);
    inven_item_optimize(slot);
}

// With 1000 coins the loss is 101 to 125. With 60000 the first roll exceeds 5000, so it is
// replaced by 3000 plus 1 to 3000. The last line caps the loss at what the player has, which gives
// 0 for an empty purse.
int roll_stolen_gold() {
    int gold = std::max(p_ptr->au / 10 + randint1(25), 2);
    if (gold > 5000) gold = p_ptr->au / 20 + randint1(3000);
    return std::min(gold, p_ptr->au);
}

// What the thief can neither carry nor sell is lost.
void make_off_with(const monster_type& thief, const object_type& loot) {
    if (testing_carry) {
        add_to_load(loot, monster_index(thief));
    } else if (race_name_has(race_of(thief), "Black Market") && one_in(2)) {
        if (cheat_xtra || cheat_peek) msg_print("Moving object to Black Market...");
        move_to_black_market(loot);
    }
}

}  // namespace

bool steal_gold() {
    if (foils_thief()) {
        msg_print("You quickly protect your money pouch!");
        // A foiled thief still flees two times in three.
        return !one_in(3);
    }

    const int gold = roll_stolen_gold();
    p_ptr->au -= gold;
    if (gold <= 0) {
        msg_print("Nothing was stolen.");
    } else {
        msg_print("Your purse feels lighter.");
        msg_print(p_ptr->au > 0 ? format("%ld coins were stolen!", gold) : "All of your coins were stolen!");
    }
    p_ptr->redraw |= REDRAW_GOLD;
    p_ptr->window |= WINDOW_PLAYER;
    return true;
}

bool steal_item(const monster_type& thief) {
    if (foils_thief()) {
        msg_print("You grab hold of your backpack!");
        return true;
    }

    // Artifacts and cursed objects are never taken.
    const object_type* stack =
        rummage([](const object_type& object) { return !is_artifact(object) && !is_cursed(object); });
    if (!stack) return false;

    report_loss("%sour %s (%c) was stolen!", *stack, DESC_FULL);
    // The single stolen piece is split off while the stack is still whole; only then does the pack
    // lose it.
    make_off_with(thief, part_of(*stack, 1));
    lose_one(*stack);
    return true;
}

void drain_charges(monster_type& monster) {
    object_type* device = rummage([](const object_type& object) {
        return (object.tval == TVAL_STAFF || object.tval == TVAL_WAND) && object.pval > 0;
    });
    if (!device) return;

    msg_print("Energy drains from your pack!");
    // The healing must come before the charges are cleared. A level 20 monster that finds two
    // staffs with pval 5 gets 20 * 5 * 2 = 200 points.
    restore_hit_points(monster, fighting_level(race_of(monster)) * device->pval * device->number);
    device->pval = 0;
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    p_ptr->window |= WINDOW_INVEN;
}

void eat_food() {
    const object_type* food = rummage([](const object_type& object) { return object.tval == TVAL_FOOD; });
    if (!food) return;

    report_loss("%sour %s (%c) was eaten!", *food, DESC_NAME);
    lose_one(*food);
}

void eat_light() {
    object_type& light = inventory[INVEN_LITE];
    if (light.pval <= 0 || is_artifact(light)) return;

    // Takes 251 to 500 turns of light but leaves at least 1, so this blow alone never puts the
    // light out: 300 becomes something from 1 to 49.
    light.pval = std::max(light.pval - 250 - randint1(250), 1);
    if (!p_ptr->blind) msg_print("Your light dims.");
    p_ptr->window |= WINDOW_EQUIP;
}

}  // namespace tolvern
