// Harm and healing. Every loss of hit points goes through `take_hit`; `cause` is what the tombstone will say.
#pragma once

#include <string_view>

namespace tolvern {

struct monster_type;

void take_hit(int damage, std::string_view cause);

// Returns false, and says nothing, when the character is unhurt.
bool hp_player(int amount);

// Below this a pool of hit points or mana is low enough to warn of.
int warning_level(int maximum);

// Elemental damage, with its immunities and resistances and its harm to stats and belongings.
void acid_dam(int damage, std::string_view cause);
void elec_dam(int damage, std::string_view cause);
void fire_dam(int damage, std::string_view cause);
void cold_dam(int damage, std::string_view cause);

// Teleports or scrambles the character, who may save against it.
void apply_nexus(const monster_type& attacker);

}  // namespace tolvern
