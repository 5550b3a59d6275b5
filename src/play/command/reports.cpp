/*
 * Prints the clock time with a remark on the sun, and the state of the quests. The time is derived
 * from turn alone: the position within the current half day gives both the clock reading and a
 * tick from 0 to 99 that picks the remark. The quest report hands over to print_quest_message on a
 * quest level and otherwise looks for the next one.
 */
#include "play/command/reports.hpp"

#include <algorithm>
#include <string_view>

#include "model/calendar.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "rules/dungeon/quests.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int HOURS_PER_HALF_DAY = 12;
constexpr int MINUTES_PER_HOUR = 60;

struct TimeOfDay {
    int last_tick;  // in hundredths of the day or the night
    std::string_view by_day;
    std::string_view by_night;
};

constexpr TimeOfDay times_of_day[] = {
    {4, "The sun has reignited.", "The sun has grown dark."},
    {24, "It is early morning.", "It is night."},
    {49, "It is late morning.", "It is night."},
    {50, "It is noon.", "It is midnight."},
    {64, "It is early afternoon.", "It is night."},
    {75, "It is late afternoon.", "It is night."},
    {84, "It is late afternoon.", "The sun is close to waking."},
    {94, "It is early evening.", "The sun is close to waking."},
    {99, "The sun is dimming.", "The sun is flickering hopefully."},
};

}  // namespace

void do_cmd_time_of_day() {
    const bool day = is_daytime(turn);
    const int elapsed = turn % TURNS_PER_HALF_DAY;
    const int minutes = elapsed * HOURS_PER_HALF_DAY * MINUTES_PER_HOUR / TURNS_PER_HALF_DAY;
    // A half day starts at six o'clock: its beginning gives -6, shown as 6:00, and three quarters
    // through gives 540 minutes and so 3, which is 3 PM by day and 3 AM by night.
    const int hour = minutes / MINUTES_PER_HOUR - HOURS_PER_HALF_DAY / 2;  // from noon or midnight

    const bool before_noon = day == (hour < 0);
    msg_format("%d:%02d %s, day %d.", hour > 0 ? hour : hour + HOURS_PER_HALF_DAY, minutes % MINUTES_PER_HOUR,
               before_noon ? "AM" : "PM", turn / TURNS_PER_DAY + 1);

    const int tick = elapsed * 100 / TURNS_PER_HALF_DAY;
    // Finds the first entry whose last_tick is not below tick, so the table must stay ascending
    // and end at 99, or the dereference could run past it. Tick 50 gives noon, 51 early afternoon.
    const TimeOfDay& time = *std::ranges::lower_bound(times_of_day, tick, {}, &TimeOfDay::last_tick);
    msg_print(day ? time.by_day : time.by_night);
}

void do_cmd_quest_report() {
    if (is_quest(dun_level, false)) return print_quest_message();

    msg_print("No current quest.");
    const int next = next_quest_level();
    if (next == DUN_LEVEL_MAX) return;
    if (depth_in_feet) {
        msg_format(" Next quest at %d feet.", next * FEET_PER_LEVEL);
    } else {
        msg_format(" Next quest on level %d.", next);
    }
}

}  // namespace tolvern
