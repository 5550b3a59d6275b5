/*
 * Reads a text file whole into a `Document` and runs a key loop over it, redrawing the page before
 * each key. `show_file` and `show_written` lead to `do_cmd_help_aux`, which finds the file and
 * hands it to a `Pager`. A menu digit or '%' calls `do_cmd_help_aux` again from inside the loop,
 * so pagers nest on the call stack and a false result unwinds them. For these entry points the
 * screen is saved once, in `show_file`, outside that nesting.
 */
#include "term/viewer.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/library.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

// With the first line on row 2, a full page covers rows 2 to 21 and stays clear of the prompt on
// row 23.
constexpr int PAGE_LINES = 20;
constexpr int FIRST_ROW = 2;
constexpr int PROMPT_ROW = 23;
constexpr std::string_view HIDDEN_MARK = "***** ";

struct Document {
    std::string caption;
    std::vector<std::string> all_lines{};
    std::vector<std::string> lines{};  // those that are shown
    bool is_menu = false;
    std::array<std::string, 10> menu{};

    [[nodiscard]] int size() const { return static_cast<int>(lines.size()); }

    // `all_lines` is what `copy` writes out, while paging and searching use `lines`. "***** [3]
    // races.txt" puts "races.txt" into `menu[3]`, and a later entry with the same digit replaces
    // it. The length test has to come before the indexing.
    void add(const std::string& line) {
        all_lines.push_back(line);
        if (!prefix(line, HIDDEN_MARK)) {
            lines.push_back(line);
            return;
        }
        const std::string entry = line.substr(HIDDEN_MARK.size());
        if (entry.size() >= 4 && entry[0] == '[' && is_digit(entry[1]) && entry.substr(2, 2) == "] ") {
            is_menu = true;
            menu[entry[1] - '0'] = entry.substr(4);
        }
    }
};

std::optional<Document> read_document(std::string_view path, std::string caption) {
    const File file = my_fopen(path, "r");
    if (!file) return std::nullopt;
    Document document{std::move(caption)};
    while (const auto line = my_fgets(file)) document.add(*line);
    return document;
}

// `name` is opened as a path of its own only under a non-empty `what`; the help directory and then
// the info directory follow. An empty file still counts as found.
std::optional<Document> find_document(std::string_view name, std::string_view what) {
    std::optional<Document> document;
    if (!what.empty()) document = read_document(name, std::string{what});
    if (!document)
        document = read_document(path_build(KESSRIN_DIR_HELP, name), format("Help file '%s'", name));
    if (!document)
        document = read_document(path_build(KESSRIN_DIR_INFO, name), format("Info file '%s'", name));
    return document;
}

std::optional<std::string> ask(std::string_view prompt, std::string_view initial) {
    prt(prompt, PROMPT_ROW, 0);
    return askfor_aux(initial, TERM_WIDTH);
}

class Pager {
public:
    Pager(Document document, int line) : document_{std::move(document)} { go_to(line); }

    // '?' leaves this file alone and lets the pager beneath go on; a false from `obey` closes that
    // one too.
    bool run() {
        while (true) {
            draw();
            const int key = inkey();
            if (key == '?') return true;
            if (!obey(key)) return false;
        }
    }

private:
    // Going past the end starts again at the top.
    void go_to(int line) { top_ = line >= document_.size() ? 0 : std::max(line, 0); }

    void draw_line(std::string_view line, int row) const {
        put_str(line, row, 0);
        // An empty word would match at the same place forever. Later matches are sought behind the
        // last one, so they do not overlap, and `Term_putstr` refuses those that begin beyond the
        // right edge.
        if (highlight_.empty()) return;
        for (auto at = line.find(highlight_); at != std::string::npos;
             at = line.find(highlight_, at + highlight_.size())) {
            Term_putstr(static_cast<int>(at), row, -1, ATTR_YELLOW, highlight_);
        }
    }

    [[nodiscard]] std::string_view key_hint() const {
        if (document_.is_menu) return "[Press a Number, or ESC to exit.]";
        if (document_.size() <= PAGE_LINES) return "[Press ESC to exit.]";
        return "[Press Return, Space, -, =, /, f, or ESC to exit.]";
    }

