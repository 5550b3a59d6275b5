/*
 * Reads a data file line by line, checks the order of versions and records, and packs names and
 * descriptions into two blocks. `next` does the checking and stops for good at the first failure;
 * the caller then takes the line apart with the split methods or `append_text`. The pieces they
 * return are views into the current line and die with the next call of `next`.
 */
#include "data/data_file.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace tolvern {
namespace {

constexpr std::size_t body_start = 2;
constexpr std::string_view word_separators = " |";

bool has_room(const std::string& block, std::string_view addition, int capacity) {
    constexpr int margin = 8;
    return text_length(block) + text_length(addition) + margin <= capacity;
}

// Adds to the block's last entry, or with `offset` 0 begins a new one. Gives the entry's offset.
int append_entry(std::string& block, int offset, std::string_view addition) {
    // The NUL ends the entry before and also keeps offset 0 free to mean "no text". In an empty
    // block "ab" lands at offset 1, and the entry after it at 4.
    if (offset == 0) {
        block += '\0';
        offset = text_length(block);
    }
    block += addition;
    return offset;
}

bool is_current_version(std::string_view text) {
    int major = 0;
    int minor = 0;
    int patch = 0;
    return scan_numbers(text, "..", major, minor, patch) == PARSE_OK && major == DATA_VERSION_MAJOR &&
           minor == DATA_VERSION_MINOR && patch == DATA_VERSION_PATCH;
}

}  // namespace

std::string_view err_str(int code) {
    constexpr auto words = std::to_array<std::string_view>({
        "parse error",
        "obsolete file",
        "missing record header",
        "non-sequential records",
        "invalid flag specification",
        "undefined directive",
        "out of memory",
    });
    // PARSE_OK has no words either and gives "unknown".
    return code >= PARSE_ERROR && code <= PARSE_NO_ROOM ? words[code - PARSE_ERROR] : "unknown";
}

bool DataReader::next() {
    while (!failure_) {
        TextLine read = read_line(file_);
        line_ = std::move(read.text);
        // A failure reports the whole line unless a split has shortened this since.
        reported_length_ = line_.size();
        if (read.status == TextLine::end_of_file) return false;

        // Comments and blank lines are counted too, so the number matches the position in the
        // file.
        ++line_number_;
        if (read.status == TextLine::complete && (line_.empty() || line_[0] == '#')) continue;

        if (const ParseResult result = check_line(); result != PARSE_OK) {
            fail(result);
        } else if (letter() != 'V') {
            return true;
        }
    }
    return false;
}

// A line that was too long arrives here empty.
ParseResult DataReader::check_line() {
    if (line_.size() < body_start || line_[1] != ':') return PARSE_ERROR;
    // A later version line is judged afresh, and a wrong one makes the file obsolete from there
    // on.
    if (letter() == 'V') version_seen_ = is_current_version(body());
    if (!version_seen_) return PARSE_OBSOLETE;
    if (letter() == 'N') return open_record();
    return letter() == 'V' || index_ >= 0 ? PARSE_OK : PARSE_NO_RECORD;
}

ParseResult DataReader::open_record() {
    const std::vector<std::string_view> fields = split_fields(2);
    if (fields.size() < 2 || fields[1].empty()) return PARSE_ERROR;

    // A field without a number reads as 0.
    const int index = read_decimal(fields[0]);
    if (index < 0 || index >= grammar_.record_count) return PARSE_OBSOLETE;
    // Indices must rise but may leave gaps; the records skipped stay zeroed.
    if (index < index_ || (index == index_ && !grammar_.reopens_records)) return PARSE_OUT_OF_ORDER;
    // A reopened record keeps its offsets, so further names and texts are joined to those it has.
    if (index != index_) name_offset_ = text_offset_ = 0;
    index_ = index;

    if (!has_room(names_, fields[1], NAME_CAPACITY)) return PARSE_NO_ROOM;
    name_offset_ = append_entry(names_, name_offset_, fields[1]);
    return PARSE_OK;
}

void DataReader::check_ending() {
    const auto is_full = [this](const std::string& block, int capacity) {
        // The 1 is for the last NUL, which `finish` adds after this check.
        return text_length(block) + 1 + grammar_.reserve > capacity;
    };
    if (!version_seen_) {
        fail(PARSE_OBSOLETE);
    } else if (is_full(names_, NAME_CAPACITY) || is_full(texts_, grammar_.text_capacity)) {
        fail(PARSE_NO_ROOM);
    }
}

ParseResult DataReader::append_text() {
    if (!has_room(texts_, body(), grammar_.text_capacity)) return PARSE_NO_ROOM;
    // Successive lines are joined with nothing between them, so any blank needed there must be in
    // the data.
    text_offset_ = append_entry(texts_, text_offset_, body());
    return PARSE_OK;
}

std::vector<std::string_view> DataReader::split_words() {
    // Without a separator this is npos, and `substr` in `fail` then takes the whole line.
    reported_length_ = line_.find_first_of(word_separators, body_start);

    std::vector<std::string_view> words;
    for (std::string_view rest = body(); !rest.empty();) {
        words.push_back(rest.substr(0, rest.find_first_of(word_separators)));
        // After the last word the search gives npos, which the minimum turns into "remove
        // everything". "A | B" gives "A" and "B".
        rest.remove_prefix(
            std::min(rest.find_first_not_of(word_separators, words.back().size()), rest.size()));
    }
    return words;
}

std::vector<std::string_view> DataReader::split_fields(int most) {
    reported_length_ = line_.find(':', body_start);

    std::vector<std::string_view> fields;
    std::string_view rest = body();
    // Stopping one short leaves later colons in the last field: with `most` 2, "5:a:b" gives "5"
    // and "a:b". There is always at least one field, though it may be empty.
    while (std::ssize(fields) < most - 1 && contains(rest, ":")) {
        fields.push_back(rest.substr(0, rest.find(':')));
        rest.remove_prefix(fields.back().size() + 1);
    }
    fields.push_back(rest);
    return fields;
}

// Only stores the remark; the caller must return the code so that `parse_table` calls `fail`,
// which copies the remark into the report.
ParseResult DataReader::reject_flag(std::string remark) {
    remark_ = std::move(remark);
    return PARSE_BAD_FLAG;
}

void DataReader::fail(ParseResult code) {
    failure_ = {code, line_number_, index_, line_.substr(0, reported_length_), remark_};
}

}  // namespace tolvern
