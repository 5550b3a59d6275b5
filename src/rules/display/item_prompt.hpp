// Asking the player for an item: by its letter, by a tag in its inscription, or from the floor.
#pragma once

#include <optional>
#include <string_view>

#include "rules/display/item_list.hpp"
#include "rules/object/item.hpp"

namespace tolvern {

// Where the item may be.
enum ItemPlaces {
    USE_EQUIP = 0x1,
    USE_INVEN = 0x2,
    USE_FLOOR = 0x4,
    USE_CARRIED = USE_EQUIP | USE_INVEN,
    USE_INVEN_OR_FLOOR = USE_INVEN | USE_FLOOR,
    USE_ANYWHERE = USE_EQUIP | USE_INVEN | USE_FLOOR,
};

// Asks with `pmt` for an item that `hook` accepts, or for any item without a hook. When there is no
// such item it says `none` instead, unless that is empty.
std::optional<ItemRef> get_item(std::string_view pmt, std::string_view none, ItemPlaces places,
                                ItemTester hook = {});

// The same for an item of one class, as `item_tester_tval` understands it.
std::optional<ItemRef> get_item(std::string_view pmt, std::string_view none, ItemPlaces places, int tval);

// Asks "<prompt> <the item's name>? ".
bool verify(std::string_view prompt, ItemRef item);

}  // namespace tolvern
