// Plays wildly through the keyboard and checks, between commands, what must always hold.
//
//     soak FIRST_SEED SEEDS KEYS
//
// Each seed is one library on which two sittings of KEYS keys are played; the second takes up whatever
// savefile the first left. A failure names its seed, and `soak SEED 1 KEYS` replays it.
#include <cstdio>
#include <cstdlib>

#include "base/format.hpp"
#include "base/text.hpp"
#include "drivers/sitting.hpp"
#include "drivers/wild_player.hpp"
#include "model/inventory.hpp"
#include "model/object_list.hpp"
#include "save/reader.hpp"
#include "save/records.hpp"
#include "save/writer.hpp"
#include "support/saved_game.hpp"
#include "support/world_check.hpp"

namespace tolvern {
namespace {

constexpr int SITTINGS = 2;
constexpr int COMMANDS_BETWEEN_SAVES = 250;

// After its keys are used up the player leaves by the front door, if it can still find it.
constexpr int KEYS_FOR_LEAVING = 300;

void check_world() {
    for (const std::string& fault : world_faults()) fail_sitting(fault);
}

// All that loading must give back exactly. It may repair an item's base figures and cut long messages.
std::string essentials() {
    SaveWriter out{CURRENT_VERSION, 0};
    player_record(out, *p_ptr);
    spells_record(out);
    level_record(out);
    const auto item = [&](const object_type& o) {
        out.fields(o.k_idx, o.number, o.name1, o.name2, o.timeout, o.art_flags1, o.art_flags2, o.art_flags3);
        out.string(quark_str(o.note));
    };
    for (const object_type& object : carried_items()) item(object);
    for (const object_type& object : live_objects()) item(object);
    for (store_type& shop : store) std::ranges::for_each(stock_of(shop), item);
    for (monster_type& monster : live_monsters()) monster_record(out, monster);
    for (const Grid grid : level_grids()) out.fields(cave_at(grid).feat, cave_at(grid).info);
    return out.finish();
}

void check_saving() {
    const bool same = succeeds_apart([] {
        const std::string before = essentials();
        const std::string file = wr_savefile_new();
        forget_game();
        if (rd_savefile_new(file) != 0) fail_sitting("the savefile does not load");
        check_world();
        if (essentials() != before) fail_sitting("the savefile loads as another game");
        std::_Exit(0);
    });
    if (!same) std::_Exit(1);
}

[[noreturn]] void soak_sitting(StartedGame& game, int seed, int sitting, int budget) {
    static int keys_typed = 0;
    std::atexit([] { std::printf("%d keys\n", keys_typed); });

    WildPlayer player{game.terminal, seed, sitting};
    int commands = 0;
    play_sitting(game, [&]() -> std::string {
        if (keys_typed > budget + KEYS_FOR_LEAVING) std::exit(0);
        if (at_command_prompt()) {
            check_world();
            if (++commands % COMMANDS_BETWEEN_SAVES == 0) check_saving();
        }
        std::string keys = player.next_keys();
        if (keys_typed > budget && at_command_prompt()) keys = (seed + sitting) % 4 == 0 ? "\\Qy" : "\\\x18";
        keys_typed += text_length(keys);
        return keys;
    });
}

bool soak(int seed, int keys) {
    return succeeds_apart([&] {
        bool passed = true;
        {
            StartedGame game{static_cast<u32b>(seed)};
            for (int sitting = 0; passed && sitting < SITTINGS; sitting++) {
                passed = succeeds_apart([&] { soak_sitting(game, seed, sitting, keys); });
            }
        }
        std::exit(passed ? 0 : 1);
    });
}

}  // namespace
}  // namespace tolvern

int main(int argc, char* argv[]) {
    using namespace tolvern;
    if (argc != 4) {
        std::puts("usage: soak FIRST_SEED SEEDS KEYS");
        return 2;
    }
    const int first = read_decimal(argv[1]);
    const int keys = read_decimal(argv[3]);
    int failures = 0;
    for (int seed = first; seed < first + read_decimal(argv[2]); seed++) {
        if (soak(seed, keys)) continue;
        std::printf("FAILED; replay with: soak %d 1 %d\n", seed, keys);
        failures++;
    }
    return failures == 0 ? 0 : 1;
}
