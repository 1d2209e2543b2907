/*
 * Recovers enumerator names by cutting up the compiler's spelling of a list of candidate values.
 */
#include "platform/core/EnumNames.h"

#include <algorithm>

std::size_t EnumNames::Parse(std::string_view spelling, std::span<Enumerator, CANDIDATES> found) {
    std::string_view rest = spelling.substr(spelling.find('=') + 1);
    std::size_t count = 0;
    // The position in the list gives the value, so skipped entries count as well.
    for (int index = 0; index < CANDIDATES; ++index) {
        const std::size_t end = std::min(rest.find(','), rest.size());
        std::string_view name = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));

        // "A::B" leaves "B", while "(A)7" leaves "7", which the digit test below drops as no
        // enumerator.
        name = name.substr(name.find_last_of(":) ") + 1);
        name = name.substr(0, name.find_first_of("}>]"));
        const bool isNumber = name.empty() || name.find_first_of("-0123456789") == 0;
        if (!isNumber) found[count++] = {Candidate(index), name};
    }
    return count;
}

std::string_view EnumNames::NameIn(std::span<const Enumerator> enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::string_view() : found->name;
}
