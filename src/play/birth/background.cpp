/*
 * Builds the story by following a chain of charts: `roll_on_chart` picks a row, and that row gives
 * some text, a change of class and the number of the next chart. `get_history` then cuts the
 * joined text into lines with `take_line`. The race must be set beforehand, since it picks the
 * first chart.
 */
#include "play/birth/background.hpp"

#include <algorithm>
#include <string>

#include "base/random.hpp"
#include "model/player.hpp"
#include "play/birth/background_charts.hpp"

namespace tolvern {
namespace {

constexpr int HIGHEST_SOCIAL_CLASS = 100;

const hist_type& roll_on_chart(int chart) {
    const int roll = randint1(100);
    return *std::ranges::find_if(
        bg, [&](const hist_type& row) { return row.chart == chart && roll <= row.roll; });
}

// Removes from `text` as many whole words as fit a line, and gives them.
std::string_view take_line(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::size_t end =
        text.size() <= HISTORY_LINE_LENGTH ? text.size() : text.rfind(' ', HISTORY_LINE_LENGTH);
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(line.size());
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

}  // namespace

void get_history() {
    int social_class = randint1(4);
    std::string story;
    for (int chart = first_chart[p_ptr->prace]; chart != 0;) {
        const hist_type& row = roll_on_chart(chart);
        story += row.info;
        social_class += row.bonus - NO_SOCIAL_CHANGE;
        chart = row.next;
    }
    // Clamped only after the whole sum: a start of 2 with bonuses of 40 and 65 gives 2 - 10 + 15 =
    // 7.
    p_ptr->sc = std::clamp(social_class, 1, HIGHEST_SOCIAL_CLASS);

    std::string_view rest{story.data(), story.find_last_not_of(' ') + 1};
    for (std::string& line : history) line = take_line(rest);
}

}  // namespace tolvern
