/*
 * Lets the player pick one order from a lettered menu and carries it out on the pets of the level.
 * do_cmd_pet builds the orders afresh from the player's current settings, choose_order returns a
 * pointer to the pick, and the order's own function then does the work. Standing orders are kept
 * as flags and a distance in p_ptr, while dismissal acts at once on the monster list. The vector
 * of orders must outlive the pointer into it.
 */
#include "play/command/pets.hpp"

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/text.hpp"
#include "base/types.hpp"
#include "model/monster.hpp"
#include "model/player.hpp"
#include "play/menu/knowledge.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/pool.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

void dismiss_pets() {
    const bool all = get_check("Dismiss all pets? ");
    int dismissed = 0;
    // find_pets returns a finished list of slots, so deleting pets in the loop does not disturb
    // the iteration. Answering no to the first question still offers each pet singly.
    for (const int m_idx : find_pets()) {
        monster_type& pet = m_list[m_idx];
        if (!all && !get_check(format("Dismiss %s? ", monster_desc(pet, MDESC_ASSUME_VISIBLE)))) continue;
        // The objects are dropped while the slot still holds the pet; after the deletion the
        // reference no longer stands for it.
        monster_drop_carried_objects(pet);
        delete_monster_idx(m_idx);
        ++dismissed;
    }
    msg_format("You have dismissed %d pet%s.", dismissed, dismissed == 1 ? "" : "s");
}

void toggle_doors() {
    p_ptr->pet_open_doors = !p_ptr->pet_open_doors;
    msg_print(p_ptr->pet_open_doors ? "Your pets can open doors." : "Your pets cannot open doors.");
}

void toggle_pickup() {
    p_ptr->pet_pickup_items = !p_ptr->pet_pickup_items;
    if (p_ptr->pet_pickup_items) {
        msg_print("Your pets can pick up items.");
        return;
    }
    msg_print("Your pets cannot pick up items.");
    // Withdrawing the permission also makes the pets give up what they already carry.
    for (const int m_idx : find_pets()) monster_drop_carried_objects(m_list[m_idx]);
}

struct Order {
    std::string_view text{};
    std::function<void()> carry_out{};
    bool in_force = false;
};

Order distance_order(std::string_view text, byte_hack distance, std::string_view message) {
    // Captures by value, because the function is called after distance_order has returned. The
    // message is a view, so callers must pass text that lasts, such as a literal.
    const auto carry_out = [=] {
        p_ptr->pet_follow_distance = distance;
        msg_print(message);
    };
    return {text, carry_out, p_ptr->pet_follow_distance == distance};
}

std::vector<Order> possible_orders() {
    return {
        {"dismiss pets", dismiss_pets},
        distance_order("stay close", PET_CLOSE_DISTANCE, "You call your pets to you..."),
        distance_order("follow me", PET_FOLLOW_DISTANCE, "You tell your pets to follow you..."),
        distance_order("seek and destroy", PET_SEEK_DISTANCE,
                       "You tell your pets to go find something to kill..."),
        {p_ptr->pet_open_doors ? "disallow open doors" : "allow open doors", toggle_doors},
        {p_ptr->pet_pickup_items ? "disallow pickup items" : "allow pickup items", toggle_pickup},
        {"list pets", do_cmd_knowledge_pets},
    };
}

// The orders, drawn over the map for as long as it lives.
class OrderList {
public:
    explicit OrderList(const std::vector<Order>& orders) {
        int row = 1;
        prt("", row++, 0);
        for (int i = 0; i < std::ssize(orders); ++i) {
            prt(format("%s%c) %s", orders[i].in_force ? "*" : " ", index_to_letter(i), orders[i].text), row++,
                0);
        }
        prt("", row, 0);
    }

private:
    // Initialised before the constructor's body runs, so the screen is saved before the first row
    // is drawn over it.
    SavedScreen screen_;
};

// A capital letter asks for confirmation.
const Order* choose_order(const std::vector<Order>& orders) {
    const int count = static_cast<int>(orders.size());
    const std::string prompt =
        format("(Command %c-%c, *=List, ESC=exit) Select a command: ", index_to_letter(0),
               index_to_letter(count - 1));
    std::optional<OrderList> list{orders};
    while (const auto key = get_com(prompt)) {
        const int index = letter_to_index(to_lower(*key));
        if (is_one_of(*key, " *?")) {
            if (list) {
                list.reset();
            } else {
                list.emplace(orders);
            }
        } else if (index < 0 || index >= count) {
            bell();
        } else if (is_lower(*key) || get_check(format("Use %s? ", orders[index].text))) {
            // The list goes out of scope here, so the map is back before the order asks or prints
            // anything.
            return &orders[index];
        }
    }
    return nullptr;
}

}  // namespace

std::vector<int> find_pets() {
    std::vector<int> pets;
    // Slot 0 stands for no monster and is skipped. With m_max at 5 the slots tried are 4, 3, 2 and
    // 1.
    for (int m_idx = m_max - 1; m_idx > 0; --m_idx) {
        if (is_pet(m_list[m_idx])) pets.push_back(m_idx);
    }
    return pets;
}

void do_cmd_pet() {
    if (p_ptr->confused) {
        msg_print("You are too confused to command your pets");
        return;
    }
    if (find_pets().empty()) {
        msg_print("You have no pets.");
        return;
    }
    const std::vector<Order> orders = possible_orders();
    if (const Order* order = choose_order(orders)) order->carry_out();
}

}  // namespace tolvern
