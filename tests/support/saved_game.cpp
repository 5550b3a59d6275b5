#include "support/saved_game.hpp"

#include "model/inventory.hpp"
#include "model/object_list.hpp"
#include "model/target.hpp"
#include "rules/dungeon/view.hpp"
#include "save/records.hpp"
#include "save/writer.hpp"

namespace tolvern {

std::string game_content() {
    SaveWriter out{CURRENT_VERSION, 0};
    wr_game(out);
    return content_of(out.finish());
}

std::string content_of(std::string_view file) {
    constexpr std::size_t SUMS_SIZE = 8;
    std::string content;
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
    o_max = m_max = 1;
    o_cnt = m_cnt = health_who = target_who = 0;
    inventory = {};
    q_list = {};
    for (monster_race& race : r_info) race.cur_num = 0;
    for (store_type& shop : store) {
        shop.stock = {};
        shop.stock_num = 0;
    }
    character_loaded = character_dungeon = false;
}

}  // namespace tolvern
