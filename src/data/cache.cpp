/*
 * Holds the checks that `read_cache` makes on a header, on each block of text and on the records,
 * before the table is accepted.
 */
#include "data/cache.hpp"

#include <cstddef>
#include <span>
#include <tuple>

#include "data/keywords.hpp"

namespace tolvern {

bool is_sound(const feature_type& feature) {
    return feature.mimic < MAX_F_IDX;
}

bool is_sound(const object_kind& kind) {
    // Looked at as a byte, because merely reading a bool that is neither true nor false is undefined.
    const auto is_clear = [](const bool& flag) {
        // Only an all-zero byte passes, so a flag stored as true is refused as well.
        return std::as_bytes(std::span{&flag, 1})[0] == std::byte{0};
    };
    return is_clear(kind.easy_know) && is_clear(kind.aware) && is_clear(kind.tried);
}

bool is_sound(const monster_race& race) {
    return std::ranges::all_of(race.blow, [](const monster_blow& blow) {
        return blow.method < r_info_blow_method.size() && blow.effect < r_info_blow_effect.size();
    });
}

bool header_matches(const header& found, const header& expected) {
    const auto fixed_fields = [](const header& h) {
        return std::tie(h.v_major, h.v_minor, h.v_patch, h.v_extra, h.info_num, h.info_len, h.head_size,
                        h.info_size);
    };
    // The text size varies with the data, so it is only bounded, which also limits what
    // `read_block` will allocate.
    return fixed_fields(found) == fixed_fields(expected) && found.text_size <= MONSTER_TEXT_CAPACITY;
}

bool read_block(int fd, std::string& block, std::size_t size) {
    block.assign(size, '\0');
    // The closing NUL ensures that a text starting at any offset within the block also ends within
    // it. An empty block fails.
    return fd_read(fd, block.data(), size) == 0 && block.ends_with('\0');
}

}  // namespace tolvern
