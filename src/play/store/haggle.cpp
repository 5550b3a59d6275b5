#include "play/store/haggle.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/object.hpp"
#include "model/options.hpp"
#include "model/store.hpp"
#include "play/store/prices.hpp"
#include "play/store/remarks.hpp"
#include "play/store/store_screen.hpp"
#include "rules/object/value.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int LAST_OFFER_COLUMN = 39;
constexpr int ANSWER_LENGTH_MAX = 32;

// How often the player may quibble with a final offer.
constexpr int PATIENCE = 3;

// How buying and selling differ, besides their prices.
struct Side {
    int direction;  // The way the player's offers must move.
    std::string_view opening_word;
    std::string_view question;
    std::string_view last_offer_format;
    void (*counter_offer)(Price price, bool annoyed);
};

constexpr Side buyer{1, "Asking", "What do you offer? ", "Your last offer: %ld", say_comment_2};
constexpr Side seller{-1, "Offer", "What price do you ask? ", "Your last bid %ld", say_comment_3};

// Returns whether it was one too many.
bool increase_insults() {
    if (++st_ptr->insult_cur <= ot_ptr->insult_max) return false;

    say_comment_4();
    st_ptr->insult_cur = 0;
    st_ptr->good_buy = 0;
    st_ptr->bad_buy = 0;
    st_ptr->store_open = turn + 25000 + randint1(25000);
    return true;
}

// The same, and the owner says so if it was not.
bool haggle_insults() {
    if (increase_insults()) return true;
    say_comment_5();
    return false;
}

// The price of one, when the two agree on it without haggling.
std::optional<Price> agree_at_once(Price price, Trade trade) {
    if (trade == Trade::selling && price >= ot_ptr->max_cost) {
        msg_print("You instantly agree upon the price.");
        price = ot_ptr->max_cost;
    } else if (noneedtobargain(price)) {
        msg_print("You eventually agree upon the price.");
    } else if (auto_haggle) {
        msg_print("You quickly agree upon the price.");
        price = auto_haggled(price, trade);
    } else {
        return std::nullopt;
    }
    msg_flush();
    return price;
}

// The worst first offer that the owner will hear.
Price worst_offer(const object_type& object, Trade trade) {
    const Price value = Price{object_value(object)} * object.number;
    if (trade == Trade::selling) return value * ot_ptr->max_inflate / 100;
    return std::max<Price>(value * (200 - ot_ptr->max_inflate) / 100, 1);
}

class Haggle {
public:
    Haggle(const object_type& object, Trade trade);

    std::optional<Price> run();

private:
    // How far `to` lies from `from` in the owner's favour.
    Price toward_owner(Price from, Price to) const { return (to - from) * side_.direction; }

    std::string offer_prompt() const;
    std::optional<Price> read_offer(std::string_view answer);
    std::optional<Price> get_haggle();
    std::optional<Price> receive_offer();
    bool give_ground(Price offer);
    void answer_offer(Price offer);

    const Side& side_;
    Price cur_ask_;
    Price final_ask_;
    Price last_offer_;
    bool final_ = false;  // `cur_ask_` has been called final.
    int annoyed_ = 0;

    // From the second round on, "+10" raises the last offer, and an empty answer does so again.
    bool allow_inc_ = false;
    Price last_inc_ = 0;
};

Haggle::Haggle(const object_type& object, Trade trade)
    : side_{trade == Trade::buying ? buyer : seller},
      cur_ask_{opening_price(object, trade)},
      final_ask_{final_price(object, trade)},
      last_offer_{worst_offer(object, trade)} {
    if (const std::optional<Price> agreed = agree_at_once(final_ask_, trade)) {
        cur_ask_ = final_ask_ = *agreed;
        final_ = true;
    }
    cur_ask_ *= object.number;
    final_ask_ *= object.number;
}

