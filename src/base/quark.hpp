// Quarks: short shared texts (inscriptions, the names of random artifacts) that a record holds by
// a 16-bit index. Index 0 means no text. A quark lives as long as the program,
// unless it was made as a temporary one.
#pragma once

#include <string_view>

namespace tolvern {

// The index of `text`, which is added when it is new; 0 when every index is taken.
int quark_add(std::string_view text);

// The text of a quark; empty for 0 and for an index not in use.
std::string_view quark_str(int index);

// At the end of the scope, forgets the quarks that were added in it. Nothing may still hold one.
class [[nodiscard]] TemporaryQuarks {
public:
    TemporaryQuarks();
    ~TemporaryQuarks();

    TemporaryQuarks(const TemporaryQuarks&) = delete;
    TemporaryQuarks& operator=(const TemporaryQuarks&) = delete;

private:
    std::size_t kept_;
};

}  // namespace tolvern
