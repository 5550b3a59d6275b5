/*
 * Gives the owner a voice: each function draws a random line from the table that fits the occasion
 * and prints it as a message. Lines that name a price go through name_price, and reactions to a
 * finished purchase go through react, which adds a sound. Nothing is remembered between calls, so
 * the haggling and trading code decides when a remark is due. Tables are passed as spans, which
 * lets them differ in length.
 */
#include "play/store/remarks.hpp"

#include <span>
#include <string>
#include <string_view>

#include "base/random.hpp"
#include "model/options.hpp"
#include "play/store/prices.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

using Remarks = std::span<const std::string_view>;

// A deal is closed.
constexpr std::string_view comment_1[] = {
    "Okay.", "Fine.", "Accepted!", "Agreed!", "Done!", "Taken!",
};

// The owner has named the final price.
constexpr std::string_view comment_2a[] = {
    "You try my patience.  %s is final.",
    "My patience grows thin.  %s is final.",
};
// An alias, not a copy: a line added to comment_2a is heard by sellers as well as buyers.
constexpr const auto& comment_3a = comment_2a;

// The owner, selling, comes down.
constexpr std::string_view comment_2b[] = {
    "I can take no less than %s gold pieces.",
    "I will accept no less than %s gold pieces.",
    "Ha!  No less than %s gold pieces.",
    "You knave!  No less than %s gold pieces.",
    "That's a pittance!  I want %s gold pieces.",
    "That's an insult!  I want %s gold pieces.",
    "As if!  How about %s gold pieces?",
    "My arse!  How about %s gold pieces?",
    "May the fleas of 1000 orcs molest you!  Try %s gold pieces.",
    "May your most favourite parts go moldy!  Try %s gold pieces.",
    "May Arioch bugger you!  Perhaps %s gold pieces?",
    "Your mother was an Ogre!  Perhaps %s gold pieces?",
};

// The owner, buying, goes up.
constexpr std::string_view comment_3b[] = {
    "Perhaps %s gold pieces?",
    "How about %s gold pieces?",
    "I will pay no more than %s gold pieces.",
    "I can afford no more than %s gold pieces.",
    "Be reasonable.  How about %s gold pieces?",
    "I'll buy it as scrap for %s gold pieces.",
    "That is too much!  How about %s gold pieces?",
    "That looks war surplus!  Say %s gold pieces?",
    "Never!  %s is more like it.",
    "That's an insult!  %s is more like it.",
    "%s gold pieces and be thankful for it!",
    "%s gold pieces and not a copper more!",
};

// The player is thrown out.
constexpr std::string_view comment_4a[] = {
    "Enough!  You have abused me once too often!",
    "Arghhh!  I have had enough abuse for one day!",
    "That does it!  You shall waste my time no more!",
    "This is getting nowhere!  I'm going to Londis!",
};
// Drawn independently of comment_4a, so every line here has to make sense after every line there.
constexpr std::string_view comment_4b[] = {
    "Leave my store!",
    "Get out of my sight!",
    "Begone, you scoundrel!",
    "Out, out, out!",
};

// An insult.
constexpr std::string_view comment_5[] = {
    "Try again.",
    "Ridiculous!",
    "You will have to do better than that!",
    "Do you wish to do business or not?",
    "You've got to be kidding!",
    "You'd better be kidding!",
    "You try my patience.",
    "Hmmm, nice weather we're having.",
};

// An offer that is better than the owner's own.
constexpr std::string_view comment_6[] = {
    "I must have heard you wrong.",
    "I'm sorry, I missed that.",
    "I'm sorry, what was that?",
    "Sorry, what was that again?",
};

// The owner has bought something worthless...
constexpr std::string_view comment_7a[] = {
    "Arrgghh!",
    "You bastard!",
    "You hear someone sobbing...",
    "The shopkeeper howls in agony!",
};

// ...or worse than it looked...
constexpr std::string_view comment_7b[] = {
    "Damn!",
    "You fiend!",
    "The shopkeeper curses at you.",
    "The shopkeeper glares at you.",
};

// ...or better...
constexpr std::string_view comment_7c[] = {
    "Cool!",
    "You've made my day!",
    "The shopkeeper giggles.",
    "The shopkeeper laughs loudly.",
};

// ...or far better.
constexpr std::string_view comment_7d[] = {
    "Yipee!",
    "I think I'll retire!",
    "The shopkeeper jumps for joy.",
    "The shopkeeper smiles gleefully.",
};

// The price arrives as text, which is why the remarks hold %s and not %ld. Each line of a table
// passed here needs exactly one.
void name_price(Remarks remarks, Price price) {
    msg_format(random_element(remarks), std::to_string(price));
}

void react(Remarks remarks, Sound noise) {
    msg_print(random_element(remarks));
    sound(noise);
}

}  // namespace

// About one deal in eight brings a rumour, provided that speak_unique is on.
void say_comment_1() {
    msg_print(random_element(comment_1));
    if (!one_in(8) || !speak_unique) return;

    const std::string rumor = get_rnd_line("rumors.txt");
    // Tested before the introduction is printed, or the whisper would be announced and nothing
    // would follow.
    if (rumor.empty()) return;
    msg_print("The shopkeeper whispers something into your ear:");
    msg_print(rumor);
}

// The casts to Remarks are needed: the two arrays have different lengths, and the conditional
// operator wants one type for both.
void say_comment_2(Price price, bool annoyed) {
    name_price(annoyed ? Remarks{comment_2a} : Remarks{comment_2b}, price);
}

void say_comment_3(Price price, bool annoyed) {
    name_price(annoyed ? Remarks{comment_3a} : Remarks{comment_3b}, price);
}

// Speech alone; increase_insults shuts the store and resets its counts.
void say_comment_4() {
    msg_print(random_element(comment_4a));
    msg_print(random_element(comment_4b));
}

void say_comment_5() {
    msg_print(random_element(comment_5));
}

// Not counted as an insult: the haggle simply asks for another offer.
void say_comment_6() {
    msg_print(random_element(comment_6));
}

// Takes all three sums for the whole stack. For a price of 100, a value of 0 gives howls, and a
// value of 50 guessed at 80 gives curses. For a price of 50 and a guess of 60, a value of 90
// pleases and one of 240 or more delights. In other cases, such as a price equal to the value, the
// owner says nothing.
void purchase_analyze(Price price, Price value, Price guess) {
    // Has to come first, since a worthless object can also pass the next test.
    if (price > value && value <= 0) return react(comment_7a, SOUND_STORE1);
    if (price > value && value < guess) return react(comment_7b, SOUND_STORE2);
    if (price < value && value > guess && value < 4 * guess) return react(comment_7c, SOUND_STORE3);
    if (price < value && value > guess) return react(comment_7d, SOUND_STORE4);
}

}  // namespace tolvern
