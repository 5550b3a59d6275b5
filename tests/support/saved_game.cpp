/*
 * Turns the running game into bytes that tests can compare, and loads a savefile over it.
 * `game_parts` runs the savefile's record functions against a writer that notes where each field
 * lies, and `parts_that_differ` pairs two such lists by name and describes the first differing
 * field of a pair. Both the recording and the loading work on the game's global state, so a list
 * must be taken before that state changes. `reload_game` empties the state before it calls the
 * loader.
 */
#include "support/saved_game.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "model/inventory.hpp"
#include "model/object_list.hpp"
#include "model/target.hpp"
#include "rules/dungeon/view.hpp"
#include "save/records.hpp"
#include "save/savefile.hpp"
#include "save/writer.hpp"
#include "term/message_log.hpp"

namespace tolvern {

std::string game_content() {
    SaveWriter out{CURRENT_VERSION, 0};
    wr_game(out);
    return content_of(out.finish());
}

namespace {

// A writer that notes where each field of a record starts, so that a difference can be told by its field.
class FieldNotingWriter : public SaveWriter {
public:
    FieldNotingWriter() : SaveWriter{CURRENT_VERSION, 0} {}

    // Hides the base's `fields` rather than overriding it, so a record function must be given this
    // very type for its fields to be noted. The fold notes the values from left to right, in the
    // order of the record.
    template <typename... Fields>
    void fields(const Fields&... values) {
        (note(values), ...);
    }

    template <std::integral Stored, typename Held>
    void field_as(const Held& value) {
        // The cast comes first, so that the noted size is the width in the savefile and not the
        // width in memory.
        note(static_cast<Stored>(value));
    }

    void string(std::string_view text, int buffer_size = 0) {
        const std::size_t start = size();
        SaveWriter::string(text, buffer_size);
        // `size()` counts the header but `content_of` drops it, so the header is subtracted to
        // make `start` an index into `GamePart::bytes`.
        noted.push_back({start - SAVE_HEADER_SIZE, size() - start, true});
    }

