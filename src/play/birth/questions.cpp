/*
 * Asks the questions that shape a new character and writes the answers into the player state.
 * Chosen answers collect in the upper rows, while the area below is reused by each question. Two
 * input loops read the keys, one for a fixed set of letters and one for lettered menus; both hand
 * a key they don't accept to `obey_birth_key`, which can leave the whole dialogue by throwing
 * `StartOver`. The order of the identity questions matters: the race marks which classes are
 * advised and shapes the name, and the class decides which realms are offered.
 */
#include "play/birth/questions.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "base/quit.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "play/birth/names.hpp"
#include "rules/display/quest_prompt.hpp"
#include "term/keys.hpp"
#include "term/screen.hpp"
#include "term/viewer.hpp"

namespace tolvern {
namespace {

// The rows run on from 2, so the magic row is 6, and a second realm is shown on row 7.
enum { ROW_NAME = 2, ROW_SEX, ROW_RACE, ROW_CLASS, ROW_MAGIC };

// Below this row the screen belongs to the current question.
constexpr int ROW_QUESTION = 15;
// Four lines of explanation from row 15 end at row 18, clear of the prompt. Clearing from
// `ROW_QUESTION` therefore wipes the prompt as well.
constexpr int ROW_PROMPT = 20;

void explain(int row, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) put_str(line, row++, 5);
}

void show_choice(int row, std::string_view choice) {
    c_put_str(ATTR_LIGHT_BLUE, choice, row, 15);
}

// One of `answers`, or Escape.
int ask(std::string_view prompt, std::string_view answers) {
    // Escape comes back like any answer, so the callers must give it a meaning. Other keys leave
    // the question open, unless `obey_birth_key` throws.
    while (true) {
        put_str(prompt, ROW_PROMPT, 2);
        const int key = inkey();
        if (key == ESCAPE || is_one_of(key, answers)) return key;
        obey_birth_key(key);
    }
}

// Escape counts as no.
bool ask_yes_or_no(std::string_view prompt) {
    return ask(prompt, "yn") == 'y';
}

// A prompt with its entries in rows below it.
struct Menu {
    std::string_view prompt;  // takes the first and the last letter
    // The entries begin on the row after this one.
    int prompt_row = ROW_PROMPT;
    int columns = 5;
    int column_width = 15;
    bool letters_only = false;  // no random choice and no starting over
};

// Gives the index of the chosen entry, counted from 0. Escape is no way out here: it goes to
// `obey_birth_key` and rings the bell.
int choose(const Menu& menu, const std::vector<std::string>& entries) {
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; i++) {
        // Entries fill a row before the next one begins. With five columns of 15, entry 7 lands
        // two rows below the prompt, at column 2 + 2 * 15 = 32.
        put_str(format("%c%c %s", index_to_letter(i), ')', entries[i]),
                menu.prompt_row + 1 + i / menu.columns, 2 + i % menu.columns * menu.column_width);
    }
    // A guard and not a last statement, because the loop is left by two returns and also by a
    // thrown `StartOver`.
    const OnExit clear_question{[] { clear_from(ROW_QUESTION); }};
    while (true) {
        put_str(format(menu.prompt, 'a', index_to_letter(count - 1)), menu.prompt_row, 2);
        const int key = inkey();
        if (is_lower(key) && letter_to_index(key) < count) return letter_to_index(key);
        // 'S' has to be caught before `obey_birth_key` sees it, or it would throw. 'Q' and '?'
        // still work in such a menu, and '*' ends at the bell.
        if (menu.letters_only && key == 'S') {
            bell();
        } else if (!menu.letters_only && key == '*') {
            return Rand_div(count);
        } else {
            obey_birth_key(key);
        }
    }
}

// Keeps the order of the table, so the index from `choose` is also the index of the row and can be
// passed straight to the setters.
template <typename Table>
std::vector<std::string> titles_of(const Table& table) {
    std::vector<std::string> titles;
    titles.reserve(table.size());
    for (const auto& row : table) titles.emplace_back(row.title);
    return titles;
}

