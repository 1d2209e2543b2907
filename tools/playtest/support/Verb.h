#pragma once

#include "playtest/support/Arguments.h"
#include "playtest/support/Report.h"

/// One thing that `./playtest` can do. A constant of this type in a file under verbs/ adds it.
struct Verb {
    using Action = Report (*)(const Arguments&);

    Verb(std::string name, std::string usage, Action action) : usage(std::move(usage)), action(action) {
        All()[std::move(name)] = this;
    }

    static std::map<std::string, const Verb*>& All() {
        static std::map<std::string, const Verb*> verbs;
        return verbs;
    }

    std::string usage;
    Action action;
};