    std::vector<GamePart::Field> noted;

private:
    template <typename T>
    void note(const T& value) {
        // Measuring before and after the write gives the stored size of any type. An array passed
        // as one value becomes one field.
        const std::size_t start = size();
        SaveWriter::fields(value);
        noted.push_back({start - SAVE_HEADER_SIZE, size() - start, false});
    }
};

// The records store a quark through this, so that its text is noted as a field too.
void quark_field(FieldNotingWriter& s, u16b quark) {
    s.string(quark_str(quark));
}

template <typename Write>
GamePart recorded(std::string name, Write write) {
    FieldNotingWriter out;
    write(out);
    std::vector<GamePart::Field> fields = std::move(out.noted);
    return {std::move(name), content_of(out.finish()), std::move(fields)};
}

// A field as its bytes tell it: the text that it holds, or a number, read as the record stores it.
std::string field_value(std::string_view bytes, bool is_text) {
    // Text ends at its first NUL, so padding is not shown. Without a NUL the whole field is taken.
    if (is_text) return format("\"%s\"", bytes.substr(0, bytes.find('\0')));
    if (bytes.size() > sizeof(u32b)) return format("%d bytes", bytes.size());
    u32b value = 0;
    // The lowest byte comes first: the bytes 44 and 1 give 44 + (1 << 8) = 300. The cast to an
    // unsigned byte keeps a char of 128 or more from spreading its sign into the higher bits.
    for (std::size_t i = 0; i < bytes.size(); i++) value |= u32b{static_cast<byte_hack>(bytes[i])} << (8 * i);
    return format("%u", value);
}

std::string difference_between(const GamePart& before, const GamePart& after) {
    // Where one record is the beginning of the other, this stops at the end of the shorter one.
    const auto [first, second] = std::ranges::mismatch(before.bytes, after.bytes);
    const std::size_t at = first - before.bytes.begin();
    std::string said = format("%s (from byte %d of its %d", before.name, at, before.bytes.size());
    // No field is found when `before` is the shorter record and ends at the difference. Then only
    // the byte position is told.
    const auto field = std::ranges::find_if(
        before.fields, [&](const GamePart::Field& f) { return at >= f.start && at < f.start + f.size; });
    if (field != before.fields.end()) {
        const auto value = [&](const std::string& bytes) {
            const std::string_view whole = bytes;
            // All bytes ahead of the difference are equal, so the field starts at the same place
            // in both records. The clamp is for a record that ends sooner, since `substr` throws
            // when its start lies past the end.
            return field_value(whole.substr(std::min(field->start, whole.size()), field->size),
                               field->is_text);
        };
        said += format(", in its field %d of %d: %s, then %s", field - before.fields.begin() + 1,
                       before.fields.size(), value(before.bytes), value(after.bytes));
    }
    return said + ")";
}

}  // namespace

// The names must be unique within a list, because the comparison pairs parts by name. Objects and
// monsters carry their position in the name, so one that moved is told as missing and as new.
std::vector<GamePart> game_parts() {
    std::vector<GamePart> parts;
    const auto add = [&](std::string name, auto write) { parts.push_back(recorded(std::move(name), write)); };

    add("the random number generator", [](auto& out) { randomizer_record(out); });
    add("the message log", [](auto& out) {
        const int kept =
            compress_savefile ? std::min(message_num(), COMPRESSED_MESSAGE_COUNT) : message_num();
        // Age 0 is the newest message, so this runs from the oldest kept one to the newest.
        for (int age = kept - 1; age >= 0; age--) out.string(message_str(age));
    });
    for (monster_race& race : r_info) {
        add(format("the lore of N:%d", &race - r_info.data()), [&](auto& out) { lore_record(out, race); });
    }
    for (const object_kind& kind : k_info) {
        add(format("what is known of kind %d", &kind - k_info.data()),
            [&](auto& out) { out.fields(kind.aware, kind.tried); });
    }
    for (quest& slot : quests_in_use()) {
        add(format("quest %d", &slot - q_list.data()), [&](auto& out) { quest_record(out, slot); });
    }
    for (artifact_type& artifact : a_info) {
        add(format("artifact %d", &artifact - a_info.data()),
            [&](auto& out) { artifact_record(out, artifact); });
    }
    add("the player", [](auto& out) { player_record(out, *p_ptr); });
    add("the hit points of each level", [](auto& out) { out.fields(player_hp); });
    add("the spells", [](auto& out) { spells_record(out); });
    for (object_type& object : carried_items()) {
        add(format("the pack's slot %d", slot_of(object)), [&](auto& out) { item_record(out, object); });
    }
    for (store_type& shop : store) {
        add(format("store %d", &shop - store.data()), [&](auto& out) {
            byte_hack stock_count = shop.stock_num;
            store_record(out, shop, stock_count);
            for (object_type& object : stock_of(shop)) item_record(out, object);
        });
    }
    add("the pets' orders", [](auto& out) { pet_orders_record(out, *p_ptr); });
    // Without a level the list ends here, and compared with a list that has one, all the level's
    // parts count as missing or new.
    if (!character_dungeon) return parts;

    add("the level's depth, size and place", [](auto& out) { level_record(out); });
    for (int y = 0; y < cur_hgt; y++) {
        add(format("row %d of the level", y), [&](auto& out) {
            // Each column gives two fields, so field 7 of a row is the `info` of column 3 and
            // field 8 its `feat`.
            for (int x = 0; x < cur_wid; x++) out.fields(cave[y][x].info, cave[y][x].feat);
        });
    }
    // The pools are stored without their holes, so their records are told apart by their order.
    int order = 0;
    for (const object_type& object : live_objects()) {
        add(format("object %d of the level, at (%d, %d)", ++order, object.iy, object.ix), [&](auto& out) {
            object_type copy = object;
            // The carrier's index can change when the holes in the pool close, so only whether the
            // object is carried is kept.
            copy.held_m_idx = copy.held_m_idx != 0;
            item_record(out, copy);
        });
    }
    order = 0;
    for (const monster_type& monster : live_monsters()) {
        add(format("monster %d of the level, at (%d, %d)", ++order, monster.fy, monster.fx), [&](auto& out) {
            monster_type copy = monster;
            monster_record(out, copy);
        });
    }
    return parts;
}

std::string parts_that_differ(const std::vector<GamePart>& before, const std::vector<GamePart>& after) {
    constexpr int NAMED_MOST = 5;
    std::vector<std::string> differing;
    for (const GamePart& part : before) {
        const auto same = std::ranges::find(after, part.name, &GamePart::name);
        if (same == after.end()) {
            differing.push_back(part.name + " is missing");
        } else if (same->bytes != part.bytes) {
            differing.push_back(difference_between(part, *same));
        }
    }
    for (const GamePart& part : after) {
        if (std::ranges::find(before, part.name, &GamePart::name) == before.end())
            differing.push_back(part.name + " is new");
    }
    if (differing.empty()) return "no part that the comparison names differs";
    std::string said = format("%d parts differ: ", differing.size());
    // With seven differences the count says 7, five are named, and "; ..." stands for the other
    // two.
    for (std::size_t i = 0; i < differing.size() && i < NAMED_MOST; i++)
        said += (i == 0 ? "" : "; ") + differing[i];
    return differing.size() > NAMED_MOST ? said + "; ..." : said;
}

std::string content_of(std::string_view file) {
    constexpr std::size_t SUMS_SIZE = 8;
    std::string content;
    // Reading through `SaveReader` undoes the chaining, and the loop stops with the eight bytes of
    // the sums unread.
    for (SaveReader in{file}; in.bytes_left() > SUMS_SIZE;) content += in.read<char>();
    return content;
}

std::string sealed(std::string_view content, SaveVersion version) {
    SaveWriter out{version, 0x5A};
    for (const char byte : content) out.fields(byte);
    return out.finish();
}

void forget_game() {
    forget_lite();
    forget_view();
    cave = {};
    o_list = {};
    m_list = {};
    // Index 0 means "none", so an empty pool has its end at 1.
    o_max = m_max = 1;
    o_cnt = m_cnt = health_who = target_who = 0;
    inventory = {};
    q_list = {};
    // The monsters were wiped without being deleted one by one, so the counts of living members
    // must be cleared here.
    for (monster_race& race : r_info) race.cur_num = 0;
    for (object_kind& kind : k_info) kind.aware = kind.tried = false;
    for (store_type& shop : store) {
        shop.stock = {};
        shop.stock_num = 0;
    }
    character_loaded = character_dungeon = false;
}

testing::AssertionResult reload_game(MemoryTerminal& terminal) {
    forget_game();
    terminal.waits.clear();
    const bool loaded = load_player();
    std::string said = terminal.waits.empty() ? terminal.screen() : terminal.waits.back();
    // For a screen of nothing but newlines the search gives `npos`, and adding 1 wraps to 0, so
    // everything is erased.
    said.erase(said.find_last_not_of('\n') + 1);
    return (loaded ? testing::AssertionSuccess() << "the file was loaded"
                   : testing::AssertionFailure() << "the file was refused")
           << ", and the reader's screen showed:\n"
           << said;
}

}  // namespace tolvern
