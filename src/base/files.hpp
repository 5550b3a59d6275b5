// Every file access of the program: paths, text files read as cleaned lines, and raw files moved in
// whole blocks. Failures are results, never reports; the caller chooses the words.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/types.hpp"

namespace tolvern {

// `file` inside the directory `path`; `file` alone when it begins with '/' or '~' or `path` is empty.
std::string path_build(std::string_view path, std::string_view file);

// Creates an empty temporary file that only this user can open, and gives its name.
std::optional<std::string> path_temp();

// True only when there is surely no such file; one that cannot be reached may exist.
bool file_is_missing(std::string_view path);

// Text files

struct FileCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// An open stream, or null. It closes itself; writers call `my_fclose` to learn whether all went well.
using File = std::unique_ptr<std::FILE, FileCloser>;

File my_fopen(std::string_view path, const char* mode);

// A stream that reads `text`, which must outlive it.
File open_text(std::string_view text);

// -1 without a file; 1 when closing, or any write before it, failed; else 0.
errr my_fclose(File& file);

inline constexpr int MAX_LINE_SIZE = 1024;

struct TextLine {
    enum Status { complete, end_of_file, too_long };

    Status status = end_of_file;
    std::string text{};
};

// The next line, of fewer than `size` characters: tabs are expanded to stops of 8, and whatever else
// is not printable is dropped. A last line without its newline counts as the end of the file.
TextLine read_line(const File& file, int size = MAX_LINE_SIZE);

// As `read_line`, for readers that stop alike at the end and at a line that does not fit.
std::optional<std::string> my_fgets(const File& file, int size = MAX_LINE_SIZE);

// All that is left of a file, byte for byte, as far as it can be read.
std::string read_rest(const File& file);

void file_write(const File& file, std::string_view text);

// Writes `text` and a newline.
void my_fputs(const File& file, std::string_view text);

template <typename... Args>
void file_format(const File& file, std::string_view fmt, const Args&... args) {
    file_write(file, format(fmt, args...));
}

// Raw files. A negative descriptor stands for no file, and every call on one gives -1.

enum class Access { read_only, read_write };

inline constexpr int DEFAULT_FILE_MODE = 0644;

// Creates a file for writing; fails when it exists.
int fd_make(std::string_view path, int mode = DEFAULT_FILE_MODE);
int fd_open(std::string_view path, Access access);

// 0 when exactly `size` bytes were moved, else 1.
errr fd_read(int fd, void* buffer, std::size_t size);
errr fd_write(int fd, const void* buffer, std::size_t size);

errr fd_seek(int fd, std::size_t offset);

// Waits until what was written is on the disk; 1 when it is not.
errr fd_sync(int fd);

// 1 when the system reports a failure, such as a delayed write that found no room.
errr fd_close(int fd);

// Removes a file, if there is one.
void fd_kill(std::string_view path);

// Renames a file, replacing any file named `to`; 1 when that failed.
errr fd_move(std::string_view from, std::string_view to);

}  // namespace tolvern
