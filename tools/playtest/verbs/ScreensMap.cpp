/*
 * Pictures the map of each act from the boss's end to a room half-way down, and then the map as
 * opened from within a battle. TourMap places the run's interface first, starts a run in the given
 * scene and walks it with a MapRig.
 */
#include "playtest/players/Hands.h"
#include "playtest/verbs/Screens.h"
#include "support/MapRig.h"
#include "support/RunInterface.h"

namespace {

/// Snaps the boss's end of the map, the first floors, and the preview from a room half-way down.
void TourMap(Studio& studio, const std::string& scene, const std::string& name) {
    PlaceRunInterface(studio);
    MapRig rig(studio);
    rig.StartRun(scene);
    studio.Advance(0.8f);
    studio.Snap(name + "-boss");
    // Nothing is pressed in between: six seconds after the start, the view has come from the boss
    // to the first floors by itself.
    studio.Advance(5.2f);
    studio.Snap(name + "-start");

    // Enters and leaves six rooms, passing 1 and 0 to LeaveRoom in turn, so that the path does not
    // keep to one side.
    for (int floor = 1; floor < 7; ++floor) {
        rig.EnterRoom();
        rig.LeaveRoom(floor % 2);
    }
    studio.Advance(1.4f);
    studio.Snap(name + "-walk");
    rig.EnterRoom();
    Hands(studio, Hands::Device::MOUSE).Press(Scenes::FindNamed("Open"));
    studio.Advance(0.2f);
    studio.Snap(name + "-preview");
}

const ScreenTour FOREST("map-forest", [](Studio& studio) { TourMap(studio, "ForestMap", "map-forest"); });
const ScreenTour CASTLE("map-castle", [](Studio& studio) { TourMap(studio, "CastleMap", "map-castle"); });
const ScreenTour MINES("map-mines", [](Studio& studio) { TourMap(studio, "MinesMap", "map-mines"); });

const ScreenTour FROM_BATTLE("map-from-battle", [](Studio& studio) {
    PlaceRunInterface(studio);
    MapRig(studio).StartRun();
    // The objects looked up below belong to the battle, so its scene has to be active first.
    studio.StepUntil([] { return Scenes::Active()->Name() == "Battle"; });
    Scenes::FindNamed("Tutorials")->SetActive(false);
    studio.Advance(4);
    Hands hands(studio, Hands::Device::GAMEPAD);
    hands.PickUpDevice();
    hands.Press(Scenes::FindNamed("MapButton")->FindChild("Open"));
    studio.Advance(0.5f);
    studio.Snap("map-from-battle");
});

}  // namespace
