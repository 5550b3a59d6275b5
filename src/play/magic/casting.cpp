/*
 * Lets the player browse, study and cast from spell books. The three commands start alike:
 * can_read looks for obstacles, then choose_book asks for the book. Studying and casting go on to
 * offers_spell, which makes sure that the book has something suitable before get_spell or
 * granted_prayer settles on a spell. A cast then ends in miscast or in the spell's own effect, and
 * both are paid for at the end, unless the effect was abandoned. The flag `known` runs through the
 * helpers and tells spells to cast from spells to study.
 */
#include "play/magic/casting.hpp"

#include <algorithm>
#include <optional>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "play/magic/magic_menu.hpp"
#include "play/magic/mana.hpp"
#include "play/magic/spell_lists.hpp"
#include "play/magic/spells.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/monster/horror.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/requests.hpp"
#include "rules/player/spell_failure.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr std::string_view CANNOT_READ = "You cannot read books!";
constexpr std::string_view NO_READABLE_BOOKS = "You have no books that you can read.";

// Values of `known`.
constexpr bool TO_CAST = true;
constexpr bool TO_STUDY = false;

// Casting on too little mana may hurt the body: one chance in two, and for good one chance in four.
constexpr Overdraft overdrawn_spell{STAT_CON, "You have damaged your health!", [] { return one_in(2); },
                                    [] { return one_in(4); }};

bool prays() {
    return mp_ptr->spell_book == SPELL_BOOK_PRAYERS;
}

// Says what stands in the way, if anything does.
bool can_read(std::string_view without_magic, bool lit_anyway = false) {
    // Only the first obstacle found is named. `lit_anyway` makes up for missing light but not for
    // blindness.
    if (p_ptr->realm1 == REALM_NONE) {
        msg_print(without_magic);
    } else if (p_ptr->blind || (no_lite() && !lit_anyway)) {
        msg_print("You cannot see!");
    } else if (p_ptr->confused) {
        msg_print("You are too confused!");
    } else {
        return true;
    }
    return false;
}

std::optional<SpellBook> choose_book(std::string_view prompt, std::string_view none) {
    const auto item = get_item(prompt, none, USE_INVEN_OR_FLOOR, mp_ptr->spell_book);
    if (!item) return std::nullopt;
    const SpellBook book{item->object()};
    // Tracks the book's kind and has the pending updates handled now, before any spell menu opens.
    object_kind_track(item->object().k_idx);
    handle_stuff();
    return book;
}

// Without this check get_spell could open a menu in which accept_spell refuses every entry.
bool offers_spell(const SpellBook& book, bool known) {
    return std::ranges::any_of(book.spells, [&](int spell) { return spell_okay(spell, known, book.realm); });
}

bool accept_spell(int spell, int realm, std::string_view verb, bool known, bool confirm) {
    if (!spell_okay(spell, known, realm)) {
        bell();
        msg_format("You may not %s that %s.", verb, spell_noun());
        return false;
    }
    // Without `confirm` the question is skipped and the spell accepted at once.
    return !confirm || get_check(format("%^s %s (%d mana, %d%% fail)? ", verb, spell_name(realm, spell),
                                        spell_terms(spell, realm).smana, spell_chance(spell, realm)));
}

// Asks for one of the spells of a book that offers some.
std::optional<int> get_spell(const SpellBook& book, std::string_view verb, bool known) {
    // A spell remembered for repetition is taken without a menu only if it is in this book and
    // still allowed; otherwise the player is asked as usual.
    const auto repeated = repeat_pull();
    if (repeated && std::ranges::count(book.spells, *repeated) && spell_okay(*repeated, known, book.realm))
        return repeated;

    show_spell_choices();
    const auto index = choose_from_menu({
        .prompt = magic_menu_prompt(spell_noun(), verb, SPELLS_PER_BOOK),
        .count = SPELLS_PER_BOOK,
        .starts_open = show_choices_main != 0,
        .print_list = [&] { print_spells(book, MAGIC_MENU_ROW, MAGIC_MENU_COLUMN); },
        .accept =
            [&](int page, bool confirm) {
                return accept_spell(book.spells[page], book.realm, verb, known, confirm);
            },
    });
    show_spell_choices();
    if (!index) return std::nullopt;
    // Stores the number of the spell, not its place in the menu, because the check above looks for
    // it in book.spells.
    repeat_push(book.spells[*index]);
    return book.spells[*index];
}

// Those who pray have no say in what they are granted.
std::optional<int> granted_prayer(const SpellBook& book) {
    std::optional<int> granted;
    int candidates = 0;
    for (const int spell : book.spells) {
        // Gives each candidate the same chance in a single pass. The first is taken for certain,
        // the second replaces it one time in two, the third one time in three; of three, the first
        // survives with 1/2 * 2/3 = 1/3.
        if (spell_okay(spell, TO_STUDY, book.realm) && one_in(++candidates)) granted = spell;
    }
    return granted;
}

void report_learnable(std::string_view adjective) {
    msg_format("You can learn %d %s %s%s.", p_ptr->new_spells, adjective, spell_noun(),
               p_ptr->new_spells == 1 ? "" : "s");
}

