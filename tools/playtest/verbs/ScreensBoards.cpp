/*
 * Pictures every peg layout whose name starts with the act, twice: while aiming and 1.6 seconds
 * after the shot. One BoardRange, built with the act's frame, serves all of the act's layouts in
 * turn, so each pass has to run from SetUp through to EndTurn.
 */
#include "playtest/players/BoardRange.h"
#include "playtest/verbs/Screens.h"
#include "run/data/PegLayout.h"

namespace {

/// Each board of the act, while the orb is aimed and a moment after it is fired.
void TourBoards(Studio& studio, const std::string& act, std::string_view frame) {
    constexpr float AIM_DEGREES = -55;
    constexpr float FLIGHT_SECONDS = 1.6f;

    BoardRange range(studio, frame);
    for (const auto& layout : Content::All<PegLayout>()) {
        // The act is a prefix of the layout's name, so a new layout joins a tour just by being
        // named after its act.
        if (!layout->Name().starts_with(act)) continue;

        range.SetUp(*layout);
        range.DealRoles();
        range.Aim(Content::GetTemplate("Stone1"), Math::Heading(AIM_DEGREES));
        studio.Snap(fmt::format("board-{}-aiming", layout->Name()));
        range.Fire();
        studio.Advance(FLIGHT_SECONDS);
        studio.Snap(fmt::format("board-{}-flight", layout->Name()));
        range.EndTurn();
    }
}

const ScreenTour FOREST("boards-forest", [](Studio& studio) { TourBoards(studio, "Forest", "BoardFrame"); });
const ScreenTour CASTLE("boards-castle", [](Studio& studio) { TourBoards(studio, "Castle", "CastleFrame"); });
const ScreenTour MINE("boards-mine", [](Studio& studio) { TourBoards(studio, "Mine", "MineFrame"); });

}  // namespace
