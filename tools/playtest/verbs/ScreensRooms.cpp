/*
 * Enters rooms of the map one by one and pictures them before and after their choices are made. A
 * RoomRig loads the room, the Press helpers click its controls and wait, and SnapAiming often
 * closes a visit with a picture of the board that follows. The stories tour differs: a StoryReader
 * drives the dialogue and calls back for pictures.
 */
#include "platform/input/VirtualInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/Interface.h"
#include "playtest/players/StoryReader.h"
#include "playtest/verbs/Screens.h"
#include "world/map/MapDataScenario.h"

namespace {

// Waits 1.5 seconds even after a failed press, so callers can snap at once.
void Press(Studio& studio, Ref<SceneObject> control) {
    if (!Hands(studio, Hands::Device::MOUSE).Press(control)) Log::Error("A control of the room is out of reach");
    studio.Advance(1.5f);
}

// Finds the control at the moment of the call, so it must exist by then.
void Press(Studio& studio, const char* name) { Press(studio, Scenes::FindNamed(name)); }

void SnapAiming(Studio& studio, RoomRig& rig, std::string_view name) {
    // If no orb comes, the picture is still taken, just without aiming.
    if (const auto orb = rig.AwaitOrb()) Hands(studio, Hands::Device::MOUSE).Aim(orb, {1, -1});
    studio.Advance(0.6f);
    studio.Snap(name);
}

const ScreenTour TREASURE("room-treasure", [](Studio& studio) {
    RoomRig rig(studio);
    rig.Enter("ForestTreasure");
    studio.Snap("room-treasure");
    Press(studio, "OpenChest");
    studio.Snap("room-treasure-open");
    Press(studio, "SkipRelic");
    SnapAiming(studio, rig, "room-treasure-board");
});

const ScreenTour SHOP("room-shop", [](Studio& studio) {
    RoomRig rig(studio);
    rig.Enter("TravellingShop", {.gold = 70, .act = "Castle"});
    Hands pad(studio, Hands::Device::GAMEPAD);
    pad.PickUpDevice();
    // The gamepad goes first, moving the selection across and then down, before the mouse takes
    // over.
    pad.Tap("UIHorizontal");
    studio.Advance(1);
    studio.Snap("room-shop-pad");
    pad.Tap("UIVertical", -1);
    studio.Advance(1);
    studio.Snap("room-shop-pad-relics");
    const auto card = Scenes::FindNamed("Counter")->FindChild("Orbs")->Child(1);
    // Moves the mouse onto the card without clicking, so room-shop shows it pointed at; the press
    // comes after that picture. A card without a press point makes value() throw.
    VirtualInput::MoveMouse(Interface::PressPoint(*card).value());
    studio.Advance(1);
    studio.Snap("room-shop");
    Press(studio, card);
    studio.Snap("room-shop-purchase");
    Press(studio, "ConfirmButton");
    studio.Snap("room-shop-sold");
    Press(studio, "Leave");
    SnapAiming(studio, rig, "room-shop-board");
});

const ScreenTour SCENARIO("room-scenario", [](Studio& studio) {
    RoomRig rig(studio);
    rig.Enter("MossyWell");
    studio.Advance(1.5f);
    studio.Snap("room-scenario");
    Press(studio, RoomRig::Answer(1));
    studio.Snap("room-scenario-relic");
    Press(studio, "SkipRelic");
    // Answers are fetched anew for each press, since the first choice leads to a different set.
    Press(studio, RoomRig::Answer(0));
    SnapAiming(studio, rig, "room-scenario-board");
});

const ScreenTour STORIES("room-stories", [](Studio& studio) {
    constexpr float WRITING_SECONDS = 2.5f;
    for (const auto& [name, act] : StoryReader::FindActs(studio)) {
        const auto scenario = Content::Get<Data::Scenarios::MapDataScenario>(name);
        StoryReader reader(studio, Hands::Device::MOUSE, scenario);
        // Starts again at 0 for each scenario but runs on through all its keepsakes, so pictures
        // within a scenario do not share a number.
        int page = 0;
        // Set before the reading starts. Each new line gets 2.5 seconds to be written out before
        // its picture.
        reader.onNewLine = [&] {
            studio.Advance(WRITING_SECONDS);
            studio.Snap(fmt::format("room-story-{}-{}", scenario->scenarioName, ++page));
        };
        reader.ExhaustWithEveryKeepsake(act);
    }
});

const ScreenTour MINIGAME("room-minigame", [](Studio& studio) {
    RoomRig rig(studio);
    Hands hands(studio, Hands::Device::MOUSE);
    rig.Enter("ForestOrbMinigame");
    SnapAiming(studio, rig, "room-minigame-orbs");
    // The same rig moves on to another room, this time in the Mine act.
    rig.Enter("MineOrbMinigame", {.act = "Mine"});
    rig.DropOrbAt(hands, 0);
    studio.Advance(1);
    studio.Snap("room-minigame-prize");
    Press(studio, "ConfirmButton");
    SnapAiming(studio, rig, "room-minigame-fork");

    rig.Enter("ForestRelicMinigame");
    // The mouse takes screen coordinates, so the world point (0, -9) is converted through the
    // camera of the room just entered.
    VirtualInput::MoveMouse(Camera::Main()->WorldToScreen(Vec2(0, -9)));
    studio.Advance(1);
    studio.Snap("room-minigame-relics");
});

}  // namespace