void choose_sex() {
    explain(ROW_QUESTION, {"Your 'sex' does not have any significant gameplay effects."});
    set_player_sex(choose({"Choose a sex (%c-%c, *): "}, titles_of(sex_info)));
    show_choice(ROW_SEX, sp_ptr->title);
}

void choose_race() {
    explain(ROW_QUESTION, {"Your 'race' determines various intrinsic factors and bonuses."});
    set_player_race(choose({.prompt = "Choose a race (%c-%c, *): ", .prompt_row = 17}, titles_of(race_info)));
    // Assigned for every race rather than only set for one, so that a different choice after a
    // restart clears it again.
    hack_mutation = p_ptr->prace == RACE_BEASTMAN;
    show_choice(ROW_RACE, rp_ptr->title);
    // The name is made from the race, so this has to follow `set_player_race`.
    player_name = create_random_name(p_ptr->prace);
    show_choice(ROW_NAME, player_name);
}

void choose_class() {
    // These two lines fill rows 15 and 16, and the prompt is moved up to row 18 to leave room for
    // the entries below it.
    explain(ROW_QUESTION, {"Your 'class' determines various intrinsic abilities and bonuses.",
                           "Any entries in parentheses should only be used by advanced players."});
    std::vector<std::string> titles = titles_of(class_info);
    for (int i = 0; i < MAX_CLASS; i++) {
        // Bit i of the race's `choice` stands for class i. A clear bit only puts the title in
        // parentheses; the class can still be chosen. The race must be set before this runs.
        if (!(rp_ptr->choice & (1 << i))) titles[i] = format("(%s)", titles[i]);
    }
    set_player_class(
        choose({.prompt = "Choose a class (%c-%c, *): ", .prompt_row = 18, .columns = 3, .column_width = 20},
               titles));
    show_choice(ROW_CLASS, cp_ptr->title);
}

// One of the realms in `choices` that is not yet the first realm. A class with one realm is not asked.
int choose_realm(int choices) {
    std::vector<int> realms;
    std::vector<std::string> names;
    for (int realm = REALM_LIFE; realm <= MAX_REALM; realm++) {
        // Leaving out `realm1` keeps a second pick from repeating the first.
        if (!(choices & realm_bit(realm)) || realm == p_ptr->realm1) continue;
        realms.push_back(realm);
        names.emplace_back(realm_names[realm]);
    }
    if (realms.size() == 1) return realms.front();

    explain(ROW_QUESTION, {"The realm of magic will determine which spells you can learn.",
                           "Life and Sorcery are protective, Chaos and Death are destructive.",
                           "Nature has both defensive and offensive spells."});
    // The menu gives a position in the filtered list, not a realm. If, say, only realms 2 and 5
    // remain, 'b' gives index 1, which is realm 5.
    return realms[choose({.prompt = "Choose a realm (%c-%c): ", .letters_only = true}, names)];
}

// A class without realms returns at once, and no magic row is drawn for it.
void get_realms() {
    const int choices = realm_choices[p_ptr->pclass];
    if (choices == 0) return;
    const bool priest = p_ptr->pclass == CLASS_PRIEST;
    // A priest's first realm is narrowed to Life or Death, whatever the class table offers. The
    // second is drawn from the table, without the first.
    p_ptr->realm1 = choose_realm(priest ? realm_bit(REALM_LIFE) | realm_bit(REALM_DEATH) : choices);
    // `choose_realm` reads `realm1`, so the first pick must be stored before this call. Classes
    // other than priest and mage get one realm.
    if (priest || p_ptr->pclass == CLASS_MAGE) p_ptr->realm2 = choose_realm(choices);

    put_str("Magic       :", ROW_MAGIC, 1);
    show_choice(ROW_MAGIC, realm_names[p_ptr->realm1]);
    if (p_ptr->realm2 != REALM_NONE) show_choice(ROW_MAGIC + 1, realm_names[p_ptr->realm2]);
}

}  // namespace

