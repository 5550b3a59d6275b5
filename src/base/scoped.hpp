// Guards for what is set for a while: leaving the scope undoes it, however the scope is left.
#pragma once

#include <type_traits>
#include <utility>

namespace tolvern {

// Gives a variable a value until the end of the scope: `const Scoped depth{monster_level, 40};`
template <typename T>
class [[nodiscard]] Scoped {
public:
    Scoped(T& variable, std::type_identity_t<T> value)
        : variable_{variable}, previous_{std::exchange(variable, std::move(value))} {}
    template <typename Number>
    requires(std::is_integral_v<T>&& std::is_integral_v<Number> && !std::is_same_v<T, Number>)
        Scoped(T& variable, Number value)
        : Scoped(variable, static_cast<T>(value)) {}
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
