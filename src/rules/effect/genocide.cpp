/*
 * Picks out live monsters by a test and acts on each in turn, either deleting it or reporting on
 * it. genocide and mass_genocide supply wipe_out with a predicate and a price; the loop there
 * deletes a match, charges a casting player and repaints before it looks at the next. probing
 * leaves the monsters in place and hands each index on to the lore.
 */
#include "rules/effect/genocide.hpp"

#include <optional>
#include <string_view>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/display/map.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/lore.hpp"
#include "rules/monster/pool.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/requests.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// What each removal costs a player who casts the effect.
struct Strain {
    int most = 0;
    std::string_view cause{};
};

// Removes the monsters that are `doomed`, slowly enough for the player to watch them go.
template <typename Test>
bool wipe_out(Test doomed, bool player_cast, Strain strain) {
    bool any = false;
    for (const monster_type& monster : live_monsters()) {
        if (is_irreplaceable(race_of(monster)) || !doomed(monster)) continue;
        // The index is taken while the record is still live, and nothing below reads `monster`
        // again in this pass.
        delete_monster_idx(monster_index(monster));
        if (player_cast) take_hit(randint1(strain.most), strain.cause);
        any = true;

        // Flushed inside the loop, since flags left until the end would merge all the removals and
        // hit point losses into one repaint.
        move_cursor_relative(py, px);
        p_ptr->redraw |= REDRAW_HP;
        p_ptr->window |= WINDOW_PLAYER;
        handle_stuff();
        Term_fresh();
        animation_delay();
    }
    return any;
}

}  // namespace

bool genocide(bool player_cast) {
    const std::optional<int> symbol = get_com("Choose a monster race (by symbol) to genocide: ");
    // When get_com gives no symbol, the empty optional equals no character, so nothing is doomed
    // and the result is false.
    return wipe_out([symbol](const monster_type& monster) { return symbol == race_of(monster).d_char; },
                    player_cast, {4, "the strain of casting Genocide"});
}

bool mass_genocide(bool player_cast) {
    return wipe_out([](const monster_type& monster) { return monster.cdis <= VIEW_RADIUS; }, player_cast,
                    {3, "the strain of casting Mass Genocide"});
}

bool probing() {
    bool any = false;
    for (const monster_type& monster : live_monsters()) {
        if (!monster.ml || !in_view(monster.fy, monster.fx)) continue;
        if (!any) msg_print("Probing...");
        any = true;
        msg_format("%^s has %d hit points.", monster_desc(monster, MDESC_INDEF_HIDDEN), monster.hp);
        lore_do_probe(monster_index(monster));
    }
    if (any) msg_print("That's all.");
    return any;
}

}  // namespace tolvern
