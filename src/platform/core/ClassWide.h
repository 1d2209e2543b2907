#pragma once

#include <functional>
#include <memory>

/// Keeps the class-wide values and puts them back for each new `Application`.
namespace ClassWideState {
void Register(std::function<void()> reset);
void ResetAll();
}  // namespace ClassWideState

/// Storage for a class-wide value that starts afresh with each `Application`:
///
///     static inline bool& Paused = ClassWide(false);
///     static inline auto& StartingOrbs = ClassWide<std::vector<Ref<SceneObject>>>();
///
/// A static `Event` or `Ref` needs none of this: it empties when the entities behind it go.
template <class T>
T& ClassWide(T initial = {}) {
    const auto value = std::make_shared<T>(initial);
    ClassWideState::Register([value, initial] { *value = initial; });
    return *value;
}
