#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Random.h"

/// Small operations on lists.
namespace NubbinUtils::ListExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[count - 1], list[Random::Shuffles().Range(0, count)]);
    }
}

/// A random element; none, and no draw, from an empty list.
template <class T>
T PickOrNone(const std::vector<T>& list) {
    return list.empty() ? T{} : Random::Pick(list);
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
bool HasDuplicates(const std::vector<T>& list) {
    return std::ranges::any_of(list, [&](const T& item) { return std::count(list.begin(), list.end(), item) > 1; });
}

/// False when the list holds it already.
template <class T>
bool AddIfMissing(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// Removes the first match; false when there is none.
template <class T>
bool RemoveFirst(std::vector<T>& list, const std::type_identity_t<T>& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace NubbinUtils::ListExtensions

namespace ArrayExtensions {

/// The element at the index, or the nearest that there is. The list must not be empty.
template <class List>
auto GetFromLengthSafeIndex(const List& list, int index) {
    return list.at(Math::Clamp(index, 0, static_cast<int>(list.size()) - 1));
}

}  // namespace ArrayExtensions
