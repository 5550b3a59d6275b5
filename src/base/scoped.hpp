// Guards for what is set for a while: leaving the scope undoes it, however the scope is left.
#pragma once

#include <utility>

namespace tolvern {

// Gives a variable a value until the end of the scope: `const Scoped depth{monster_level, 40};`
template <typename T>
class [[nodiscard]] Scoped {
public:
    template <typename Value = T>
    Scoped(T& variable, Value value)
        : variable_{variable}, previous_{std::exchange(variable, std::move(value))} {}
    ~Scoped() { variable_ = std::move(previous_); }

    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& variable_;
    T previous_;
};

// Runs an action at the end of the scope.
template <typename Action>
class [[nodiscard]] OnExit {
public:
    explicit OnExit(Action action) : action_{std::move(action)} {}
    ~OnExit() { action_(); }

    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    Action action_;
};

}  // namespace tolvern
