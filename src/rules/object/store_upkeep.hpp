// The life of the stores between the player's visits: new stock, old stock sold off, new owners.
#pragma once

#include "model/store.hpp"

namespace tolvern {

// Gives each store its list of kinds. Called at start-up, once the kinds are loaded.
void init_store_tables();

// Empties a store and gives it a random owner.
void store_init(int which);

// One round of selling off and restocking. The home is left alone.
void store_maint(int which);

// Rounds of upkeep enough to fill an empty store.
void store_restock(int which);

// Another owner takes over, and puts the stock on sale. The home is left alone.
void store_shuffle(int which);

}  // namespace tolvern
