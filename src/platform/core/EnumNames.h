#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

/// An enumerator with its name, as the compiler spells it.
struct Enumerator {
    int value;
    std::string_view name;
};

namespace EnumNames {

/// Values from -1 to 127 and the flags up to 4096 are found; that covers every enumeration of the game.
inline constexpr int PLAIN_VALUES = 129;
inline constexpr int CANDIDATES = PLAIN_VALUES + 6;
constexpr int Candidate(int index) { return index < PLAIN_VALUES ? index - 1 : 128 << (index - PLAIN_VALUES); }

/// A text that holds the spelling of each value: "A::B" for an enumerator, "(A)7" for any other.
template <auto... VALUES>
const char* Spelling() {
    return __PRETTY_FUNCTION__;
}

std::size_t Parse(std::string_view spelling, std::span<Enumerator, CANDIDATES> found);
std::string_view NameIn(std::span<const Enumerator> enumerators, int value);

}  // namespace EnumNames

/// The enumerators of a scoped, int-sized enumeration, lowest first.
template <class E>
std::span<const Enumerator> EnumeratorsOf() {
    static std::array<Enumerator, EnumNames::CANDIDATES> found;
    static const std::size_t count = []<int... INDEX>(std::integer_sequence<int, INDEX...>) {
        return EnumNames::Parse(EnumNames::Spelling<static_cast<E>(EnumNames::Candidate(INDEX))...>(), found);
    }
    (std::make_integer_sequence<int, EnumNames::CANDIDATES>{});
    return {found.data(), count};
}

/// Empty for a value that is no enumerator.
template <class E>
std::string_view EnumName(E value) {
    return EnumNames::NameIn(EnumeratorsOf<E>(), static_cast<int>(value));
}

/// Whether the value is one of the enumeration's own, as a value read from a file need not be.
template <class E>
bool IsEnumerator(E value) {
    return !EnumName(value).empty();
}
