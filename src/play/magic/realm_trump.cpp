// The realm of Trump: the magic of cards, for travel and for summoning.
#include <algorithm>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "play/magic/common_spells.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/physique.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {

// Supplies the 32 Trump spells, most of them summonings, and the deck of cards behind Shuffle. A
// summoning trump is described by a constant Summons, which trump_of() turns into an effect that
// calls either a friend or a foe. shuffle() rolls for a card, shows it and runs its effect. Nearly
// everything that summons goes through call_friend() or call_foe(), which tell the player when
// nobody comes; mass_trump() and the Devil's card do not. Death's card makes one to three calls.
void draw_death() {
    // The bound is drawn afresh each time.
    for (int calls = 0; calls < randint1(3); calls++) activate_hi_summon();
}

namespace {

// Names for the last argument of summon_specific_friendly(). Only friendly calls take it;
// call_foe() has no such choice.
constexpr bool WITH_GROUP = true;
constexpr bool ALONE = false;

// Passes the result through, so a caller can report failure and still act on success in a single
// expression.
bool answered(bool came) {
    if (!came) msg_print("Nobody answers to your Trump call.");
    return came;
}

bool call_foe(SummonType type, int level) {
    return answered(summon_specific(py, px, level, type));
}

bool call_friend(SummonType type, int level, bool group) {
    return answered(summon_specific_friendly(py, px, level, type, group));
}

// Summoning

struct Odds {
    // A draw from 0 to out_of - 1 means rebellion when it is below this. {2, 5} is therefore two
    // chances in five.
    int chances;
    int out_of;
};

// The foe and the pet are separate because the hostile call may draw on a different type from the
// friendly one, as it does for animals and ancient dragons.
struct Summons {
    std::string_view picture;  // what the caster concentrates on, if anything
    Odds rebels;
    SummonType foe;
    SummonType pet;
    bool group;
    // Spoken only if the hostile creature really came.
    std::string_view rebellion;
};

constexpr Summons lesser_trumps{"the lesser trumps", {1, 10}, SUMMON_MINOR,
                                SUMMON_MINOR,        ALONE,   "The summoned creature is pissed!"};
constexpr Summons animal{"the trump of an animal", {2, 5}, SUMMON_ANIMAL,
                         SUMMON_NATURE_ANIMAL,     ALONE,  "The summoned animal gets angry!"};
constexpr Summons monster{"the trump of a monster", {2, 5}, SUMMON_MONSTER,
                          SUMMON_NO_UNIQUE,         ALONE,  "The summoned creature gets angry!"};
// The most rebellious of the trumps, at three in six.
constexpr Summons elemental{
    "", {3, 6}, SUMMON_ELEMENTAL, SUMMON_ELEMENTAL, ALONE, "You fail to control the elemental creature!"};
constexpr Summons spiders{"the trump of a spider", {2, 5},     SUMMON_SPIDER,
                          SUMMON_SPIDER,           WITH_GROUP, "The summoned spiders get angry!"};
constexpr Summons reptiles{"the trump of a reptile",          {2, 5}, SUMMON_HYDRA, SUMMON_HYDRA, WITH_GROUP,
                           "The summoned reptile gets angry!"};
constexpr Summons hounds{"the trump of a hound", {2, 5},     SUMMON_HOUND,
                         SUMMON_HOUND,           WITH_GROUP, "The summoned hounds get angry!"};
constexpr Summons cyberdemon{"the trump of a Cyberdemon",          {3, 10}, SUMMON_CYBER, SUMMON_CYBER, ALONE,
                             "The summoned Cyberdemon gets angry!"};
constexpr Summons undead{
    "the trump of an undead creature",         {3, 10}, SUMMON_UNDEAD, SUMMON_UNDEAD, WITH_GROUP,
    "The summoned undead creature gets angry!"};
constexpr Summons dragon{"the trump of a dragon", {3, 10},    SUMMON_DRAGON,
                         SUMMON_DRAGON,           WITH_GROUP, "The summoned dragon gets angry!"};
constexpr Summons demon{"the trump of a demon", {3, 10},    SUMMON_DEMON,
                        SUMMON_DEMON,           WITH_GROUP, "The summoned demon gets angry!"};
constexpr Summons ancient_dragon{
    "the trump of an ancient dragon", {3, 10},    SUMMON_HI_DRAGON,
    SUMMON_HI_DRAGON_NO_UNIQUE,       WITH_GROUP, "The summoned ancient dragon gets angry!"};
constexpr Summons greater_undead{"the trump of a greater undead being",
                                 {3, 10},
                                 SUMMON_HI_UNDEAD,
                                 SUMMON_HI_UNDEAD_NO_UNIQUE,
                                 WITH_GROUP,
                                 "The summoned greater undead creature gets angry!"};

// The effect holds a reference, not a copy, so the Summons must outlive it. The constants above
// last as long as the program; a temporary passed here would leave the effect pointing at nothing.
MagicEffect trump_of(const Summons& summons) {
    return [&summons] {
        if (!summons.picture.empty()) msg_format("You concentrate on %s...", summons.picture);
        // For {1, 10}, a draw of 0 rebels and 1 to 9 obey. One call is made either way: a friend
        // who fails to come isn't replaced by a foe.
        if (Rand_div(summons.rebels.out_of) >= summons.rebels.chances) {
            call_friend(summons.pet, p_ptr->lev, summons.group);
        } else if (call_foe(summons.foe, p_ptr->lev)) {
            msg_print(summons.rebellion);
        }
    };
}

void phantasmal_servant() {
    // The level is one and a half times the player's, rounded down: 49 at level 33.
    if (call_friend(SUMMON_PHANTOM, p_ptr->lev * 3 / 2, ALONE)) msg_print("'Your wish, master?'");
}

void mass_trump() {
    msg_print("You concentrate on several trumps at once...");
    bool came = false;
    // Level 40 plays 7 trumps, each with its own three chances in ten of rebelling.
    for (int trump = 0; trump < p_ptr->lev / 10 + 3; trump++) {
        if (Rand_div(10) >= 3) {
            // The |= runs the summoning even when something has already come. Writing came ||
            // summon_specific_friendly(...) would stop calling after the first success.
            came |= summon_specific_friendly(py, px, p_ptr->lev, SUMMON_NO_UNIQUE, WITH_GROUP);
        } else if (summon_specific(py, px, p_ptr->lev, SUMMON_MONSTER)) {
            msg_print("A summoned creature gets angry!");
            came = true;
        }
    }
    // The summonings above bypass call_friend() and call_foe(), so the complaint is made once at
    // most, and only if all of them failed.
    answered(came);
}

void become_living_trump() {
    constexpr int teleport_at_will = 12;
    constexpr int teleport_at_random = 17;
    // An even toss decides which of the two mutations is tried. Nothing is said if it isn't
    // gained.
    if (gain_random_mutation(one_in(2) ? teleport_at_random : teleport_at_will))
        msg_print("You have turned into a Living Trump.");
}

// The deck

void draw_fool() {
    do_dec_stat(STAT_INT);
    do_dec_stat(STAT_WIS);
}

void draw_strange_monster() {
    // Draws from the whole run of SummonType between these two, so the order of that enumeration
    // matters: a type added between them becomes a card that can turn up here.
    call_foe(static_cast<SummonType>(rand_between(SUMMON_MOLD, SUMMON_MIMIC)), dun_level * 3 / 2);
}

// The type and group are fixed when the deck is made, but dun_level is a global and is read when
// the card is drawn.
MagicEffect friendly_card(SummonType type, bool group) {
    return [=] { call_friend(type, dun_level * 3 / 2, group); };
}

void draw_judgement() {
    do_cmd_rerate();
    // The new rating is given in any case; the rest is for players who have mutations to lose.
    if (!has_any_mutation()) return;
    msg_print("You are cured of all mutations.");
    remove_all_mutations();
    // Comes after the removal, so that it works from the emptied set.
    apply_mutation_change();
}

void draw_world() {
    if (p_ptr->exp >= PLAYER_EXP_MAX) return;
    msg_print("You feel more experienced.");
    // The gain is a twenty-fifth of the experience held, plus one so that a player with none still
    // gets something. 10000 gives 401, and the limit of 5000 is reached at 124975.
    gain_exp(std::min(p_ptr->exp / 25 + 1, 5000));
}

struct Card {
    // A card answers to the rolls above the previous card's number, up to and including its own.
    // The Devil, at 9 after Death's 4, has rolls 5 to 9.
    int highest_roll;
    std::string_view message;
    MagicEffect effect;
};

// Serves both as the top of the roll and as the number of the last card, which keeps the two in
// step.
constexpr int DECK_SIZE = 120;
constexpr std::string_view FRIEND_CARD = "It's the picture of a friendly monster.";
constexpr std::string_view TELEPORT_CARD = "It's a teleport trump card.";

// Must stay in rising order of highest_roll, because shuffle() searches it by halves, and must end
// at DECK_SIZE so that no roll falls past the last card. The deck is built once, so effects that
// depend on the player or the dungeon read them inside their lambdas.
const Card deck[] = {
    {4, "Oh no! It's Death!", draw_death},
    {9, "Oh no! It's the Devil!", [] { summon_specific(py, px, dun_level, SUMMON_DEMON); }},
    {17, FRIEND_CARD, [] { call_friend(SUMMON_MINOR, p_ptr->lev, ALONE); }},
    {21, "It's the swords of discord.", [] { aggravate_monsters(1, false); }},
    {25, "It's the Fool.", draw_fool},
    {29, "It's the picture of a strange monster.", draw_strange_monster},
    {32, "It's the Moon.", [] { unlite_area(10, 3); }},
    {37, "It's the Wheel of Fortune.", [] { wild_magic(Rand_div(SPELLS_PER_REALM)); }},
    {39, TELEPORT_CARD, teleport_by(10)},
    {41, "It's Justice.", [] { set_blessed(p_ptr->blessed + p_ptr->lev); }},
    {46, TELEPORT_CARD, teleport_by(100)},
    {51, TELEPORT_CARD, teleport_by(200)},
    {59, "It's the Tower.", wall_breaker},
    {71, "It's Temperance.", sleep_monsters_touch},
    {79, "It's the Tower.", [] { earthquake(py, px, 5); }},
    {81, FRIEND_CARD, friendly_card(SUMMON_MOLD, WITH_GROUP)},
    {83, FRIEND_CARD, friendly_card(SUMMON_BAT, WITH_GROUP)},
    {85, FRIEND_CARD, friendly_card(SUMMON_VORTEX, ALONE)},
    {87, FRIEND_CARD, friendly_card(SUMMON_TREASURE, WITH_GROUP)},
    {95, "It's the Lovers.", [](int dir) { charm_monster(dir, std::min<int>(p_ptr->lev, 20)); }},
    {100, "It's the Hermit.", wall_stone},
    {110, "It's the Judgement.", draw_judgement},
    {119, "It's the Sun.", wiz_lite},
    {DECK_SIZE, "It's the World.", draw_world},
};

Outcome shuffle() {
    const bool sharper = p_ptr->pclass == CLASS_ROGUE || p_ptr->pclass == CLASS_HIGH_MAGE;
    // Rogues and high mages trade ten off the die for a fifth of their level. At level 20 they
    // roll 5 to 114, which rules out Death; at level 50, 11 to 120, which just reaches the top of
    // the deck. A higher sum would find no card.
    const int roll = sharper ? randint1(DECK_SIZE - 10) + p_ptr->lev / 5 : randint1(DECK_SIZE);
    // Finds the first card whose number is not below the roll: a 22 passes over the 21 and lands
    // on the Fool at 25.
    const Card& card = *std::ranges::lower_bound(deck, roll, {}, &Card::highest_roll);
    msg_print("You shuffle the deck and draw a card...");
    msg_print(card.message);
    // The card is already shown when its effect asks for a direction, as the Lovers do. The
    // outcome of that aiming is handed back as the outcome of the spell.
    return card.effect.aim_and_run();
}

}  // namespace

