/*
 * Asks the player for an item from the pack, the equipment or the floor. Both forms of `get_item`
 * set part of the filter for the length of the call and hand over to `ask_under_filter`, which
 * tries a replayed slot before it asks. `ItemPrompt` works out the candidates when it is made,
 * then draws and reads keys until an answer sets `done_`. The view and the list on the screen are
 * kept in `command_wrk` and `command_see`, shared with the item lists, so a list opened by an
 * earlier command can carry over.
 */
#include "rules/display/item_prompt.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/format.hpp"
#include "base/scoped.hpp"
#include "base/text.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/display/item_list.hpp"
#include "rules/object/description.hpp"
#include "rules/object/item.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pack.hpp"
#include "rules/player/requests.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

// In an inscription, "@1" lets the key 1 choose the item, and "@r1" does so for the command 'r' alone.
constexpr char TAG_MARK = '@';

// "!r" asks before the command 'r' takes the item, and "!*" before any command does.
constexpr char CONFIRM_MARK = '!';

// The first and last slots that the filter passes.
struct SlotRange {
    // The defaults make an empty range, which stands for a place that may not be chosen from.
    int first = 0;
    int last = -1;
};

bool is_empty(SlotRange range) {
    return range.first > range.last;
}

// Only the ends are trimmed. Slots in between may still fail the filter, so a choice is tested
// again by `get_item_okay`.
SlotRange candidates_among(SlotRange range) {
    while (!is_empty(range) && !item_tester_okay(inventory[range.first])) ++range.first;
    while (!is_empty(range) && !item_tester_okay(inventory[range.last])) --range.last;
    return range;
}

// Asks once for each mark in the item's inscription that guards it from the current command.
bool get_item_allow(ItemRef item) {
    const std::string_view note = inscription_of(item.object());
    // Stopping one short of the end leaves a lone mark in last place without effect, and `i + 1`
    // keeps an empty note from wrapping round. With "!r!*" the command 'r' asks twice, and one
    // refusal is enough.
    for (std::size_t i = 0; i + 1 < note.size(); ++i) {
        const bool guards = note[i] == CONFIRM_MARK && (note[i + 1] == command_cmd || note[i + 1] == '*');
        if (guards && !verify("Really try", item)) return false;
    }
    return true;
}

int get_tag(char tag) {
    const std::string for_any_command{TAG_MARK, tag};
    const std::string for_this_command{TAG_MARK, static_cast<char>(command_cmd), tag};

    for (const object_type& object : carried_items()) {
        const std::string_view note = inscription_of(object);
        // The first item with the tag wins, whether or not the filter passes it; `choose_slot`
        // does that test.
        if (contains(note, for_any_command) || contains(note, for_this_command)) return slot_of(object);
    }
    return NO_SLOT;
}

// The slot that a letter names among `count` slots from `first`.
int label_to_slot(int letter, int first, int count) {
    const int index = letter_to_index(letter);
    // The index is checked before it is used to read the inventory, as any key may arrive here.
    return index >= 0 && index < count && inventory[first + index].k_idx != 0 ? first + index : NO_SLOT;
}

int label_to_inven(int letter) {
    return label_to_slot(letter, 0, INVEN_PACK + 1);
}

int label_to_equip(int letter) {
    return label_to_slot(letter, INVEN_WIELD, INVEN_TOTAL - INVEN_WIELD);
}

void refresh_item_windows() {
    if (!show_choices) return;

    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP;
    window_stuff();
}

// One asking, under the filter that is set when it is made.
class ItemPrompt {
public:
    explicit ItemPrompt(ItemPlaces places)
        : equip_{(places & USE_EQUIP) != 0},
          inven_{(places & USE_INVEN) != 0},
          floor_{(places & USE_FLOOR) && std::ranges::any_of(objects_at(py, px), item_tester_okay)},
          pack_range_{inven_ ? candidates_among({0, INVEN_PACK - 1}) : SlotRange{}},
          equip_range_{equip_ ? candidates_among({INVEN_WIELD, INVEN_TOTAL - 1}) : SlotRange{}} {}

    bool has_candidates() const { return floor_ || !is_empty(pack_range_) || !is_empty(equip_range_); }

    bool get_item_okay(int slot) const {
        // Checked before the inventory is read, since a replayed number need not be a slot.
        if (slot < 0 || slot >= INVEN_TOTAL) return false;
        return (slot >= INVEN_WIELD ? equip_ : inven_) && item_tester_okay(inventory[slot]);
    }

    std::optional<ItemRef> ask(std::string_view question);

private:
    SlotRange range_in_view() const { return command_wrk ? equip_range_ : pack_range_; }

    std::string view_text() const;
    void show_list(bool shown);
    void answer(int key);
    void switch_view();
    void choose_from_floor();
    void choose_slot(int slot, bool confirm = false);

    // Members are initialised in the order they are declared, and the two ranges read `equip_` and
    // `inven_`, which must therefore stay above them.
    bool equip_;
    bool inven_;
    bool floor_;
    SlotRange pack_range_;
    SlotRange equip_range_;

    // The screen as it was before the list, held for as long as the list is showing.
    std::optional<SavedScreen> under_list_;
    bool done_ = false;
    std::optional<ItemRef> chosen_;
};

