/*
 * Pictures the start of a new run, before and after a card is picked. The relic pools, starting
 * relics and map data are prepared before the scene is loaded, so that it opens on a run that is
 * ready.
 */
#include "playtest/players/Hands.h"
#include "playtest/verbs/Screens.h"
#include "run/data/ClassLoadoutData.h"
#include "run/data/LoadMapData.h"
#include "run/data/StaticGameData.h"
#include "run/relics/RelicManager.h"
#include "support/RunInterface.h"

namespace {

const ScreenTour DEPARTURE("departure", [](Studio& studio) {
    const auto relics = Content::Get<Relics::RelicManager>("RelicManager");
    relics->PopulateRelicPools(Nubbin::ClassSystem::Class::Nubbin);
    // Copies the class's own loadout into the static run data, where it outlasts the scene change.
    StaticGameData::StartingRelics = relics->LoadoutOf(Nubbin::ClassSystem::Class::Nubbin)->StartingRelics;
    Content::Get<LoadMapData>("LoadMapData")->SetUpNewGame();
    PlaceRunInterface(studio);
    studio.LoadScene("PostMainMenu");
    studio.Advance(2.5f);
    studio.Snap("departure");

    Hands(studio, Hands::Device::MOUSE).Press(Scenes::FindNamed("SecondCard"));
    studio.Advance(1);
    studio.Snap("departure-confirmation");
});

}  // namespace
