#pragma once

namespace Nubbin::ClassSystem {

/// The playable classes. Saves store these numbers.
enum class Class { Nubbin = 0, Ravorare = 1, Zizezeva = 2, Dazirozeva = 3 };

inline constexpr int CLASS_COUNT = 4;

/// A class read from a save; a number that names none gives the first.
constexpr Class KnownClass(Class saved) {
    return static_cast<int>(saved) >= 0 && static_cast<int>(saved) < CLASS_COUNT ? saved : Class::Nubbin;
}

}  // namespace Nubbin::ClassSystem
