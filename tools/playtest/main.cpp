/*
 * Looks up the verb named on the command line, runs its action and prints the report as JSON on
 * stdout. Complaints go to stderr, and the exit code tells misuse from a failed report or an
 * exception.
 */
#include "playtest/support/Verb.h"

namespace {

constexpr std::string_view COMMON_OPTIONS = " [--seed N] [--jobs N]";
constexpr int EXIT_USAGE = 2;

int Play(const Arguments& arguments) {
    const auto verb = Verb::All().find(arguments.Verb());
    if (verb == Verb::All().end()) throw UsageError(fmt::format("there is no verb \"{}\"", arguments.Verb()));
    // The usage text is also what the arguments are checked against, so it has to change together
    // with the options that an action takes.
    arguments.CheckAgainst(verb->second->usage + std::string(COMMON_OPTIONS));
    const Report report = verb->second->action(arguments);
    fmt::print("{}\n", report.Json());
    return report.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** words) {
    try {
        return Play(Arguments({words + 1, words + count}));
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}\n\nusage: ./playtest VERB{}\n", error.what(), COMMON_OPTIONS);
        for (const auto& [name, verb] : Verb::All()) fmt::print(stderr, "  {} {}\n", name, verb->usage);
        return EXIT_USAGE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