    void draw() const {
        Term_clear();
        for (int i = 0; i < PAGE_LINES && top_ + i < document_.size(); i++)
            draw_line(document_.lines[top_ + i], FIRST_ROW + i);
        prt(format("[Tolvern %d.%d.%d, %s, Line %d/%d]", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH,
                   document_.caption, top_, document_.size()),
            0, 0);
        prt(key_hint(), PROMPT_ROW, 0);
    }

    void find() {
        const auto wanted = ask("Find: ", sought_);
        if (!wanted) return;
        // '=' changes `highlight_` alone, so the next '/' still offers the last search.
        sought_ = highlight_ = *wanted;
        // Starts below the top line, so that repeating a search moves on. Lines above are not
        // searched, except that from the last line the search begins at 0.
        for (int line = top_ + 1 < document_.size() ? top_ + 1 : 0; line < document_.size(); line++) {
            if (contains(document_.lines[line], sought_)) {
                top_ = line;
                return;
            }
        }
        bell();
    }

    // False when the copy failed.
    [[nodiscard]] bool copy() const {
        const auto name = get_string("Filename: ", "", TERM_WIDTH);
        if (!name) return true;
        File target = my_fopen(path_build(KESSRIN_DIR_USER, *name), "w");
        if (target) {
            file_format(target, "%s: %s\n\n", player_name, document_.caption);
            for (const std::string& line : document_.all_lines) my_fputs(target, line);
        }
        if (my_fclose(target) == 0) return true;
        msg_print("Failed to open file.");
        msg_flush();  // or the saved screen would cover it unread
        return false;
    }

    // False when the view ends.
    bool obey(int key) {
        switch (key) {
            case ESCAPE:
            case 'h': return false;
            case 'f':
            case 'F': return copy();
            // `go_to` corrects the target: in a file of 50 lines, Space at 40 asks for 60 and
            // lands on 0, while '-' at 4 asks for -6 and stops at 0.
            case '-': go_to(top_ - PAGE_LINES / 2); break;
            case '\r':
            case '\n': go_to(top_ + 1); break;
            case ' ': go_to(top_ + PAGE_LINES); break;
            case '/': find(); break;
            case '=': highlight_ = ask("Show: ", highlight_).value_or(""); break;
            case '#':
                if (const auto line = ask("Goto Line: ", "0")) go_to(read_decimal(*line));
                break;
            case '%':
                if (const auto name = ask("Goto File: ", "help.hlp")) return do_cmd_help_aux(*name, "", 0);
                break;
            default:
                // The ten names are empty in a file that is no menu, so digits do nothing there.
                if (is_digit(key) && !document_.menu[key - '0'].empty())
                    return do_cmd_help_aux(document_.menu[key - '0'], "", 0);
        }
        return true;
    }

    Document document_;
    int top_ = 0;
    std::string sought_;
    std::string highlight_;
};

}  // namespace

bool do_cmd_help_aux(std::string_view name, std::string_view what, int line) {
    auto document = find_document(name, what);
    if (!document) {
        msg_format("Cannot open '%s'.", name);
        // The message has to be read now, because a pager that asked for the file clears the
        // screen next. The true result lets that pager go on.
        msg_flush();
        return true;
    }
    return Pager{std::move(*document), line}.run();
}

void do_cmd_help(std::string_view name) {
    show_file(name, "");
}

void show_file(std::string_view path, std::string_view what) {
    const FullScreen screen;
    do_cmd_help_aux(path, what, 0);
}

// `what` must not be empty, or `find_document` would look for the temporary file in the help and
// info directories instead of opening its path as it stands.
void show_written(std::string_view what, const std::function<void(const File&)>& write) {
    const auto path = path_temp();
    // Declared before `file`, so it runs after `file` is destroyed, and by then the pager has
    // returned.
    const OnExit remove{[&] {
        if (path) fd_kill(*path);
    }};
    File file = path ? my_fopen(*path, "w") : nullptr;
    if (file) write(file);
    // The file is closed before it is shown, so the pager does not read it while text is still
    // buffered.
    if (path && my_fclose(file) == 0) {
        show_file(*path, what);
    } else {
        msg_print("Failed to open file.");
    }
}

}  // namespace tolvern
