/*
 * Changes single items for the better or, when it goes wrong, for the worse: enchanting, branding,
 * blessing, rustproofing, recharging and turning to gold. Each command asks for an item with
 * get_item, gives up with false if none comes back, then hands the object to a helper and requests
 * the redraws and recalculations. enchant is the shared core: enchant_spell calls it once for each
 * kind of bonus, and lay_brand uses it to strengthen a fresh brand. It rolls through try_to_raise,
 * which may also lift a curse by way of the curse code.
 */
#include "rules/effect/enchant.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "base/random.hpp"
#include "model/ego_item.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/effect/curses.hpp"
#include "rules/effect/identify.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/sensing.hpp"
#include "rules/object/value.hpp"
#include "term/command.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"

namespace tolvern {
namespace {

// The words with which a message speaks of an item.
struct Wording {
    // A copy of the name, so a Wording made before a change still names the item as it was.
    std::string name;
    std::string_view owner;  // "your" or "the"
    std::string_view verb_ending;
    std::string_view is;
    std::string_view was;

    explicit Wording(ItemRef item)
        : name{object_name(item.object())},
          owner{item.is_carried() ? "your" : "the"},
          verb_ending{item.object().number > 1 ? "" : "s"},
          is{item.object().number > 1 ? "are" : "is"},
          was{item.object().number > 1 ? "were" : "was"} {}
};

// Enchanting

struct Bonus {
    // Pairs a request flag with the member it raises, so that enchant and resist_blessing can loop
    // over the three bonuses.
    int eflag = 0;
    s16b object_type::*field = nullptr;
};

constexpr Bonus bonuses[] = {
    {ENCH_TOHIT, &object_type::to_h},
    {ENCH_TODAM, &object_type::to_d},
    {ENCH_TOAC, &object_type::to_a},
};

// By bonus, the chance in a thousand that it will not rise.
constexpr int enchant_table[] = {0,   50,  100, 150, 200, 300, 400, 500, 600, 700, 900,
                                 905, 910, 915, 920, 930, 950, 970, 980, 990, 1000};
// The last index, 20, where the chance of failure is 1000 and nothing rises any more.
constexpr int MAX_ENCHANTMENT = std::size(enchant_table) - 1;

// An object's `pval` takes up some of the room for enchantment.
int failure_chance(const object_type& object, int bonus) {
    // A penalty can always be raised, and must not reach the table as an index.
    if (bonus < 0) return 0;
    // `pval` counts only towards the limit. A bonus of 5 with a `pval` of 3 fails 300 times in a
    // thousand, as without it; with a `pval` of 16 the sum of 21 passes the limit and the try is
    // bound to fail.
    return enchant_table[bonus + std::max<int>(object.pval, 0) > MAX_ENCHANTMENT ? MAX_ENCHANTMENT : bonus];
}

bool try_to_raise(object_type& object, s16b& bonus) {
    // A chance of 300 fails on the rolls 1 to 300; 0 never fails, 1000 always does.
    if (randint1(1000) <= failure_chance(object, bonus)) return false;
    // Artifacts need a second success, at even odds.
    if (is_artifact(object) && !percent_chance(50)) return false;
    ++bonus;

    const bool breakable = is_cursed(object) && !(object_flags(object).flags3 & OBJ_F3_PERMA_CURSE);
    // Uses the raised bonus, so the step from -1 to 0 already gives the curse a chance to break.
    // Each further step gives another; a permanent curse gets none.
    if (breakable && bonus >= 0 && percent_chance(25)) {
        msg_print("The curse is broken!");
        lift_curse(object);
    }
    return true;
}

// Branding

struct Brand {
    std::string_view onset{};
    int ego = EGO_NONE;   // for a plain weapon
    ObjectFlags flags{};  // for one that has an ego already
};

// From BRAND_CHAOS on.
constexpr Brand named_brands[] = {
    {"is engulfed in raw Chaos!", EGO_CHAOTIC, {OBJ_F1_CHAOTIC}},
    {"begins to drip poison.", EGO_BRAND_POIS, {OBJ_F1_BRAND_POIS}},
    {"thirsts for blood!", EGO_VAMPIRIC, {OBJ_F1_VAMPIRIC}},
    {"seems very unstable now.", EGO_UNSTABLE, {.flags1 = OBJ_F1_SLAY_EVIL, .flags3 = OBJ_F3_TELEPORT}},
};

// brand_weapon draws one of these at random for BRAND_ELEMENTAL.
constexpr Brand elemental_brands[] = {
    {"is engulfed in flames!", EGO_BRAND_FIRE, {OBJ_F1_BRAND_FIRE}},
    {"is engulfed in ice!", EGO_BRAND_COLD, {OBJ_F1_BRAND_COLD}},
    {"starts throwing off sparks!", EGO_BRAND_ELEC, {OBJ_F1_BRAND_ELEC}},
    {"starts dripping acid!", EGO_BRAND_ACID, {OBJ_F1_BRAND_ACID}},
};

bool bears(const object_type& weapon, const Brand& brand) {
    // The chaos blade is named here because the flags below are those of the ego and the object
    // itself, not of its kind.
    const bool chaos_blade = weapon.tval == TVAL_SWORD && weapon.sval == SVAL_SWORD_CHAOS_BLADE;
    if (chaos_blade && brand.ego == EGO_CHAOTIC) return true;
    // Looks at the first flag set only, so for EGO_UNSTABLE a weapon that already slays evil
    // counts as bearing the brand, whether or not it teleports.
    return (e_info[weapon.name2].flags1 | weapon.art_flags1) & brand.flags.flags1;
}

bool can_take(const object_type& weapon, const Brand& brand) {
    const bool handheld = is_melee_weapon(weapon.tval) || weapon.tval == TVAL_DIGGER;
    // Being single, plain of artifact powers and uncursed lets lay_brand change the object without
    // splitting a stack or dealing with a curse. `branded` limits a weapon to one brand.
    return handheld && weapon.number == 1 && !is_artifact(weapon) && !weapon.branded && !is_cursed(weapon) &&
           !bears(weapon, brand);
}

void lay_brand(object_type& weapon, const Brand& brand) {
    // Taken before the ego changes, so the message names the weapon as it was.
    const std::string name = object_name(weapon);
    // An object holds one ego. A weapon that has one keeps it and gets the brand as flags of its
    // own; a plain one becomes the brand's ego.
    if (weapon.name2 != EGO_NONE) {
        add_own_flags(weapon, brand.flags);
    } else {
        weapon.name2 = static_cast<byte_hack>(brand.ego);
        if (brand.ego == EGO_UNSTABLE) weapon.pval = static_cast<s16b>(randint1(3));
    }
    msg_format("Your %s %s", name, brand.onset);

    // At level 40 this makes 5 to 7 tries, each rolling for to-hit and to-dam separately.
    enchant(weapon, randint1(3) + p_ptr->lev / 10, ENCH_TOHIT | ENCH_TODAM);
    roll_ego_power(weapon);

    // No shop will pay for it, so the inscription keeps it from being destroyed as worthless.
    weapon.branded = true;
    weapon.ident |= IDENT_BROKEN | IDENT_FULLY;
    // An earlier inscription is kept in front of the mark.
    weapon.note = static_cast<u16b>(quark_add(weapon.note ? format("%s !k", inscription_of(weapon)) : "!k"));
}

void request_equipment_refresh() {
    p_ptr->update |= UPDATE_BONUSES;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP;
}

// Blessing

// Returns whether the curse gave way.
bool bless_away_curse(object_type& weapon, u32b flags3, const Wording& words) {
    // A permanent curse always holds, a heavy one 32 times in a hundred; any other gives way.
    if ((flags3 & OBJ_F3_PERMA_CURSE) || ((flags3 & OBJ_F3_HEAVY_CURSE) && percent_chance(32))) {
        msg_format("The black aura on %s %s disrupts the blessing!", words.owner, words.name);
        return false;
    }
    msg_format("A malignant aura leaves %s %s.", words.owner, words.name);
    mark_uncursed(weapon);
    p_ptr->update |= UPDATE_BONUSES;
    p_ptr->window |= WINDOW_EQUIP;
    return true;
}

void resist_blessing(object_type& weapon, const Wording& words) {
    msg_print("The artifact resists your blessing!");
    bool weakened = false;
    for (const Bonus& kind : bonuses) {
        s16b& bonus = weapon.*kind.field;
        // Penalties and zeros stay as they are, so blessing an artifact without bonuses changes
        // nothing here.
        if (bonus <= 0) continue;
        --bonus;
        // Tested after the first loss: +7 falls to +6 and perhaps to +5, while +6 stops at +5.
        if (bonus > 5 && percent_chance(33)) --bonus;
        weakened = true;
    }
    if (weakened) {
        msg_print("There is a static feeling in the air...");
        msg_format("%^s %s %s disenchanted!", words.owner, words.name, words.was);
    }
}

// Recharging

// A rod's `pval` is the time until it is ready.
void recharge_rod(object_type& rod, int strength) {
    // Rods of a higher level backfire more often. With a strength of 60 and a level of 50 it is
    // one time in 22.
    if (one_in((strength - kind_of(rod).level + 100) / 5)) {
        msg_print("The recharge backfires, draining the rod further!");
        // A wait of 50 becomes 300. The limit keeps the result, at most 20198, within 16 bits.
        if (rod.pval < 10000) rod.pval = static_cast<s16b>(2 * rod.pval + 200);
    } else {
        // A strength of 60 takes 120 to 480 off the wait, which stops at zero, when the rod is
        // ready.
        rod.pval = static_cast<s16b>(std::max(0, rod.pval - strength * damroll(2, 4)));
    }
}

void add_charges(ItemRef item, int strength) {
    object_type& device = item.object();
    const int level = kind_of(device).level;
    // Charges still in the device raise the risk. With a strength of 60 and a level of 20 it is
    // one in 9 when empty and one in 6 with four charges.
    if (one_in((strength - level - 10 * device.pval + 100) / 15)) {
        msg_print("There is a bright flash of light.");
        // The whole stack is lost, not one device.
        use_up(item, device.number);
    } else {
        // In the same example the device gains 3 to 5 charges. A higher level narrows the range,
        // but three are certain.
        device.pval = static_cast<s16b>(device.pval + 3 + Rand_div(strength / (level + 2) + 1));
        device.ident &= ~IDENT_EMPTY;
    }
}

// Alchemy

// Only an artifact withstands it, and the player can tell.
void withstand_alchemy(object_type& artifact) {
    // The inscription records what the attempt gave away about the object.
    artifact.note = static_cast<u16b>(quark_add(value_check_aux1(artifact)));
    artifact.ident |= IDENT_SENSE;
    p_ptr->notice |= NOTICE_COMBINE;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP;
}

void transmute(const object_type& object, int amount, std::string_view name) {
    const int value = object_value_real(object);
    // No gold is paid, but alchemy still uses the object up.
    if (value <= 0) return msg_format("You turn %s to fool's gold.", name);

    // Halved for each piece before multiplying: three objects worth 25 bring 36 coins, not 37.
    const int coins = value / 2 * amount;
    msg_format("You turn %s to %ld coins worth of gold.", name, coins);
    p_ptr->au += coins;
    p_ptr->redraw |= REDRAW_GOLD;
    p_ptr->window |= WINDOW_PLAYER;
}

}  // namespace

bool item_tester_hook_weapon(const object_type& object) {
    return is_weapon(object.tval);
}

bool item_tester_hook_armour(const object_type& object) {
    return is_armor(object.tval);
}

bool item_tester_hook_weapon_armour(const object_type& object) {
    return is_weapon(object.tval) || is_armor(object.tval);
}

bool item_tester_hook_recharge(const object_type& object) {
    return has_charges(object.tval) || object.tval == TVAL_ROD;
}

bool enchant(object_type& object, int n, int eflag) {
    // A try takes on one object of a stack in `number`; twenty missiles count as one object.
    const int bulk = object.number * 100 / (is_ammo(object.tval) ? 20 : 1);
    bool rose = false;
    for (int tries = 0; tries < n; ++tries) {
        // Four swords make a bulk of 400, so a try takes one time in four. Forty arrows make 200
        // and it takes every other time; up to twenty it always does.
        if (Rand_div(bulk) >= 100) continue;
        for (const Bonus& bonus : bonuses) {
            // Each bonus asked for gets its own roll within the try, and one success is enough for
            // the result.
            if (eflag & bonus.eflag) rose |= try_to_raise(object, object.*bonus.field);
        }
    }
    if (rose) request_item_refresh();
    return rose;
}

bool enchant_spell(int num_hit, int num_dam, int num_ac) {
    // Any number of armour tries limits the choice to armour; otherwise a weapon is asked for.
    const std::optional<ItemRef> item =
        get_item("Enchant which item? ", "You have nothing to enchant.", USE_ANYWHERE,
                 num_ac ? item_tester_hook_armour : item_tester_hook_weapon);
    if (!item) return false;

    const Wording words{*item};
    msg_format("%^s %s glow%s brightly!", words.owner, words.name, words.verb_ending);
    bool rose = enchant(item->object(), num_hit, ENCH_TOHIT);
    // `|=` lets every kind be tried even after an earlier one rose. A count of zero makes no
    // tries.
    rose |= enchant(item->object(), num_dam, ENCH_TODAM);
    rose |= enchant(item->object(), num_ac, ENCH_TOAC);
    if (!rose) report_failure("The enchantment failed.");
    // True tells the caller that an item was chosen, even when the enchantment failed.
    return true;
}

bool brand_weapon(WeaponBrand brand_type) {
    const std::optional<ItemRef> item = get_item("Brand which weapon? ", "You have no weapon to brand.",
                                                 USE_ANYWHERE, item_tester_hook_weapon);
    if (!item) return false;

    object_type& weapon = item->object();
    const Brand& element = random_element(elemental_brands);
    // The subtraction makes the brand an index, so named_brands must keep the order of the
    // WeaponBrand values from BRAND_CHAOS on.
    const Brand& brand = brand_type == BRAND_ELEMENTAL ? element : named_brands[brand_type - BRAND_CHAOS];
    if (!can_take(weapon, brand)) {
        // Nothing has been changed yet, so a refusal leaves the weapon as it was.
        report_failure(weapon.branded ? "You've already Branded this item." : "The Branding failed.");
        return false;
    }
    lay_brand(weapon, brand);
    request_equipment_refresh();
    return true;
}

bool bless_weapon() {
    const std::optional<ItemRef> item = get_item("Bless which weapon? ", "You have no weapon to bless.",
                                                 USE_ANYWHERE, item_tester_hook_weapon);
    if (!item) return false;

    object_type& weapon = item->object();
    const Wording words{*item};
    const u32b flags3 = object_flags(weapon).flags3;
    // A curse that holds ends the attempt, which still counts as made. One that gives way lets the
    // blessing go on.
    if (is_cursed(weapon) && !bless_away_curse(weapon, flags3, words)) return true;
    if (flags3 & OBJ_F3_BLESSED) {
        msg_format("%^s %s %s blessed already.", words.owner, words.name, words.was);
        return true;
    }

    // Two times in three an artifact resists and may lose bonuses; the third time it is blessed
    // like any other weapon.
    if (is_artifact(weapon) && !one_in(3)) {
        resist_blessing(weapon, words);
    } else {
        msg_format("%^s %s shine%s!", words.owner, words.name, words.verb_ending);
        weapon.art_flags3 |= OBJ_F3_BLESSED;
    }
    p_ptr->update |= UPDATE_BONUSES;
    p_ptr->window |= WINDOW_EQUIP | WINDOW_PLAYER;
    return true;
}

bool rustproof() {
    const std::optional<ItemRef> item =
        get_item("Rustproof which piece of armour? ", "You have nothing to rustproof.", USE_ANYWHERE,
                 item_tester_hook_armour);
    if (!item) return false;

    object_type& armor = item->object();
    const Wording words{*item};
    armor.art_flags3 |= OBJ_F3_IGNORE_ACID;
    // The protection is given in any case, but a penalty is mended only when no curse is on the
    // armour.
    if (armor.to_a < 0 && !is_cursed(armor)) {
        msg_format("%^s %s look%s as good as new!", words.owner, words.name, words.verb_ending);
        armor.to_a = 0;
    }
    msg_format("%^s %s %s now protected against corrosion.", words.owner, words.name, words.is);
    request_equipment_refresh();
    return true;
}

bool recharge(int num) {
    const std::optional<ItemRef> item = get_item("Recharge which item? ", "You have nothing to recharge.",
                                                 USE_INVEN_OR_FLOOR, item_tester_hook_recharge);
    if (!item) return false;

    // In a rod `pval` is a wait to be shortened, in the other devices charges to be added, so the
    // two need opposite sums.
    if (item->object().tval == TVAL_ROD) {
        recharge_rod(item->object(), num);
    } else {
        add_charges(*item, num);
    }
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    p_ptr->window |= WINDOW_INVEN;
    return true;
}

bool alchemy() {
    // Asking for the quantity uses the count up.
    const bool counted = command_arg > 0;
    const std::optional<ItemRef> item =
        get_item("Turn which item to gold? ", "You have nothing to turn to gold.", USE_INVEN_OR_FLOOR);
    if (!item) return false;

    object_type& object = item->object();
    const int amount = object.number > 1 ? get_quantity({}, object.number) : 1;
    // Asking for none is a way to back out.
    if (amount <= 0) return false;

    // Names only the part to be changed, so the question and the messages show the chosen number
    // and not the whole stack.
    const std::string name = object_full_name(part_of(object, amount));
    // A count given beforehand stands for consent, and so does auto_destroy for an object valued
    // at nothing.
    const bool needs_asking = !counted && !(auto_destroy && object_value(object) <= 0);
    if (needs_asking && !get_check(format("Really turn %s to gold? ", name))) return false;

    // Found out only after the question, so the player learns of it by trying. The artifact is not
    // used up.
    if (is_artifact(object)) {
        msg_format("You fail to turn %s to gold!", name);
        withstand_alchemy(object);
        return false;
    }
    transmute(object, amount, name);
    // Comes last, since transmute still reads the object's value.
    use_up(*item, amount);
    return true;
}

}  // namespace tolvern
