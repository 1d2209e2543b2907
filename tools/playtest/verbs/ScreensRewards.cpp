/*
 * Wins a prepared battle and walks through the reward screen with a gamepad, taking pictures as it
 * goes. Relic pools and gold are set up after the battle starts but before victory is triggered,
 * so they are in place when the rewards appear. The presses form one path, from new orb to upgrade
 * to relics, and each depends on the screen left by the one before.
 */
#include "playtest/players/Hands.h"
#include "playtest/verbs/Screens.h"
#include "run/gold/CurrencyManager.h"
#include "run/relics/RelicManager.h"
#include "support/BattleRig.h"
#include "support/RunInterface.h"

namespace {

const ScreenTour REWARDS("rewards", [](Studio& studio) {
    using enum Relics::RelicEffect;
    PlaceRunInterface(studio);
    BattleRig(studio).Start({.orbs = {"Dagger1", "Dagger2", "Stone1", "Stone1", "Stone1", "Stone2", "Stone3"},
                             .relics = {ADDITIONAL_NUBBIN_CHOICES},
                             .room = "ForestElite1",
                             .health = 62});
    const auto relics = Content::Get<Relics::RelicManager>("RelicManager");
    relics->PopulateRelicPools(Nubbin::ClassSystem::Class::Nubbin);
    relics->SetupInternalRelicPools();
    Currency::CurrencyManager::Instance()->AddGold(60, true);
    BattleRig::Controller()->TriggerVictory();
    studio.Advance(4);
    studio.Snap("rewards");

    Hands hands(studio, Hands::Device::GAMEPAD);
    hands.PickUpDevice();
    // Looked up after the four seconds that follow victory. Later controls are searched for
    // beneath it, so equal names elsewhere do not match.
    const auto screen = Scenes::FindNamed("RewardScreen");
    // For steps worth a picture; the 0.6 seconds let the screen respond first. Back and confirm
    // steps call Press directly.
    const auto pressAndSnap = [&](Ref<SceneObject> control, const char* picture) {
        hands.Press(control);
        studio.Advance(0.6f);
        studio.Snap(picture);
    };
    pressAndSnap(screen->FindDescendant("Orb 1"), "rewards-new-orb");
    hands.Press(screen->FindDescendant("BackButton"));
    pressAndSnap(screen->FindDescendant("Upgrade"), "rewards-deck");
    // Takes the first entry of the list, whichever orb that is.
    pressAndSnap(screen->FindDescendant("Content")->Child(0), "rewards-upgrade");
    hands.Press(screen->FindDescendant("ConfirmButton"));
    pressAndSnap(screen->FindDescendant("Continue"), "rewards-relics");
    pressAndSnap(screen->FindDescendant("Relic 1"), "rewards-relic");
});

}  // namespace