// After help or the bell it returns, and the caller's loop puts its prompt up again.
void obey_birth_key(int key) {
    if (key == 'Q') quit();
    if (key == 'S') throw StartOver{};
    if (key == '?') {
        do_cmd_help();
    } else {
        bell();
    }
}

void choose_identity() {
    Term_clear();
    put_str("Name        :", ROW_NAME, 1);
    put_str("Sex         :", ROW_SEX, 1);
    put_str("Race        :", ROW_RACE, 1);
    put_str("Class       :", ROW_CLASS, 1);
    // Rows 10 to 13 lie above the question area, so this advice survives the clearing between
    // questions.
    explain(10, {"Please answer the following questions.  Most of the questions",
                 "display a set of standard answers, and many will also accept",
                 "some special responses, including 'Q' to quit, 'S' to restart,",
                 "'?' for help, and '*' for a random choice."});
    choose_sex();
    choose_race();
    choose_class();
    get_realms();
}

void choose_modes() {
    explain(ROW_QUESTION, {"Using 'maximize' mode makes the game harder at the start,",
                           "but often makes it easier to win. In Tolvern, 'maximize'",
                           "mode is recommended for spellcasters."});
    // Must be settled before the stats are made, because rolling, buying and adjusting them all
    // depend on it.
    p_ptr->maximize = ask_yes_or_no("Use 'maximize' mode? (y/n) ");
    clear_from(ROW_QUESTION);

    explain(ROW_QUESTION, {"Using 'preserve' mode makes it difficult to 'lose' artifacts,",
                           "but eliminates the 'special' feelings about some levels."});
    p_ptr->preserve = ask_yes_or_no("Use 'preserve' mode? (y/n) ");
    clear_from(ROW_PROMPT);
}

StatMethod choose_stat_method() {
    explain(ROW_QUESTION, {"The 'autoroller' allows you to specify certain 'minimal' stats,",
                           "but be warned that your various stats may not be independant!",
                           "Point-based generation lets you spend points to modify your",
                           "statistics instead of determining them randomly."});
    const int key = ask("Generate with (a)utoroller, (p)oint-based, or (n)either? (a/p/n) ", "apn");
    clear_from(ROW_QUESTION);
    if (key == 'a') return StatMethod::auto_roller;
    // Escape falls in with 'n' and gives the plain dice.
    return key == 'p' ? StatMethod::points : StatMethod::dice;
}

void choose_challenge() {
    // Row 10 and not `ROW_QUESTION`, so that the introductory advice goes too.
    clear_from(10);
    explain(ROW_QUESTION, {"You can input yourself the number of quest you'd like to",
                           "perform next to three obligatory ones (Arioch, Xiombarg and Mabelrode)",
                           "In case you do not want any additional quest, just enter 0"});
    choose_extra_quests();

    explain(13, {"A quick start gives the character starting equipment that",
                 "is of better quality than they would otherwise get.  This",
                 "will make the early part of the game much easier."});
    c_put_str(ATTR_LIGHT_RED, "Using this option will cut your final score in half.", 17, 5);
    quick_start = ask_yes_or_no("Quick Start? (y/n) ");
    clear_from(13);

    explain(13, {"Starting as an astral being makes you begin the game on",
                 "dungeon level 96.  You must make your way from there to the",
                 "town on foot, where you will finally regain your corporeal",
                 "form.  You will then have to make your way back down to confront",
                 "the Swords Rulers to win the game."});
    // Both flags start out equal, and Escape leaves both false.
    p_ptr->astral = p_ptr->astral_start = ask_yes_or_no("Start as an astral being? (y/n) ");
    clear_from(13);
}

}  // namespace tolvern