std::optional<Price> Haggle::run() {
    while (const std::optional<Price> offer = receive_offer()) {
        if (*offer != cur_ask_ && !give_ground(*offer)) break;

        if (toward_owner(cur_ask_, *offer) >= 0) {
            updatebargain(*offer, final_ask_);
            return offer;
        }
        answer_offer(*offer);
    }
    return std::nullopt;
}

std::string Haggle::offer_prompt() const {
    if (final_) return format("%s [accept] ", side_.question);
    if (last_inc_ < 0) return format("%s [-%ld] ", side_.question, -last_inc_);
    if (last_inc_ > 0) return format("%s [+%ld] ", side_.question, last_inc_);
    return format("%s ", side_.question);
}

// The offer that an answer makes; nothing when it is invalid.
std::optional<Price> Haggle::read_offer(std::string_view answer) {
    answer.remove_prefix(std::min(answer.find_first_not_of(' '), answer.size()));

    const bool accepts = answer.empty() && final_;
    if (accepts || (!answer.empty() && !is_one_of(answer.front(), "+-"))) {
        last_inc_ = 0;
        return accepts ? cur_ask_ : read_decimal(answer);
    }

    if (!allow_inc_ || (answer.empty() && last_inc_ == 0)) return std::nullopt;
    if (!answer.empty()) last_inc_ = read_decimal(answer);
    return last_offer_ + last_inc_;
}

// Nothing when the player walks away.
std::optional<Price> Haggle::get_haggle() {
    while (const std::optional<std::string> answer = get_string(offer_prompt(), "", ANSWER_LENGTH_MAX)) {
        if (const std::optional<Price> offer = read_offer(*answer)) return offer;
        msg_print("Invalid response.");
    }
    return std::nullopt;
}

// An offer between the player's last and the owner's price; nothing when the deal is off.
std::optional<Price> Haggle::receive_offer() {
    put_str(format("%s :  %ld", final_ ? "Final Offer" : side_.opening_word, cur_ask_), HAGGLE_ROW, 0);
    while (const std::optional<Price> offer = get_haggle()) {
        if (toward_owner(last_offer_, *offer) < 0) {
            if (haggle_insults()) break;
        } else if (toward_owner(cur_ask_, *offer) > 0) {
            say_comment_6();
        } else {
            return offer;
        }
    }
    return std::nullopt;
}

// The owner closes about as much of the gap as the player just did. False when the deal is off.
bool Haggle::give_ground(Price offer) {
    const Price least = ot_ptr->haggle_per;
    const Price most = 3 * least;

    Price percent = 100 * toward_owner(last_offer_, offer) / toward_owner(last_offer_, cur_ask_);
    if (percent < least && haggle_insults()) return false;
    if (percent > most) percent = std::max(percent * 3 / 4, most);
    percent += rand_between(-2, 2);

    const Price concession = std::max<Price>(toward_owner(offer, cur_ask_) * percent / 100 + 1, 0);
    cur_ask_ -= concession * side_.direction;
    if (toward_owner(final_ask_, cur_ask_) >= 0) return true;

    cur_ask_ = final_ask_;
    final_ = true;
    if (++annoyed_ <= PATIENCE) return true;

    increase_insults();
    return false;
}

void Haggle::answer_offer(Price offer) {
    last_offer_ = offer;
    allow_inc_ = true;
    prt("", HAGGLE_ROW, 0);
    put_str(format(side_.last_offer_format, last_offer_), HAGGLE_ROW, LAST_OFFER_COLUMN);
    side_.counter_offer(cur_ask_, annoyed_ > 0);
}

}  // namespace

std::optional<Price> purchase_haggle(const object_type& object) {
    return Haggle{object, Trade::buying}.run();
}

std::optional<Price> sell_haggle(const object_type& object) {
    return Haggle{object, Trade::selling}.run();
}

void decrease_insults() {
    if (st_ptr->insult_cur > 0) --st_ptr->insult_cur;
}

bool store_is_locked(const store_type& shop) {
    return shop.store_open >= turn;
}

}  // namespace tolvern
