/*
 * Checks the file helpers: how paths are joined, how text lines are cleaned and measured, and what
 * the calls return on failure.
 */
#include "base/files.hpp"

#include <gtest/gtest.h>

#include "support/temp_library.hpp"

namespace tolvern {
namespace {

TEST(Files, PathsStayWholeAndAbsoluteNamesStandAlone) {
    EXPECT_EQ(path_build("lib", "a"), "lib/a");
    EXPECT_EQ(path_build("lib", "/a"), "/a");
    EXPECT_EQ(path_build("lib", "~a"), "~a");
    EXPECT_EQ(path_build("", "a"), "a");
    // 2000 letters, a slash and one more letter make 2002, so a long path is not cut.
    EXPECT_EQ(path_build(std::string(2000, 'd'), "a").size(), 2002U);
}

// The size counts a place for the terminator: 80 admits 79 characters. Tabs widen to the next
// multiple of 8 before the check, so 72 letters and a tab reach 80 and are refused.
TEST(Files, LinesAreCleanedAndMustFit) {
    // The literal after \x01 is split, since the escape would otherwise take the letter a as
    // another hex digit.
    const struct {
        std::string file;
        int size;
        TextLine::Status status;
        std::string text;
    } cases[] = {
        {"a\tb\r\n", 80, TextLine::complete, "a       b"},
        {"\x01"
         "a\xE9\n",
         80, TextLine::complete, "a"},
        {std::string(79, 'x') + "\n", 80, TextLine::complete, std::string(79, 'x')},
        {std::string(80, 'x') + "\n", 80, TextLine::too_long, ""},
        {std::string(72, 'x') + "\t\n", 80, TextLine::too_long, ""},
        {std::string(1022, 'x') + "\n", 1024, TextLine::complete, std::string(1022, 'x')},
        {std::string(1023, 'x') + "\n", 1024, TextLine::too_long, ""},
        {"no newline", 80, TextLine::end_of_file, ""},
        {"", 80, TextLine::end_of_file, ""},
    };
    for (const auto& [file, size, status, text] : cases) {
        const TextLine line = read_line(open_text(file), size);
        EXPECT_EQ(line.status, status) << file;
        EXPECT_EQ(line.text, text);
    }
}

TEST(Files, FailuresAreReported) {
    const TempLibrary library;
    library.write("save/a", "12345");
    EXPECT_LT(fd_make(library.path("save/a")), 0);
    EXPECT_NE(fd_move(library.path("save/a"), library.path("nowhere/a")), 0);

    char bytes[6];
    const int fd = fd_open(library.path("save/a"), Access::read_only);
    // The file holds five bytes and six are asked for, so a short read counts as a failure.
    EXPECT_EQ(fd_read(fd, bytes, sizeof bytes), 1);
    fd_close(fd);

    // On Linux this device opens normally but refuses the data, which a buffered stream may notice
    // only on closing.
    File full = my_fopen("/dev/full", "w");
    my_fputs(full, "text");
    EXPECT_EQ(my_fclose(full), 1);
}

}  // namespace
}  // namespace tolvern
