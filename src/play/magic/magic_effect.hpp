// What an item, a spell or a power does, as a value that a table can hold, and the effects that several
// of them have in common.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "base/random.hpp"
#include "model/monster_summon.hpp"
#include "model/projection.hpp"
#include "rules/effect/aimed.hpp"

namespace tolvern {

enum class Outcome {
    unnoticed,
    noticed,    // The player can tell what the item is.
    unspent,    // Noticed, but the item keeps its power: the player backed out of its prompt.
    abandoned,  // As if it had never been tried.
};

// Made from any function. One that takes an `int` is aimed, and is given the direction. It may return
// an `Outcome`, or whether it was noticed, or nothing if it always is.
class MagicEffect {
public:
    template <typename Function>
    MagicEffect(Function function) : aimed_{std::is_invocable_v<Function, int>} {
        if constexpr (std::is_invocable_v<Function, int>) {
            run_ = [function](int dir) { return outcome_of(function, dir); };
        } else {
            run_ = [function](int) { return outcome_of(function); };
        }
    }

    bool is_aimed() const { return aimed_; }
    Outcome run(int dir = NO_DIRECTION) const { return run_(dir); }

    // Asks for a direction if it needs one, and is abandoned when the player gives none.
    Outcome aim_and_run() const;

    // The same effect, noticed whatever comes of it.
    friend MagicEffect obvious(MagicEffect effect);

    // The same effect, after a message.
    friend MagicEffect announced(std::string_view message, MagicEffect effect);

private:
    template <typename Function, typename... Args>
    static Outcome outcome_of(const Function& function, Args... args) {
        using Result = std::invoke_result_t<Function, Args...>;
        if constexpr (std::is_void_v<Result>) {
            function(args...);
            return Outcome::noticed;
        } else if constexpr (std::is_same_v<Result, bool>) {
            return function(args...) ? Outcome::noticed : Outcome::unnoticed;
        } else {
            return function(args...);
        }
    }

    std::function<Outcome(int dir)> run_;
    bool aimed_;
};

MagicEffect obvious(MagicEffect effect);
MagicEffect announced(std::string_view message, MagicEffect effect);

// The outcome of an effect that asks the player for something.
constexpr Outcome spent_if(bool done) {
    return done ? Outcome::noticed : Outcome::unspent;
}

// The outcome of an effect whose prompt the player may leave at no cost.
constexpr Outcome abandoned_unless(bool done) {
    return done ? Outcome::noticed : Outcome::abandoned;
}

// The time that a rod or an activation needs before its next use.
struct RechargeTime {
    int least = 0;
    int spread = 0;  // Up to one less than this is added.
    int per_level = 0;

    int roll() const;
};

// These are always noticed.
MagicEffect ball_of(projection_type type, int damage, int radius);
MagicEffect bolt_of(projection_type type, int dice, int sides);
MagicEffect bolt_or_beam_of(int beam_percent, projection_type type, int dice, int sides);
MagicEffect beam_of(projection_type type, int damage);
MagicEffect burst_of(projection_type type, int damage, int radius);  // A ball around the player.
MagicEffect fetch_up_to(int weight);
MagicEffect teleport_by(int range);
MagicEffect light_by(int dice, int sides, int radius);
void shift_to_new_level();
void devastate_surroundings();
void shake_surroundings();
void commit_genocide();
void commit_mass_genocide();

Outcome identify_one_item();
Outcome brand_at_random();
bool shroud_in_darkness();
bool detect_all_gold();
bool detect_doors_and_stairs();
bool heal_grievous_wounds(int amount);

// From one to `most` hostile summons.
bool summon_company(SummonType type, int most);

}  // namespace tolvern
