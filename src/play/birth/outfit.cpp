/*
 * Gives a newborn character food, tools, light and the three things of his class. An item starts
 * as a `Kind`, becomes an object in `make`, may be marked by `store_bought` and improved for a
 * quick start, and enters the pack through `give`. Race, class, realms and weapon choice are read
 * from `*p_ptr` and must be final by then.
 */
#include "play/birth/outfit.hpp"

#include <array>

#include "base/random.hpp"
#include "model/ego_item.hpp"
#include "model/game_state.hpp"
#include "model/object_class.hpp"
#include "model/object_consumables.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/potions.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/pack.hpp"

namespace tolvern {
namespace {

// Names an object before it exists. `sval` defaults to 0, so a `Kind` made from a `tval` alone
// means the first of its sort, as with the realm books.
struct Kind {
    int tval = TVAL_NONE;
    int sval = 0;

    bool operator==(const Kind&) const = default;
};

// These two stand for the first book of the character's own realms.
constexpr Kind first_realm_book{-1};
// Negative, to differ from the real kinds and from each other. `suited_to_character` must replace
// both before `make` looks them up.
constexpr Kind second_realm_book{-2};

constexpr Kind dagger{TVAL_SWORD, SVAL_SWORD_DAGGER};
constexpr Kind gladius{TVAL_SWORD, SVAL_SWORD_GLADIUS};
constexpr Kind arming_sword{TVAL_SWORD, SVAL_SWORD_ARMING_SWORD};
constexpr Kind falchion{TVAL_SWORD, SVAL_SWORD_FALCHION};
constexpr Kind mace{TVAL_HAFTED, 5};
constexpr Kind pike{TVAL_POLEARM, 8};
constexpr Kind bearded_axe{TVAL_AXE, 8};
constexpr Kind river_stone{TVAL_SHOT, 0};
constexpr Kind robe{TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE};
constexpr Kind quilted_jacket{TVAL_SOFT_ARMOR, 4};
constexpr Kind gambeson{TVAL_SOFT_ARMOR, 6};
constexpr Kind mail_shirt{TVAL_HARD_ARMOR, 3};
constexpr Kind brigandine{TVAL_HARD_ARMOR, 4};
constexpr Kind ring_of_soft_landings{TVAL_RING, 7};
constexpr Kind ring_of_sustain_strength{TVAL_RING, 10};
constexpr Kind ring_of_sustain_intelligence{TVAL_RING, 11};
constexpr Kind ring_of_resist_fear{TVAL_RING, 38};

// Indexed by `pclass`, so the rows must follow the numbering of the classes. Where the first item
// is written out with its values it needs the name `Kind`: a bare brace there would be taken for
// the array's own inner brace.
constexpr std::array<Kind, 3> player_init[MAX_CLASS] = {
    {ring_of_resist_fear, falchion, brigandine},                            // Warrior
    {first_realm_book, dagger, second_realm_book},                          // Mage
    {first_realm_book, mace, second_realm_book},                            // Priest
    {first_realm_book, dagger, quilted_jacket},                             // Rogue
    {first_realm_book, gladius, {TVAL_BOW, SVAL_BOW_ARROWS_X2}},            // Ranger
    {first_realm_book, arming_sword, mail_shirt},                           // Paladin
    {first_realm_book, arming_sword, gambeson},                             // Warrior-Mage
    {first_realm_book, arming_sword, mail_shirt},                           // Chaos-Warrior
    {first_realm_book, {TVAL_POTION, SVAL_POTION_HEAL_300}, robe},          // Monk
    {gladius, {TVAL_POTION, SVAL_POTION_RESTORE_MANA}, quilted_jacket},     // Mindcrafter
    {first_realm_book, dagger, ring_of_sustain_intelligence},               // High-Mage
    {ring_of_resist_fear, {TVAL_POTION, SVAL_POTION_HEROISM}, brigandine},  // Weaponmaster
    {ring_of_resist_fear, {TVAL_BOW, SVAL_BOW_SHOTS_X2}, gambeson},         // Archer
    {Kind{TVAL_POTION, SVAL_POTION_BERSERK}, arming_sword, brigandine},     // Beastmaster
};

// By `wm_choice`, from the hafted weapons on.
constexpr Kind weaponmaster_weapons[] = {mace, pike, bearded_axe, arming_sword};

// A race that has a ring's power by nature gets another ring.
Kind suited_to_character(Kind kind) {
    // The realm is known only now, which is why the table cannot hold the book itself.
    if (kind == first_realm_book) return {realm_book_tval(p_ptr->realm1)};
    if (kind == second_realm_book) return {realm_book_tval(p_ptr->realm2)};
    if (kind == ring_of_resist_fear && p_ptr->prace == RACE_BARBARIAN) return ring_of_sustain_strength;
    if (kind == ring_of_sustain_intelligence && p_ptr->prace == RACE_MINDFLAYER) return ring_of_soft_landings;
    return kind;
}

// Quantity is settled here, so later steps treat a whole stack as one object.
object_type make(Kind kind, int number = 1) {
    return part_of(object_prep(lookup_kind(kind.tval, kind.sval)), number);
}

object_type store_bought(object_type object) {
    object.ident |= IDENT_STORE;
    return object;
}

void give(object_type object) {
    // An object without a kind is passed over silently, and the character simply gets one thing
    // less.
    if (object.k_idx == 0) return;
    object_aware(object);
    // Done before the object is carried, so that it enters the pack already identified.
    object_known(object);
    inven_carry(object);
}

int quick_start_weapon_ego() {
    switch (p_ptr->realm1) {
        // The brand is the rarer outcome: 1 in 5 here, against 4 in 5 for the slaying weapon.
        case REALM_LIFE: return one_in(5) ? EGO_BRAND_COLD : EGO_SLAY_EVIL;
        case REALM_NATURE: return one_in(4) ? EGO_BRAND_ELEC : EGO_SLAY_ANIMAL;
        case REALM_CHAOS: return one_in(4) ? EGO_BRAND_FIRE : EGO_SLAY_DEMON;
        case REALM_DEATH: return one_in(5) ? EGO_BRAND_POIS : EGO_SLAY_UNDEAD;
        // Drawing between two constants relies on the brands being numbered without a gap.
        case REALM_TRUMP: return one_in(4) ? rand_between(EGO_BRAND_ACID, EGO_BRAND_COLD) : EGO_UNSTABLE;
        default:
            // Realms without a case of their own, and characters without a realm, choose evenly
            // between two ranges.
            return one_in(2) ? rand_between(EGO_SLAY_ELEMENTAL, EGO_BRAND_COLD)
                             : rand_between(EGO_SLAY_ANIMAL, EGO_SLAY_DRAGON);
    }
}

// Works on the object before it is given. Rings, potions and books match no branch and are only
// marked as fully identified.
void improve_for_quick_start(object_type& object) {
    object.ident |= IDENT_FULLY;
    // Takes the melee weapons as one unbroken run of `tval` numbers, the same run that the weapon
    // choice is drawn from.
    if (object.tval >= TVAL_HAFTED && object.tval <= TVAL_SWORD) {
        object.name2 = quick_start_weapon_ego();
        object.to_h += rand_between(2, 5);
        object.to_d += rand_between(2, 3);
        // Skipped for an ego without a `pval`, which would otherwise ask for a roll from 1 to 0.
        if (const int max_pval = e_info[object.name2].max_pval) object.pval = randint1(max_pval);
        // Comes after `name2` is set, because the power depends on the ego.
        roll_ego_power(object);
    } else if (object.tval == TVAL_SOFT_ARMOR || object.tval == TVAL_HARD_ARMOR) {
        object.name2 = rand_between(EGO_BODY_RES_ELEC, EGO_BODY_RES_COLD);
        object.to_a += rand_between(3, 5);
    } else if (object.tval == TVAL_BOW) {
        object.to_h += rand_between(2, 6);
        object.to_d += rand_between(2, 3);
    } else if (object.tval == TVAL_SHOT) {
        object.to_h += rand_between(3, 5);
        object.to_d += rand_between(3, 5);
    }
}

// The route for equipment, and the only one that a quick start improves; food, light and the wand
// go to `give` directly.
void give_gear(Kind kind, int number = 1) {
    object_type object = store_bought(make(kind, number));
    if (quick_start) improve_for_quick_start(object);
    give(object);
}

void give_food() {
    const int meals = rand_between(5, 8);
    // Tested before `astral`, so an astral golem or vampire gets 5 to 8 scrolls and no extra.
    // Other astral characters get 10 to 13 rations.
    if (p_ptr->prace == RACE_GOLEM || p_ptr->prace == RACE_VAMPIRE) {
        give(store_bought(make({TVAL_SCROLL, SVAL_SCROLL_SATISFY_HUNGER}, meals)));
    } else {
        give(make({TVAL_FOOD, SVAL_FOOD_RATION}, p_ptr->astral ? meals + 5 : meals));
    }
}

void give_tools_of_class() {
    if (p_ptr->pclass == CLASS_HIGH_MAGE && p_ptr->realm1 == REALM_SORCERY) {
        object_type wand = make({TVAL_WAND, SVAL_WAND_MAGIC_MISSILE});
        wand.pval = rand_between(11, 20);
        give(wand);
    }
    // A choice of `TVAL_HAFTED` gives index 0, the mace; the table must keep the order of the
    // `tval` numbers.
    if (p_ptr->pclass == CLASS_WEAPONMASTER) give_gear(weaponmaster_weapons[p_ptr->wm_choice - TVAL_HAFTED]);
    if (p_ptr->pclass == CLASS_ARCHER) give_gear(river_stone, 20);
}

void give_light() {
    // An astral vampire still gets his scrolls, while other astral characters leave with no light
    // at all.
    if (p_ptr->prace == RACE_VAMPIRE) {
        give(store_bought(make({TVAL_SCROLL, SVAL_SCROLL_DARKNESS}, rand_between(5, 8))));
    } else if (!p_ptr->astral) {
        object_type torches = make({TVAL_LITE, SVAL_LITE_TORCH}, rand_between(4, 8));
        torches.pval = 2000;
        give(torches);
    }
}

}  // namespace

void player_outfit() {
    give_food();
    if (p_ptr->astral) give(make({TVAL_SCROLL, SVAL_SCROLL_IDENTIFY}, 75));
    give_tools_of_class();
    give_light();
    // The class table is translated item by item, so a replaced ring or book goes through the same
    // improvement as the rest.
    for (const Kind kind : player_init[p_ptr->pclass]) give_gear(suited_to_character(kind));
}

}  // namespace tolvern
