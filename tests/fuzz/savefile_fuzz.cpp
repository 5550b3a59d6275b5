// The input is a byte that chooses the version, and the content of a savefile, which is given right
// sums. What loads is then played for a moment, since that is where a bad value would be used.
#include "fuzz/fuzz.hpp"

#include "game/play.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "rules/display/character_sheet.hpp"
#include "rules/object/description.hpp"
#include "rules/object/pool.hpp"
#include "save/reader.hpp"
#include "save/records.hpp"
#include "save/writer.hpp"
#include "support/saved_game.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

constexpr SaveVersion versions[] = {CURRENT_VERSION, {2, 1, 5}, FIRST_RELEASE_VERSION};

}  // namespace

std::vector<std::string> first_inputs() {
    scene().terminal.record_waits = false;
    scene().terminal.key_source = [] { return "\x1B"; };
    scene().become(RACE_HUMAN, CLASS_MAGE, 10, REALM_LIFE, REALM_CHAOS);
    scene().wear(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    scene().give(Scene::make(TVAL_CHEST, 1));
    scene().put({9, 29}, Scene::make(TVAL_WAND, 1));
    add_to_load(Scene::make(TVAL_SPIKE, 0), monster_index(scene().add_monster({8, 28}, 40)));

    std::vector<std::string> inputs;
    for (char choice = 0; const SaveVersion version : versions) {
        SaveWriter out{version, 0};
        wr_game(out);
        std::string content = content_of(out.finish());

        // Nine tenths of a savefile are monster lore; with none, the mutations fall on the rest.
        SaveWriter lore{version, 0};
        lore.field_as<u16b>(r_info.size());
        for (monster_race& race : r_info) lore_record(lore, race);
        const std::string all_lore = content_of(lore.finish());
        content.replace(content.find(all_lore), all_lore.size(), 2, '\0');
        inputs.push_back(choice++ + content);
    }
    return inputs;
}

void fuzz_one(std::string_view input) {
    if (input.empty()) return;
    forget_game();
    const SaveVersion version = versions[static_cast<byte_hack>(input.front()) % std::size(versions)];
    const TemporaryQuarks quarks;
    if (rd_savefile_new(sealed(input.substr(1), version)) != 0 || death) return;

    begin_level();
    for (const object_type& object : live_objects()) object_full_name(object);
    scene().pass_game_turns(11);
    display_player(SHEET_SKILLS);
}

}  // namespace tolvern
