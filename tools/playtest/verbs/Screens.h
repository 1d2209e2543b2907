#pragma once

#include "support/Harness.h"

/// A game that draws off screen, and takes pictures of itself for `./playtest screens`.
class Studio : public Harness {
public:
    Studio(ApplicationOptions options, std::filesystem::path folder);

    /// Saves the picture as NAME.png, and reports the texts that leave their box in it.
    void Snap(std::string_view name);

    int pictures = 0;
    std::vector<std::string> overflows;

private:
    std::filesystem::path _folder;
};

/// A visit that snaps one or more screens, in a fresh `Studio` with an empty scene. A constant of this type adds it:
///
///     const ScreenTour PAUSE("pause", [](Studio& studio) { studio.LoadScene("Battle"); ...; studio.Snap("pause"); });
struct ScreenTour {
    using Visit = void (*)(Studio&);

    ScreenTour(std::string name, Visit visit) { All()[std::move(name)] = visit; }

    static std::map<std::string, Visit>& All() {
        static std::map<std::string, Visit> tours;
        return tours;
    }
};
