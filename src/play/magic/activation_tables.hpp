// Every activation in the game. One row both runs an activation and describes it.
#pragma once

#include <span>
#include <string_view>

#include "model/activation.hpp"
#include "play/magic/item_effect.hpp"

namespace tolvern {

struct Activation {
    int key = 0;
    std::string_view description;
    std::string_view message;  // Comes before any aiming; may be empty.
    ItemEffect effect;
    RechargeTime recharge;
};

std::span<const Activation> random_artifact_activations();  // by `xtra2`
std::span<const Activation> fixed_artifact_activations();   // by `name1`
std::span<const Activation> ego_activations();              // by `name2`
std::span<const Activation> dragon_mail_activations();      // by `sval`
std::span<const Activation> ring_activations();             // by `sval`

// Effects that more than one of the tables has.
ItemEffect haste_by(int base, int sides, int extension = 5);
ItemEffect life_drain_of(int damage);
ItemEffect vampiric_drain_of(int damage);
void cure_fear_and_poison();
void spread_terror();
Activation orc_finding(int key);

}  // namespace tolvern
