// The high-score file: up to 100 records of text fields, best first, shared by every character of a
// library tree. Nothing in it is trusted; it ends at its first incomplete or impossible record.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.hpp"

namespace tolvern {

inline constexpr int MAX_HISCORES = 100;
inline constexpr std::string_view SCORE_FILE_NAME = "scores.raw";

// A text in a field of fixed size, padded with NULs.
template <std::size_t Size>
class ScoreField {
public:
    // The longest text that it keeps whole; one byte is left for a NUL.
    static constexpr std::size_t longest = Size - 1;

    // Cut, if need be, to `longest`.
    void set(std::string_view text) {
        bytes_ = {};
        text.copy(bytes_.data(), longest);
    }

    [[nodiscard]] std::string_view text() const { return {bytes_.begin(), std::ranges::find(bytes_, '\0')}; }

private:
    std::array<char, Size> bytes_{};
};

struct high_score {
    ScoreField<8> what;  // the version
    ScoreField<10> pts;  // right-aligned, so that the order of the texts is that of the numbers
    ScoreField<10> gold;
    ScoreField<10> turns;
    ScoreField<10> day;
    ScoreField<16> who;
    ScoreField<8> uid;
    ScoreField<2> sex;
    ScoreField<3> p_r;
    ScoreField<3> p_c;
    ScoreField<4> cur_lev;
    ScoreField<4> cur_dun;
    ScoreField<4> max_lev;
    ScoreField<4> max_dun;
    ScoreField<32> how;
};
static_assert(sizeof(high_score) == 128);

// The record of the character as he stands.
high_score make_high_score(std::string_view day, std::string_view how);

// The score file of the apex directory, open for as long as this exists.
class ScoreFile {
public:
    explicit ScoreFile(Access access);
    ~ScoreFile() { fd_close(highscore_fd); }

    ScoreFile(const ScoreFile&) = delete;
    ScoreFile& operator=(const ScoreFile&) = delete;

    [[nodiscard]] bool is_open() const { return highscore_fd >= 0; }

    [[nodiscard]] std::vector<high_score> read_all() const;

    // Enters a score and gives its place, counted from 0; nothing when writing failed.
    std::optional<int> highscore_add(const high_score& score);

private:
    int highscore_fd;
};

// The place that a score would take: after its equals, and in a full list the last at worst.
int highscore_where(const std::vector<high_score>& scores, const high_score& score);

}  // namespace tolvern