// Needs new_spells above zero, which do_cmd_study checks, since the count is lowered here.
void learn(int spell, int realm) {
    energy_use = FULL_TURN;
    knowledge_of(spell, realm).mark_learned();
    // Adding SPELLS_PER_REALM keeps a spell of the second realm apart from the one with the same
    // number in the first. When no entry is free the spell is still learned, but its place in the
    // order goes unrecorded.
    const auto free_entry = std::ranges::find(spell_order, SPELL_ORDER_EMPTY);
    if (free_entry != spell_order.end())
        *free_entry = spell + (realm == p_ptr->realm2 ? SPELLS_PER_REALM : 0);

    msg_format("You have learned the %s of %s.", spell_noun(), spell_name(realm, spell));
    sound(SOUND_STUDY);
    if (--p_ptr->new_spells) report_learnable("more");
    p_ptr->old_spells = p_ptr->new_spells;
    p_ptr->redraw |= REDRAW_STUDY;
}

void suffer_miscast_death_spell(int spell, int volume) {
    // The last volume strikes at the mind half the time, and then neither the damage nor the loss
    // of experience below follows.
    if (volume == BOOKS_PER_REALM - 1 && one_in(2)) return sanity_blast_from_book();
    msg_print("It hurts!");
    take_hit(damroll(volume + 1, 6), "a miscast Death spell");
    // Spell 20 would cost 20 * 250 = 5000 experience.
    if (spell > 15 && one_in(6) && !p_ptr->hold_life) lose_exp(spell * 250);
}

void reward_first_success(int spell, int realm) {
    const SpellKnowledge knowledge = knowledge_of(spell, realm);
    // The mark makes the reward a single one for each spell: slevel 10 and sexp 4 give 40 points
    // once.
    if (knowledge.worked()) return;
    knowledge.mark_worked();
    const magic_type& terms = spell_terms(spell, realm);
    gain_exp(terms.slevel * terms.sexp);
}

}  // namespace

// In two realms, the greater the spell the likelier its failure is to do harm.
void miscast(int spell, const SpellBook& book) {
    report_failure(format("You failed to get the %s off!", spell_noun()));
    // Spell 20 does harm on rolls of 1 to 19, or 19 times in 100; spells 0 and 1 never do.
    if (book.realm == REALM_CHAOS && randint1(100) < spell) {
        msg_print("You produce a chaotic effect!");
        wild_magic(spell);
    } else if (book.realm == REALM_DEATH && randint1(100) < spell) {
        suffer_miscast_death_spell(spell, book.volume);
    }
}

void do_cmd_browse() {
    if (!can_read(CANNOT_READ, is_store_entrance(cave[py][px].feat))) return;
    const auto book = choose_book("Browse which book? ", NO_READABLE_BOOKS);
    if (!book) return;

    // Has to come before the list is printed, as it keeps the screen beneath until the function
    // ends.
    const SavedScreen under_list;
    print_spells(*book, MAGIC_MENU_ROW, MAGIC_MENU_COLUMN);
    prt("", 0, 0);
    put_str("[Press any key to continue]", 0, 23);
    inkey();
}

void do_cmd_study() {
    if (!can_read(CANNOT_READ)) return;
    if (p_ptr->new_spells == 0) return msg_format("You cannot learn any new %ss!", spell_noun());
    report_learnable("new");
    msg_flush();

    const auto book = choose_book("Study which book? ", NO_READABLE_BOOKS);
    if (!book) return;
    if (!offers_spell(*book, TO_STUDY))
        return msg_format("You cannot learn any %ss in that book.", spell_noun());
    if (const auto spell = prays() ? granted_prayer(*book) : get_spell(*book, "study", TO_STUDY))
        learn(*spell, book->realm);
}

void do_cmd_cast() {
    if (!can_read("You cannot cast spells!")) return;
    const auto book = choose_book("Use which book? ", format("You have no %s books!", spell_noun()));
    if (!book) return;
    if (!offers_spell(*book, TO_CAST))
        return msg_format("You don't know any %ss in that book.", spell_noun());

    const std::string_view verb = prays() ? "recite" : "cast";
    const auto spell = get_spell(*book, verb, TO_CAST);
    if (!spell) return;

    const int mana = spell_terms(*spell, book->realm).smana;
    // Too little mana is a warning, not a bar. A player who insists goes on, and overdrawn_spell
    // sets the price.
    if (mana > p_ptr->csp) {
        msg_format("You do not have enough mana to %s this %s.", verb, spell_noun());
        if (!get_check("Attempt it anyway? ")) return;
    }

    // A failed cast costs the same mana as a successful one.
    if (percent_chance(spell_chance(*spell, book->realm))) {
        miscast(*spell, *book);
    } else if (spell_of(book->realm, *spell).effect.aim_and_run() == Outcome::abandoned) {
        return;
    } else {
        reward_first_success(*spell, book->realm);
    }
    pay_for_casting(mana, overdrawn_spell);
}

}  // namespace tolvern
