/*
 * Builds an object in stages: `make_base_object` picks a special artifact or a kind, `apply_magic`
 * adds the magic, and `make_object` sets the count and rates the result. Kinds are drawn for
 * `object_level`, while `rating` compares them with `dun_level`. A fixed artifact made here is
 * already marked as existing, so an object that finds no place has to be released.
 */
#include "rules/object/make.hpp"

#include <algorithm>
#include <optional>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/display/map.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/pool.hpp"

namespace tolvern {
namespace {

// Judges the kind alone, before any magic, so a weapon passes with bonuses of 0 and fails with a
// penalty.
bool kind_is_good(int k_idx) {
    const object_kind& kind = k_info[k_idx];
    const int sval = kind.sval;

    if (is_ammo(kind.tval)) return kind.tval != TVAL_SHOT;
    if (is_weapon(kind.tval)) return kind.to_h >= 0 && kind.to_d >= 0;
    if (is_armor(kind.tval)) return kind.to_a >= 0;
    if (is_book(kind.tval)) return kind.tval != TVAL_ARCANE_BOOK && sval >= SVAL_BOOK_FIRST_RARE;
    if (kind.tval == TVAL_AMULET) {
        return sval == SVAL_AMULET_RUDE_HEALTH || sval == SVAL_AMULET_SLEEPLESS_EYE ||
               sval == SVAL_AMULET_MIRROR || sval == SVAL_AMULET_MANY_WARDS;
    }
    if (kind.tval == TVAL_RING) {
        return sval == SVAL_RING_WRAITH_FORM || sval == SVAL_RING_SPEED || sval == SVAL_RING_RESISTANCES ||
               sval == SVAL_RING_FLURRIES;
    }
    return false;
}

// A good kind is drawn as if from ten levels deeper.
int draw_good_kind() {
    get_obj_num_hook = kind_is_good;
    get_obj_num_prep();
    const int k_idx = get_obj_num(object_level + 10);
    // The hook has to be cleared and the table prepared again, or later ordinary draws would yield
    // only good kinds.
    get_obj_num_hook = nullptr;
    get_obj_num_prep();
    return k_idx;
}

// One of the artifacts that no ordinary object turns into.
std::optional<object_type> make_artifact_special() {
    for (int tries = 2 * dun_level + 100; tries > 0; --tries) {
        const int a_idx = randint1(ART_FIRST_NORMAL - 1);
        const artifact_type& artifact = a_info[a_idx];
        if (!artifact_turns_up(artifact)) continue;

        const int k_idx = find_kind(artifact.tval, artifact.sval);
        if (k_idx == 0) continue;
        const int too_deep = k_info[k_idx].level - object_level;
        // A kind 4 levels too deep passes once in 20.
        if (too_deep > 0 && !one_in(5 * too_deep)) continue;

        object_type object = object_prep(k_idx);
        // `name1` alone is enough, as `apply_magic` fills in the rest from it.
        object.name1 = a_idx;
        return object;
    }
    return std::nullopt;
}

std::optional<object_type> make_base_object(bool good) {
    if (one_in(good ? 10 : 1000)) {
        if (const std::optional<object_type> artifact = make_artifact_special()) return artifact;
    }
    const int k_idx = good ? draw_good_kind() : get_obj_num(object_level);
    if (k_idx == 0) return std::nullopt;
    return object_prep(k_idx);
}

bool has_room_for_object(int y, int x) {
    return in_bounds(y, x) && is_clean_floor(y, x);
}

void put_down(const object_type& object, int y, int x) {
    if (add_to_pile(object, y, x) == 0) {
        release_artifact(object);
        return;
    }
    note_spot(y, x);
    lite_spot(y, x);
}

}  // namespace

std::optional<object_type> make_object(Quality quality) {
    std::optional<object_type> made = make_base_object(quality.good);
    if (!made) return std::nullopt;

    object_type& object = *made;
    apply_magic(object, object_level, FixedArtifacts::allowed, quality);
    if (object.tval == TVAL_SPIKE || is_ammo(object.tval)) {
        // Both rolls end at 42, but seven dice of six start at 7 and average 24.5, while six of
        // seven start at 6 and average 24.
        object.number = p_ptr->pclass == CLASS_ARCHER ? damroll(7, 6) : damroll(6, 7);
    }

    const int out_of_depth = kind_of(object).level - dun_level;
    if (out_of_depth > 0 && !is_cursed(object) && !is_broken(object)) {
        rating += out_of_depth;
        object_mention(object);
    }
    return made;
}

object_type make_gold() {
    // At `object_level` 10 this gives 1 to 7; the next line usually takes 1 off, or once in 12
    // adds 0 to 10. The result is never below 0.
    int coin = (3 + Rand_div(object_level + 2)) / 2;
    coin += one_in(12) ? Rand_div(object_level + 1) : -1;
    if (coin_type != COIN_ANY) coin = coin_type;

    object_type gold = object_prep(GOLD_KIND_FIRST + std::min(coin, GOLD_KIND_COUNT - 1));
    const int base = kind_of(gold).cost;
    // A base of 20 gives 28 to 180 here, and 29 to 188 after the next line.
    gold.pval = base + 8 * randint1(base);
    gold.pval += randint1(8);
    return gold;
}

void place_object(int y, int x, Quality quality) {
    // Tested before making anything, so that no artifact is used up on a grid that can't take it.
    if (!has_room_for_object(y, x)) return;
    if (const std::optional<object_type> object = make_object(quality)) put_down(*object, y, x);
}

void place_gold(int y, int x) {
    if (has_room_for_object(y, x)) put_down(make_gold(), y, x);
}

void acquirement(int y, int x, int num, bool great) {
    for (int i = 0; i < num; ++i) {
        const std::optional<object_type> gift = make_object(great ? QUALITY_GREAT : QUALITY_GOOD);
        // A failed draw isn't repeated, so fewer than `num` may fall.
        if (gift) drop_near(*gift, NEVER_BREAKS, y, x);
    }
}

}  // namespace tolvern
