// A private copy of the shipped library tree, without anyone's savefiles, scores or caches. It is
// removed at the end of the scope, or when the program exits before that, as through the game's `quit`.
// Only a process that dies of a signal or a sanitizer's report leaves it behind.
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

class TempLibrary {
public:
    TempLibrary();
    ~TempLibrary();

    TempLibrary(const TempLibrary&) = delete;
    TempLibrary& operator=(const TempLibrary&) = delete;

    // Ends in a '/', as `init_file_paths` wants it.
    [[nodiscard]] const std::string& root() const { return root_; }

    // These name a file from the root: "user/pref.prf".
    [[nodiscard]] std::string path(std::string_view file) const { return root_ + std::string{file}; }
    [[nodiscard]] bool has(std::string_view file) const;
    [[nodiscard]] std::string read(std::string_view file) const;
    void write(std::string_view file, std::string_view contents) const;
    void remove(std::string_view file) const;  // also a whole directory

private:
    std::string root_;
};

}  // namespace tolvern
