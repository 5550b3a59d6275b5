/*
 * Fills a score record from the current character and keeps the ranked list on disk. The file is a
 * plain row of 128-byte records, so a place in the list is also an offset in the file. To add a
 * score, the list is read up to its first unusable record, the new one is inserted in memory, and
 * the part from its place on is written back. Reading and writing share one descriptor, so both
 * seek first.
 */
#include "save/score_file.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/library.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/player/score.hpp"
#include "save/byte_stream.hpp"

namespace tolvern {
namespace {

// The two numbers must lie within the race and class tables. A false result ends the list in
// `read_all`.
bool is_possible(const high_score& score) {
    const int race = read_decimal(score.p_r.text());
    const int player_class = read_decimal(score.p_c.text());
    return race >= 0 && race < MAX_RACES && player_class >= 0 && player_class < MAX_CLASS;
}

}  // namespace

high_score make_high_score(std::string_view day, std::string_view how) {
    const auto [major, minor, patch] = BASE_FORMAT_VERSION;
    high_score score;
    score.what.set(format("%u.%u.%u", major, minor, patch));
    // Padding makes text order follow the numbers: 950 sorts below 1200 because a blank sorts
    // below '1'. Nine characters are just what the field keeps whole.
    score.pts.set(format("%9lu", total_points()));
    score.gold.set(format("%9lu", p_ptr->au));
    score.turns.set(format("%9lu", turn));
    score.day.set(day);
    score.who.set(player_name);
    score.uid.set(format("%7u", player_uid));
    score.sex.set(p_ptr->psex == SEX_FEMALE ? "f" : "m");
    score.p_r.set(format("%2d", p_ptr->prace));
    score.p_c.set(format("%2d", p_ptr->pclass));
    score.cur_lev.set(format("%3d", p_ptr->lev));
    score.cur_dun.set(format("%3d", dun_level));
    score.max_lev.set(format("%3d", p_ptr->max_plv));
    score.max_dun.set(format("%3d", p_ptr->max_dlv));
    score.how.set(how);
    return score;
}

ScoreFile::ScoreFile(Access access)
    : highscore_fd{fd_open(path_build(KESSRIN_DIR_APEX, SCORE_FILE_NAME), access)} {}

std::vector<high_score> ScoreFile::read_all() const {
    std::vector<high_score> scores;
    if (fd_seek(highscore_fd, 0) != 0) return scores;
    high_score score;
    // The size is tested first, so no record past the hundredth is read, and `is_possible` sees a
    // record only after its read succeeded.
    while (scores.size() < MAX_HISCORES && fd_read(highscore_fd, &score, sizeof score) == 0 &&
           is_possible(score)) {
        scores.push_back(score);
    }
    return scores;
}

std::optional<int> ScoreFile::highscore_add(const high_score& score) {
    std::vector<high_score> scores = read_all();
    const int place = highscore_where(scores, score);
    scores.insert(scores.begin() + place, score);
    // The place is at most 99, so in a full list it is the old last record that drops out, not the
    // new one.
    if (scores.size() > MAX_HISCORES) scores.pop_back();

    // Records above the place stay as they are. A score at place 3 of five is written from byte
    // 384 on, as three records.
    const auto moved = std::span{scores}.subspan(place);
    if (fd_seek(highscore_fd, place * sizeof score) != 0 ||
        fd_write(highscore_fd, moved.data(), moved.size_bytes()) != 0) {
        return std::nullopt;
    }
    return place;
}

int highscore_where(const std::vector<high_score>& scores, const high_score& score) {
    const auto beaten = std::ranges::find_if(
        scores, [&](const high_score& other) { return other.pts.text() < score.pts.text(); });
    return std::min(static_cast<int>(beaten - scores.begin()), MAX_HISCORES - 1);
}

}  // namespace tolvern