SpellTable trump_spells(Caster caster) {
    const int plev = caster.plev;
    // Level 40 gives 39 / 3 + 3 = 16 dice. The text shows them, while the roll itself is made at
    // each casting.
    const int blast_dice = (plev - 1) / 3 + 3;
    // The trump_of() rows name the constants above, and these rows are where their odds and types
    // take effect. Level-based numbers in the other rows are fixed as the table is built.
    return {{
        teleport_spell("Phase Door", 10),
        {"Mind Blast", [=](int dir) { fire_ball(PT_MIND_BLAST, dir, damroll(blast_dice, 4), 0); },
         dice_info(blast_dice, 4)},
        {"Shuffle", shuffle, " random"},
        {"Detect Minds", detect_monsters_mental},
        teleport_spell("Teleport", 2 * plev + 100),
        dimension_door_spell(plev),
        {"Minor Trump", trump_of(lesser_trumps)},
        {"Teleport Away", beam_of(PT_TELEPORT_AWAY, plev)},

        brand_spell("Trump Branding", BRAND_UNSTABLE),
        {"Teleport Level", teleport_player_level},
        bolt_spell("Nexus Bolt", caster.beam + 20, PT_NEXUS, (plev - 5) / 3 + 9, 8),
        {"Phantasmal Servant", phantasmal_servant},
        recall_spell(),
        {"Trump Animal", trump_of(animal)},
        {"Trump Monster", trump_of(monster)},
        {"Conjure Elemental", trump_of(elemental)},

        {"Apportation", fetch_up_to(200), " wgt 20lbs"},
        {"Trump Spiders", trump_of(spiders)},
        {"Trump Reptiles", trump_of(reptiles)},
        {"Trump Hounds", trump_of(hounds)},
        {"Banish", [=] { banish_monsters(4 * plev); }},
        {"Living Trump", become_living_trump},
        dispel_spell("Death Dealing", dispel_living, 5 * plev),
        {"Trump Cyberdemon", trump_of(cyberdemon)},

        {"Trump Divination", detect_all},
        {"Trump Lore", identify_fully},
        {"Trump Undead", trump_of(undead)},
        {"Trump Dragon", trump_of(dragon)},
        {"Mass Trump", mass_trump},
        {"Trump Demon", trump_of(demon)},
        {"Trump Ancient Dragon", trump_of(ancient_dragon)},
        {"Trump Greater Undead", trump_of(greater_undead)},
    }};
}

}  // namespace tolvern
