/*
 * Wraps the C library's streams and the system's file descriptors. Text is read from a stream one
 * character at a time by `read_line`, and written through `file_write`, whose errors stay in the
 * stream until `my_fclose` asks for them. Raw blocks go through `transfer_all`, which serves both
 * directions. Paths arrive as views and are copied into strings, because the system calls need a
 * terminating null.
 */
#include "base/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "base/text.hpp"

namespace tolvern {
namespace {

constexpr int TAB_STOP = 8;

// Repeats a `read` or `write` until all is moved; the system may move less at a time.
template <typename Byte, typename Transfer>
errr transfer_all(int fd, Byte* bytes, std::size_t size, Transfer transfer) {
    if (fd < 0) return -1;
    for (std::size_t done = 0; done < size;) {
        const ssize_t moved = transfer(fd, bytes + done, size - done);
        // A signal that arrives before any byte has moved is no failure; the same piece is tried
        // again.
        if (moved < 0 && errno == EINTR) continue;
        // A `read` gives 0 at the end of the file, so a file shorter than `size` ends here with 1
        // instead of looping for ever.
        if (moved <= 0) return 1;
        done += moved;
    }
    return 0;
}

}  // namespace

std::string path_build(std::string_view path, std::string_view file) {
    if (file.starts_with('~') || file.starts_with('/') || path.empty()) return std::string{file};
    return std::string{path}.append("/").append(file);
}

std::optional<std::string> path_temp() {
    const char* directory = std::getenv("TMPDIR");
    std::string name = path_build(directory && *directory ? directory : "/tmp", "tolvern-XXXXXX");
    // `mkstemp` writes the final name over the X's in place. Only the name is wanted, so its
    // descriptor is closed at once; if it failed, its -1 passes through `fd_close` and is caught
    // by the same test.
    if (fd_close(mkstemp(name.data())) != 0) return std::nullopt;
    return name;
}

bool file_is_missing(std::string_view path) {
    // `errno` means something only after a failed call, so it is looked at second.
    return access(std::string{path}.c_str(), F_OK) != 0 && errno == ENOENT;
}

File my_fopen(std::string_view path, const char* mode) {
    return File{std::fopen(std::string{path}.c_str(), mode)};
}

File open_text(std::string_view text) {
    return File{fmemopen(const_cast<char*>(text.data()), text.size(), "r")};
}

errr my_fclose(File& file) {
    if (!file) return -1;
    // Must be asked before closing, which destroys the stream and its error mark.
    const bool write_failed = std::ferror(file.get()) != 0;
    // `release` leaves `file` null, so its deleter does not close the stream a second time.
    return std::fclose(file.release()) != 0 || write_failed ? 1 : 0;
}

TextLine read_line(const File& file, int size) {
    std::string text;
    // Counts raw bytes, dropped ones too, so a line's newline must be among its first 1023 bytes
    // whatever `size` is.
    for (int bytes = 1; bytes < MAX_LINE_SIZE; bytes++) {
        const int ch = getc_unlocked(file.get());
        if (ch == EOF) return {TextLine::end_of_file};
        if (ch == '\n') return {TextLine::complete, std::move(text)};
        if (ch == '\t') {
            // Asks for room for a whole stop even if the tab adds less: with `size` 80, a tab
            // after 71 characters fits and one after 72 does not.
            if (text_length(text) + TAB_STOP >= size) break;
            // After "abc" a tab adds 5 spaces; after 8 characters it adds 8.
            text.append(TAB_STOP - text.size() % TAB_STOP, ' ');
        } else if (is_printable(ch)) {
            text += static_cast<char>(ch);
            if (text_length(text) >= size) break;
        }
    }
    // The rest of the line stays in the stream, and the next call begins there.
    return {TextLine::too_long};
}

std::optional<std::string> my_fgets(const File& file, int size) {
    TextLine line = read_line(file, size);
    if (line.status != TextLine::complete) return std::nullopt;
    return std::move(line.text);
}

std::string read_rest(const File& file) {
    std::string bytes;
    std::array<char, 16384> block;
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), size);
    return bytes;
}

void file_write(const File& file, std::string_view text) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), file.get());
}

void my_fputs(const File& file, std::string_view text) {
    file_write(file, text);
    file_write(file, "\n");
}

int fd_make(std::string_view path, int mode) {
    // O_EXCL makes the check and the creation one step, so an existing file is never opened here.
    return open(std::string{path}.c_str(), O_CREAT | O_EXCL | O_WRONLY, mode);
}

int fd_open(std::string_view path, Access access) {
    return open(std::string{path}.c_str(), access == Access::read_only ? O_RDONLY : O_RDWR);
}

errr fd_read(int fd, void* buffer, std::size_t size) {
    return transfer_all(fd, static_cast<char*>(buffer), size, read);
}

errr fd_write(int fd, const void* buffer, std::size_t size) {
    return transfer_all(fd, static_cast<const char*>(buffer), size, write);
}

errr fd_seek(int fd, std::size_t offset) {
    if (fd < 0) return -1;
    const auto position = static_cast<off_t>(offset);
    return lseek(fd, position, SEEK_SET) == position ? 0 : 1;
}

errr fd_sync(int fd) {
    if (fd < 0) return -1;
    return fsync(fd) == 0 ? 0 : 1;
}

errr fd_close(int fd) {
    if (fd < 0) return -1;
    return close(fd) == 0 ? 0 : 1;
}

void fd_kill(std::string_view path) {
    unlink(std::string{path}.c_str());
}

errr fd_move(std::string_view from, std::string_view to) {
    // `rename` works only within one file system; across two it fails and gives 1.
    return std::rename(std::string{from}.c_str(), std::string{to}.c_str()) == 0 ? 0 : 1;
}

}  // namespace tolvern
