// Every activation in the game. One row both runs an activation and describes it.
#pragma once

#include <span>
#include <string_view>

#include "model/activation.hpp"
#include "play/magic/magic_effect.hpp"

namespace tolvern {

struct Activation {
    int key = 0;
    std::string_view description;
    std::string_view message;  // Comes before any aiming; may be empty.
    MagicEffect effect;
    RechargeTime recharge;
};

std::span<const Activation> random_artifact_activations();  // by `xtra2`
std::span<const Activation> fixed_artifact_activations();   // by `name1`
std::span<const Activation> ego_activations();              // by `name2`
std::span<const Activation> dragon_mail_activations();      // by `sval`
std::span<const Activation> ring_activations();             // by `sval`

// Effects that more than one of the tables has.
MagicEffect haste_by(int base, int sides, int extension = 5);
MagicEffect life_drain_of(int damage);
MagicEffect vampiric_drain_of(int damage);
void cure_fear_and_poison();
void spread_terror();
Activation orc_finding(int key);

}  // namespace tolvern
