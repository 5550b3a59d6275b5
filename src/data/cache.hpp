// The binary cache of a data table: a header, then the records, the names and the texts, each exactly as it
// lies in memory. A cache is checked before it is believed, since it may be stale, damaged or cut short.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/types.hpp"
#include "data/data_file.hpp"
#include "model/artifact.hpp"
#include "model/ego_item.hpp"
#include "model/monster_race.hpp"
#include "model/object_kind.hpp"
#include "model/terrain.hpp"
#include "model/vault.hpp"

namespace tolvern {

struct header {
    byte_hack v_major = DATA_VERSION_MAJOR;
    byte_hack v_minor = DATA_VERSION_MINOR;
    byte_hack v_patch = DATA_VERSION_PATCH;
    byte_hack v_extra = 0;
    u16b info_num = 0;  // records
    u16b info_len = 0;  // bytes in each
    u16b head_size = sizeof(header);
    u16b first_gap = 0;
    u32b info_size = 0;
    u16b name_size = 0;
    u16b second_gap = 0;
    u32b text_size = 0;
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(header) == 24);
static_assert(sizeof(feature_type) == 12);
static_assert(sizeof(object_kind) == 56);
static_assert(sizeof(artifact_type) == 40);
static_assert(sizeof(ego_item_type) == 28);
static_assert(sizeof(monster_race) == 116);
static_assert(sizeof(vault_type) == 8);

// Where a table lives in play. Only monster races and vaults keep their texts.
template <typename Record>
struct TableHome {
    std::span<Record> records;
    std::string& names;
    std::string* texts = nullptr;
};

// Whether the fields that index other tables, or that cannot hold every byte, are in range.
bool is_sound(const feature_type& feature);
bool is_sound(const object_kind& kind);
bool is_sound(const monster_race& race);
bool is_sound(const auto& /*record*/) {
    return true;
}

// Whether a cache with the header `found` holds the table that `expected` describes.
bool header_matches(const header& found, const header& expected);

// Reads a block, which must end in a NUL.
bool read_block(int fd, std::string& block, std::size_t size);

template <typename Record>
header header_for(std::span<const Record> records) {
    return {.info_num = static_cast<u16b>(records.size()),
            .info_len = sizeof(Record),
            .info_size = static_cast<u32b>(records.size_bytes())};
}

// Replaces the file. A failure goes unreported: it shows when the cache is read.
template <typename Record>
void write_cache(std::string_view path, const DataTable<Record>& table) {
    header head = header_for<Record>(table.records);
    head.name_size = table.names.size();
    head.text_size = table.texts.size();

    fd_kill(path);
    const int fd = fd_make(path);
    // Nothing is written after a failure, so a damaged cache is always a short one.
    [[maybe_unused]] const bool complete = fd_write(fd, &head, sizeof head) == 0 &&
                                           fd_write(fd, table.records.data(), head.info_size) == 0 &&
                                           fd_write(fd, table.names.data(), head.name_size) == 0 &&
                                           fd_write(fd, table.texts.data(), head.text_size) == 0;
    fd_close(fd);
}

// Fills `home` from an open cache. False when the cache is not sound, and `home` then holds rubbish.
template <typename Record>
bool read_cache(int fd, const TableHome<Record>& home) {
    header head;
    if (fd_read(fd, &head, sizeof head) != 0 || !header_matches(head, header_for<Record>(home.records)))
        return false;
    if (fd_read(fd, home.records.data(), head.info_size) != 0) return false;
    if (!read_block(fd, home.names, head.name_size)) return false;
    if (home.texts != nullptr && !read_block(fd, *home.texts, head.text_size)) return false;

    return std::ranges::all_of(home.records, [&head](const Record& record) {
        return record.name < head.name_size && record.text < head.text_size && is_sound(record);
    });
}

}  // namespace tolvern
