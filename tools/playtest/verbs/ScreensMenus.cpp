/*
 * Stages menu windows one at a time and takes named pictures of them. A tour lays out the forest
 * backdrop with its services, input and camera, places or opens one window over it, then
 * alternates between pressing controls and taking a picture. The window is placed after the
 * backdrop has had one step, and input goes through simulated hands holding a gamepad, mouse or
 * keyboard.
 */
#include "hud/pause/ModalPanel.h"
#include "platform/text/Strings.h"
#include "playtest/players/Hands.h"
#include "playtest/verbs/Screens.h"
#include "run/deck/DeckManager.h"

namespace {

constexpr float SETTLE_TIME = 0.4f;

/// A forest behind whichever window is on show.
void SetStage(Studio& studio) {
    studio.Place(R"(
        Services: { base: GameServices }
        InputSystem: { base: InputSystem }
        Camera: { position: [0, 2], components: { Camera: {} } }
        Depths: { sprite: backgrounds/forest/depths, position: [0, -2] }
        Stage: { sprite: backgrounds/forest/stage-1, position: [0, 10], order: 1 }
    )");
    studio.Step();
}

void Show(Studio& studio, std::string_view name) {
    // Lets the window settle for 0.4 seconds first, so callers can ask for a picture right after a
    // press.
    studio.Advance(SETTLE_TIME);
    studio.Snap(name);
}

void Press(Hands& hands, std::string_view name) {
    // A failed press is logged and the tour carries on, so later pictures may show the wrong
    // window.
    if (!hands.Press(Scenes::FindNamed(name))) Log::Error("{} is out of reach", name);
}

const ScreenTour PAUSE("pause", [](Studio& studio) {
    SetStage(studio);
    studio.Place("PauseMenu: { base: PauseMenu }");
    Hands hands(studio, Hands::Device::GAMEPAD);
    hands.PickUpDevice();
    hands.Tap("Pause");
    Show(studio, "pause");

    Press(hands, "Abandon");
    Show(studio, "pause-abandon");
    // Backs out of the abandon question, so that the options are opened from the pause menu
    // itself.
    Press(hands, "KeepGoing");

    Press(hands, "OpenOptions");
    Show(studio, "pause-options");
    Press(hands, "MoreButton");
    Show(studio, "pause-options-display");
    hands.Tap("MenuTabRight");
    Show(studio, "pause-options-play");
});

const ScreenTour HOW_TO_PLAY("how-to-play", [](Studio& studio) {
    SetStage(studio);
    Call::Send(*studio.Place("HowToPlay: { base: HowToPlay }"), "ShowModal");
    Hands hands(studio, Hands::Device::MOUSE);
    // The picture comes before the test for Next, so the last page, which has no such button, is
    // included. Three pages give how-to-play-1 to how-to-play-3 with two presses.
    for (int page = 1;; ++page) {
        Show(studio, fmt::format("how-to-play-{}", page));
        if (!Scenes::FindNamed("Next")) break;
        Press(hands, "Next");
    }
});

const ScreenTour TUTORIAL("tutorial", [](Studio& studio) {
    SetStage(studio);
    const auto orb = studio.Place(R"(
        Orb:
          components:
            TutorialElement: { prefSaveKey: Tour, _tutorialTextLocKey: [basics_aim, basics_damage, basics_pegs] }
        Tutorials: { base: Tutorials }
    )");
    // Raises the draw event by hand, as no deck is dealt here. The tutorial objects must already
    // be placed to hear it.
    DeckManager::onBallDrawn(orb);
    Hands hands(studio, Hands::Device::KEYBOARD);
    hands.PickUpDevice();
    Press(hands, "Next");
    Show(studio, "tutorial");
});

const ScreenTour MODAL("modal", [](Studio& studio) {
    SetStage(studio);
    const auto modal = studio.Place("Modal: { base: ModalPanel }")->Get<ModalPanel>();
    // The question is shown but never answered, so the remaining arguments stay empty.
    modal->Choice(Strings::Translate("Menu/start_new_game_delete_old_data"), {}, {});
    Show(studio, "modal");
});

}  // namespace
