/*
 * Saves the screen to a text file and shows it again. The file holds a plane of glyphs, a blank
 * line, a plane of colour letters and a closing blank line. write_plane writes either plane,
 * depending on the encoder it is given, and read_planes brings both back to a fixed size. The two
 * commands open the file before they cover the screen, so a failure to open it leaves the display
 * alone.
 */
#include "term/screen_dump.hpp"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/files.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/library.hpp"
#include "model/options.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int DUMP_ROWS = 24;
constexpr int DUMP_COLUMNS = 79;

File open_dump(const char* mode) {
    return my_fopen(path_build(KESSRIN_DIR_USER, "dump.txt"), mode);
}

char glyph_of(Cell cell) {
    return is_printable(cell.glyph) ? cell.glyph : ' ';
}

char color_letter_of(Cell cell) {
    return color_letters[cell.attr % MAX_COLORS];
}

void write_plane(const File& file, char (*encode)(Cell)) {
    for (int y = 0; y < DUMP_ROWS; ++y) {
        std::string line;
        for (int x = 0; x < DUMP_COLUMNS; ++x) line += encode(Term_what(x, y).value_or(Cell{}));
        my_fputs(file, line);
    }
    my_fputs(file, "");
}

// The lines of both planes and the one between them. What the file lacks is blank.
std::vector<std::string> read_planes(const File& file) {
    constexpr int line_count = 2 * DUMP_ROWS + 1;
    std::vector<std::string> lines;
    while (std::ssize(lines) < line_count) {
        auto line = my_fgets(file);
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    lines.resize(line_count);
    // Pads short lines and cuts long ones, so that the loading loop can index all 79 columns.
    for (std::string& line : lines) line.resize(DUMP_COLUMNS, ' ');
    return lines;
}

int color_of(char letter) {
    const int attr = color_char_to_attr(letter);
    return use_color && attr >= 0 ? attr : ATTR_WHITE;
}

}  // namespace

void do_cmd_save_screen() {
    File file = open_dump("w");
    if (!file) return;

    const FullScreen screen;
    write_plane(file, glyph_of);
    write_plane(file, color_letter_of);
    if (my_fclose(file) != 0) return;
    msg_print("Screen dump saved.");
    // Comes before the scope ends, as the restored screen would otherwise replace the message at
    // once.
    msg_flush();
}

void do_cmd_load_screen() {
    const File file = open_dump("r");
    if (!file) return;
    const std::vector<std::string> lines = read_planes(file);

    const FullScreen screen;
    Term_clear();
    for (int y = 0; y < DUMP_ROWS; ++y) {
        const std::string& colors = lines[DUMP_ROWS + 1 + y];
        for (int x = 0; x < DUMP_COLUMNS; ++x) Term_draw(x, y, color_of(colors[x]), lines[y][x]);
    }
    msg_print("Screen dump loaded.");
    msg_flush();
}

}  // namespace tolvern