std::optional<ItemRef> ItemPrompt::ask(std::string_view question) {
    // A command given from a list keeps that list.
    if (!command_see) command_gap = DEFAULT_COMMAND_GAP;
    // Starts with the equipment if the pack is not allowed, or if both are and the list already
    // showing is that of the equipment.
    command_wrk = equip_ && (!inven_ || (command_see && command_wrk));
    show_list(command_see || show_choices_main);

    while (!done_) {
        refresh_item_windows();
        if (command_see) command_wrk ? show_equip() : show_inven();
        prt(format("(%s) %s", view_text(), question), 0, 0);
        answer(inkey());
    }
    show_list(false);
    return chosen_;
}

std::string ItemPrompt::view_text() const {
    // Gives, for instance, "Inven: a-f, * to see, / for Equip, ESC", with each hint present only
    // while its key has a use.
    std::string text = command_wrk ? "Equip:" : "Inven:";
    if (const SlotRange range = range_in_view(); !is_empty(range)) {
        text += format(" %c-%c,", index_to_label(range.first), index_to_label(range.last));
    }
    if (!command_see) text += " * to see,";
    if (equip_ && inven_) text += command_wrk ? " / for Inven," : " / for Equip,";
    if (floor_) text += " - for floor,";
    return text + " ESC";
}

// Any list on the screen is taken off it; one that is to be shown is drawn with the next prompt.
void ItemPrompt::show_list(bool shown) {
    // The old list goes first, so that the screen saved next does not have it in the picture.
    under_list_.reset();
    if (shown) under_list_.emplace();
    command_see = shown;
}

void ItemPrompt::answer(int key) {
    if (key == ESCAPE) {
        command_gap = DEFAULT_COMMAND_GAP;
        done_ = true;
    } else if (is_one_of(key, " *?")) {
        show_list(!command_see);
    } else if (key == '/') {
        switch_view();
    } else if (key == '-') {
        choose_from_floor();
    } else if (is_digit(key)) {
        choose_slot(get_tag(static_cast<char>(key)));
    } else if (is_return(key)) {
        const SlotRange range = range_in_view();
        // Return chooses only when there is a single candidate in view. An empty range has its
        // first slot past its last, so it rings the bell too.
        choose_slot(range.first == range.last ? range.first : NO_SLOT);
    } else {
        // A capital names the same slot as the small letter but asks for confirmation first.
        choose_slot(command_wrk ? label_to_equip(to_lower(key)) : label_to_inven(to_lower(key)),
                    is_upper(key));
    }
}

void ItemPrompt::switch_view() {
    if (!inven_ || !equip_) return bell();

    // Takes the old list off before the view changes; the loop in `ask` then draws the other one.
    show_list(command_see);
    command_wrk = !command_wrk;
}

void ItemPrompt::choose_from_floor() {
    if (!floor_) return bell();

    for (const object_type& object : objects_at(py, px)) {
        const ItemRef item = ItemRef::on_floor(o_idx_of(object));
        // The filter comes first, so no question is asked about an object that could not be
        // chosen. A refusal moves on to the next object, and if none is left the prompt stays
        // open.
        if (!item_tester_okay(object) || (other_query_flag && !verify("Try", item)) || !get_item_allow(item))
            continue;

        chosen_ = item;
        done_ = true;
        return;
    }
    bell();
}

void ItemPrompt::choose_slot(int slot, bool confirm) {
    if (!get_item_okay(slot)) return bell();

    const ItemRef item = ItemRef::in_slot(slot);
    // Unlike on the floor, a refusal here ends the prompt with nothing chosen.
    if ((!confirm || verify("Try", item)) && get_item_allow(item)) chosen_ = item;
    done_ = true;
}

std::optional<ItemRef> ask_under_filter(std::string_view pmt, std::string_view none, ItemPlaces places) {
    // Made before the replay is looked at, because a replayed slot must also lie in the places
    // allowed and pass the present filter. One that fails leads to the ordinary question.
    ItemPrompt prompt{places};
    if (const std::optional<int> slot = repeat_pull(); slot && prompt.get_item_okay(*slot))
        return ItemRef::in_slot(*slot);

    msg_flush();
    if (!prompt.has_candidates()) {
        // A list carried over from an earlier command is not kept when there is nothing to choose.
        command_see = false;
        if (!none.empty()) msg_print(none);
        return std::nullopt;
    }

    const std::optional<ItemRef> item = prompt.ask(pmt);
    prt("", 0, 0);

    // A choice from the floor holds its place in the record, but is asked for again.
    if (item) repeat_push(item->is_carried() ? item->slot() : NO_SLOT);
    return item;
}

}  // namespace

std::optional<ItemRef> get_item(std::string_view pmt, std::string_view none, ItemPlaces places,
                                ItemTester hook) {
    // Declared before the filter so that it runs after it: locals are destroyed in reverse order,
    // and the windows must be redrawn with the old filter back in place.
    const OnExit refresh{refresh_item_windows};
    const Scoped filter{item_tester_hook, std::move(hook)};
    return ask_under_filter(pmt, none, places);
}

std::optional<ItemRef> get_item(std::string_view pmt, std::string_view none, ItemPlaces places, int tval) {
    const OnExit refresh{refresh_item_windows};
    // Sets only the class. An `item_tester_hook` already in place still applies, just as the other
    // form leaves `item_tester_tval` alone.
    const Scoped filter{item_tester_tval, tval};
    return ask_under_filter(pmt, none, places);
}

bool verify(std::string_view prompt, ItemRef item) {
    return get_check(format("%s %s? ", prompt, object_full_name(item.object())));
}

}  // namespace tolvern
