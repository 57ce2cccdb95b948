// State that is global to the game and yet starts afresh with every engine.
#pragma once

#include <functional>
#include <memory>

namespace thicket {

// Runs when the current engine ends, after its scene objects are gone; the last one asked for runs first.
void AtEndOfRun(std::function<void()> action);

// The current engine's one T, made on first use.
template <class T>
T& PerRun() {
    static std::unique_ptr<T> value;
    if (!value) {
        value = std::make_unique<T>();
        AtEndOfRun([] { value.reset(); });
    }
    return *value;
}

}  // namespace thicket
