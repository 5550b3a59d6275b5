/*
 * Works out which spells a book holds and what the character knows of them, and prints them as a
 * book's menu or as a list of both realms. A SpellBook turns an object into spell numbers;
 * print_spells formats each with its level, mana and failure chance. Both displays take their view
 * of a spell from familiarity_with, which rests on knowledge_of. The realms, level and class come
 * from the shared p_ptr.
 */
#include "play/magic/spell_lists.hpp"

#include <string>

#include "base/format.hpp"
#include "model/colors.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "play/magic/magic_menu.hpp"
#include "play/magic/mind_powers.hpp"
#include "play/magic/spells.hpp"
#include "rules/object/description.hpp"
#include "rules/object/kinds.hpp"
#include "rules/player/spell_failure.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr std::string_view ILLEGIBLE = "(illegible)";
// A line of display_realm is 25 characters wide, 5 for the label and 20 for the name, so this
// leaves two blank columns between the realms.
constexpr int SECOND_REALM_COLUMN = 27;

bool is_illegible(int spell, int realm) {
    return spell_terms(spell, realm).slevel >= SPELL_LEVEL_NEVER;
}

struct Familiarity {
    std::string_view comment;  // stands in for the spell's own information
    int attr;
};

// The order of the tests matters: a forgotten spell is shown as such whatever its other marks say.
// An empty comment means the spell's own information may be shown.
Familiarity familiarity_with(int spell, int realm) {
    const SpellKnowledge knowledge = knowledge_of(spell, realm);
    if (knowledge.forgotten()) return {" forgotten", ATTR_ORANGE};
    if (!knowledge.learned()) return {" unknown", ATTR_RED};
    if (!knowledge.worked()) return {" untried", ATTR_YELLOW};
    return {"", ATTR_WHITE};
}

std::string spell_line(int index, int number, int realm) {
    if (is_illegible(number, realm)) return format("  %c) %-30s", magic_menu_label(index), ILLEGIBLE);
    const Spell spell = spell_of(realm, number);
    const magic_type& terms = spell_terms(number, realm);
    const std::string_view comment = familiarity_with(number, realm).comment;
    return magic_menu_line(index, spell.name, terms.slevel, terms.smana, spell_chance(number, realm),
                           comment.empty() ? spell.info : comment);
}

void display_realm(int realm, int col) {
    if (realm == REALM_NONE) return;
    for (int spell = 0; spell < SPELLS_PER_REALM; spell++) {
        const bool illegible = is_illegible(spell, realm);
        // Dividing by the book size gives the book's letter and the remainder gives the place
        // within it.
        const std::string line = format("%c/%c) %-20.20s", magic_menu_label(spell / SPELLS_PER_BOOK),
                                        magic_menu_label(spell % SPELLS_PER_BOOK),
                                        illegible ? ILLEGIBLE : spell_name(realm, spell));
        c_put_str(illegible ? ATTR_LIGHT_DARK : familiarity_with(spell, realm).attr, line, spell, col);
    }
}

// Without the REALM_NONE test, an object that belongs to no realm would match a character whose
// second realm is also none.
bool is_own_book(const object_type& object) {
    const int realm = book_realm(object.tval);
    return realm != REALM_NONE && (realm == p_ptr->realm1 || realm == p_ptr->realm2);
}

}  // namespace

SpellBook::SpellBook(const object_type& book) : realm{book_realm(book.tval)}, volume{book.sval} {
    // Returning here leaves spells empty, so callers can loop over it without checking the volume.
    if (realm < REALM_LIFE || realm > MAX_REALM || volume >= BOOKS_PER_REALM) return;
    for (int page = 0; page < SPELLS_PER_BOOK; page++) spells.push_back(volume * SPELLS_PER_BOOK + page);
}

SpellKnowledge knowledge_of(int spell, int realm) {
    return {spell, realm == p_ptr->realm2};
}

bool spell_okay(int spell, bool known, int realm) {
    const SpellKnowledge knowledge = knowledge_of(spell, realm);
    return spell_terms(spell, realm).slevel <= p_ptr->lev && !knowledge.forgotten() &&
           knowledge.learned() == known;
}

void print_spells(const SpellBook& book, int row, int col) {
    print_magic_menu_header(row, col);
    int index = 0;
    for (const int spell : book.spells) prt(spell_line(index++, spell, book.realm), ++row, col);
    // Blanks the row under the last spell, or under the header if the book has none.
    prt("", row + 1, col);
}

void display_spell_list() {
    clear_from(0);
    if (p_ptr->pclass == CLASS_MINDCRAFTER) return display_mind_powers();
    display_realm(p_ptr->realm1, 0);
    display_realm(p_ptr->realm2, SECOND_REALM_COLUMN);
}

void display_koff(int k_idx) {
    clear_from(0);
    if (k_idx == 0) return;
    const object_type object = object_prep(k_idx);
    put_str(object_desc_store(object, false, DESC_NAME), 0, 0);
    if (is_own_book(object)) print_spells(SpellBook{object}, 2, 0);
}

}  // namespace tolvern
