// The grammar that all six text data files share: a version line, then numbered records, each opened by
// "N:index:name" and filled by lines of the form "letter:body". Names and descriptions are packed into two
// blocks of NUL-terminated texts, and a record holds their offsets.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.hpp"
#include "base/text.hpp"
#include "base/types.hpp"

namespace tolvern {

inline constexpr int DATA_VERSION_MAJOR = 2;
inline constexpr int DATA_VERSION_MINOR = 8;
inline constexpr int DATA_VERSION_PATCH = 1;

inline constexpr int NAME_CAPACITY = 20480;
inline constexpr int TEXT_CAPACITY = 61440;
inline constexpr int MONSTER_TEXT_CAPACITY = 69632;

enum ParseResult {
    PARSE_OK,
    PARSE_ERROR,
    PARSE_OBSOLETE,
    PARSE_NO_RECORD,
    PARSE_OUT_OF_ORDER,
    PARSE_BAD_FLAG,
    PARSE_BAD_DIRECTIVE,
    PARSE_NO_ROOM,
};

// The words for an error.
std::string_view err_str(int code);

struct ParseFailure {
    ParseResult code = PARSE_OK;
    int error_line = -1;   // counted from 0
    int error_idx = -1;    // the last record opened
    std::string line{};    // the faulty line, as far as its first field where it has been split
    std::string remark{};  // names the unknown flag, if that was the fault
};

template <typename Record>
struct DataTable {
    std::vector<Record> records{};
    std::string names{};
    std::string texts{};
};

template <typename Record>
struct ParsedTable : DataTable<Record> {
    std::optional<ParseFailure> failure{};  // with one, the table is of no use
};

struct Grammar {
    int record_count = 0;
    bool reopens_records = false;  // an "N:" line may repeat the index before it
    int text_capacity = TEXT_CAPACITY;
    int reserve = 0;  // bytes of each block that must be left over at the end
};

// Walks a data file, dealing with comments, versions and record headers itself.
class DataReader {
public:
    DataReader(const File& file, Grammar grammar) : file_{file}, grammar_{grammar} {}

    // Moves to the next line of a record, its "N:" line included. False at the end or after a failure.
    bool next();

    [[nodiscard]] char letter() const { return line_[0]; }
    [[nodiscard]] std::string_view body() const { return std::string_view{line_}.substr(2); }

    // The open record.
    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] int name_offset() const { return name_offset_; }
    [[nodiscard]] int text_offset() const { return text_offset_; }

    // Adds the body to the open record's description.
    ParseResult append_text();

    // The body's words, between runs of blanks and bars. A leading separator makes an empty first word.
    std::vector<std::string_view> split_words();

    // The body's fields between colons, at most `most`; the last takes the rest.
    std::vector<std::string_view> split_fields(int most);

    // Gives PARSE_BAD_FLAG, keeping the remark for the report.
    ParseResult reject_flag(std::string remark);

    void fail(ParseResult code);

    // Hands over the blocks and the verdict, once `next` has said false.
    template <typename Record>
    void finish(ParsedTable<Record>& table) {
        if (!failure_) check_ending();
        table.names = std::move(names_) + '\0';
        table.texts = std::move(texts_) + '\0';
        table.failure = failure_;
    }

private:
    ParseResult check_line();
    ParseResult open_record();
    void check_ending();

    const File& file_;
    Grammar grammar_;

    std::string line_;
    std::size_t reported_length_ = 0;
    std::string remark_;
    int line_number_ = -1;
    bool version_seen_ = false;
    std::optional<ParseFailure> failure_;

    int index_ = -1;
    int name_offset_ = 0;
    int text_offset_ = 0;
    std::string names_;  // both lack their last NUL
    std::string texts_;
};

// Reads decimal numbers into `fields`, each keeping the low bits that fit it. `separators` holds the one
// character that stands before each number but the first; whatever follows the last number is ignored.
template <typename First, typename... Rest>
ParseResult scan_numbers(std::string_view text, std::string_view separators, First& first, Rest&... rest) {
    const std::optional<int> number = take_decimal(text);
    if (!number) return PARSE_ERROR;
    first = static_cast<First>(*number);
    if constexpr (sizeof...(rest) == 0) {
        return PARSE_OK;
    } else {
        if (!text.starts_with(separators.front())) return PARSE_ERROR;
        return scan_numbers(text.substr(1), separators.substr(1), rest...);
    }
}

// Reads a whole file. `read_line` takes in one line of a record.
template <typename Record>
ParsedTable<Record> parse_table(const File& file, Grammar grammar,
                                ParseResult (*read_line)(Record&, DataReader&)) {
    ParsedTable<Record> table;
    table.records.resize(grammar.record_count);
    // The records are cached byte for byte, so their padding must be zero too.
    std::memset(static_cast<void*>(table.records.data()), 0, table.records.size() * sizeof(Record));

    DataReader reader{file, grammar};
    while (reader.next()) {
        Record& record = table.records[reader.index()];
        if (const ParseResult result = read_line(record, reader); result != PARSE_OK) reader.fail(result);
        record.name = reader.name_offset();
        record.text = reader.text_offset();
    }
    reader.finish(table);
    return table;
}

}  // namespace tolvern
