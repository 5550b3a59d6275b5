/*
 * Shows the high-score list on request, after a death, or as a forecast for a living character.
 * Each entry point opens the score file, reads it into a ScoreList and hands that to
 * display_scores_aux, which pages through it. top_twenty also writes to the file, while
 * predict_score adds its entry to the copy in memory alone. The marked place ties these together:
 * it picks the part of the list to show and the entry to colour.
 */
#include "play/ending/scores.hpp"

#include <array>
#include <ctime>

#include "base/quit.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/player_tables.hpp"
#include "save/score_file.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

// An entry takes three rows and a blank one, from row 2 on, so the fifth ends on row 20, above the
// prompt on row 23.
constexpr int ENTRIES_PER_PAGE = 5;
constexpr int TOP_TEN = 10;
constexpr int NO_PLACE = -1;
constexpr std::string_view UNAVAILABLE = "Score file unavailable.";

struct ScoreList {
    std::vector<high_score> scores;
    int marked = NO_PLACE;   // the character's own entry
    bool predicted = false;  // that entry is not in the file
};

std::string_view unpadded(std::string_view field) {
    // A field of blanks alone has no first letter; the minimum then turns npos into the size, and
    // the result is empty instead of an out_of_range exception.
    return field.substr(std::min(field.find_first_not_of(' '), field.size()));
}

std::string maximum_note(int current, int maximum) {
    return maximum > current ? format(" (Max %d)", maximum) : "";
}

void show_entry(const high_score& score, int place, int attr, int row) {
    const auto number = [](const auto& field) { return read_decimal(field.text()); };
    const int level = number(score.cur_lev);
    const int depth = number(score.cur_dun);

    const std::string who =
        format("%3d.%9s  %s the %s %s, Level %d", place + 1, score.pts.text(), score.who.text(),
               race_info[number(score.p_r)].title, class_info[number(score.p_c)].title, level);
    const std::string how =
        depth == 0 ? format("               Killed by %s in the Town", score.how.text())
                   : format("               Killed by %s on %s %d", score.how.text(), "Dungeon Level", depth);
    c_put_str(attr, who + maximum_note(level, number(score.max_lev)), row, 0);
    c_put_str(attr, how + maximum_note(depth, number(score.max_dun)), row + 1, 0);
    c_put_str(attr,
              format("               (User %s, Date %s, Gold %s, Turn %s).", unpadded(score.uid.text()),
                     unpadded(score.day.text()), unpadded(score.gold.text()), unpadded(score.turns.text())),
              row + 2, 0);
}

// `to` counts the entries of the file, so a prediction among them comes on top.
void display_scores_aux(const ScoreList& list, int from, int to) {
    if (to < 0) to = TOP_TEN;
    to = std::min(to, MAX_HISCORES);
    // Comes after the limit for the file and before the one for the list, so that a full file and
    // the prediction can both be shown. With the mark at 3, a request for 15 shows 16 entries if
    // there are that many.
    if (list.predicted && list.marked < to) to++;
    to = std::min(to, static_cast<int>(list.scores.size()));
    const int marked_attr = list.predicted ? ATTR_LIGHT_GREEN : ATTR_YELLOW;

    for (int first = std::max(from, 0); first < to; first += ENTRIES_PER_PAGE) {
        Term_clear();
        put_str("                 Tolvern Hall of Fame", 0, 0);
        if (first > 0) put_str(format("(from position %d)", first + 1), 0, 40);
        for (int place = first; place < std::min(first + ENTRIES_PER_PAGE, to); place++) {
            show_entry(list.scores[place], place, place == list.marked ? marked_attr : ATTR_WHITE,
                       4 * (place - first) + 2);
        }
        prt("[Press ESC to quit, any other key to continue.]", 23, 17);
        const int key = inkey();
        prt("", 23, 0);
        if (key == ESCAPE) return;
    }
}

void display_around_mark(const ScoreList& list) {
    if (list.marked < TOP_TEN) {
        display_scores_aux(list, 0, 15);
        return;
    }
    // With the mark at 20, counted from 0, this shows places 0 to 4, then 18 to 26, or to 27 for a
    // prediction. Escape in the first part leads on to the second.
    display_scores_aux(list, 0, 5);
    display_scores_aux(list, list.marked - 2, list.marked + 7);
}

void tell(std::string_view message) {
    msg_print(message);
    msg_flush();
}

// Why the character may not enter the list; empty when he may.
std::string_view disqualification() {
    if (noscore & NOSCORE_WIZARDRY) return "Score not registered for wizards.";
    if (noscore & NOSCORE_DROST) return "Score not registered for drosts.";
    if (noscore & NOSCORE_CHEATS) return "Score not registered for cheaters.";
    // The flags above bar even a winner; the causes of death below do not.
    if (total_winner) return {};
    if (died_from == "Interrupting") return "Score not registered due to interruption.";
    if (died_from == "Quitting") return "Score not registered due to quitting.";
    return {};
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d", std::localtime(&now));
    return text.data();
}

}  // namespace

void display_scores(int from, int to) {
    const ScoreFile file{Access::read_only};
    if (!file.is_open()) quit(UNAVAILABLE);
    Term_clear();
    display_scores_aux({file.read_all()}, from, to);
    quit();
}

void top_twenty() {
    Term_clear();
    ScoreFile file{Access::read_write};
    if (!file.is_open()) return tell(UNAVAILABLE);
    if (const std::string_view reason = disqualification(); !reason.empty()) {
        tell(reason);
        display_scores_aux({file.read_all()}, 0, TOP_TEN);
        return;
    }
    // On a second run the place is already known and nothing is added again. If adding fails, the
    // place stays empty, the list is shown without a mark, and a later run tries once more.
    if (!entered_place) entered_place = file.highscore_add(make_high_score(today(), died_from));
    if (!entered_place) tell(UNAVAILABLE);
    display_around_mark({file.read_all(), entered_place.value_or(NO_PLACE)});
}

void predict_score() {
    const ScoreFile file{Access::read_write};
    if (!file.is_open()) return tell(UNAVAILABLE);
    std::vector<high_score> scores = file.read_all();
    const high_score score = make_high_score("TODAY", "nobody (yet!)");
    const int place = highscore_where(scores, score);
    // The place is an index into the list as read, so inserting there moves the entries from that
    // place on down by one.
    scores.insert(scores.begin() + place, score);
    display_around_mark({std::move(scores), place, true});
}

}  // namespace tolvern
