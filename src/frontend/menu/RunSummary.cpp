/*
 * Shows queued orb and relic unlocks in two carousels, or goes on to the main menu when there is
 * nothing to show. OnActivated reads the queues from the persistent profile, builds one capsule
 * for each orb or relic found, then empties the queues and saves. The capsules must be built
 * before the queues are emptied, since SetupOrbs and SetupRelics read them directly. OnUpdate
 * keeps the selection in step with the input device.
 */
#include "frontend/menu/RunSummary.h"

#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/Selection.h"
#include "frontend/loadout/LoadoutIcon.h"
#include "hud/widgets/FadeCurtain.h"
#include "hud/widgets/ImageCarousel.h"
#include "run/deck/DeckManager.h"
#include "run/relics/RelicManager.h"
#include "run/saving/PersistentPlayerData.h"

namespace NubbinUI::RunSummary {

namespace {

using LoadoutManager::ImageCarousel;
using LoadoutManager::LoadoutIcon;

constexpr std::string_view MAIN_MENU = "MainMenu";

// An empty list hides the carousel and skips Initialize, so Initialize is never given zero icons
// here.
bool ShowOrHide(ImageCarousel& carousel, const ImageCarousel::Icons& capsules) {
    carousel.Object().SetActive(!capsules.empty());
    if (!capsules.empty()) carousel.Initialize(capsules);
    return !capsules.empty();
}

}  // namespace

void RunSummary::Describe(Fields<RunSummary>& fields) {
    fields.Add("orbsCarousel", &RunSummary::orbsCarousel)
        .Add("relicsCarousel", &RunSummary::relicsCarousel)
        .Add("orbList", &RunSummary::orbList)
        .Add("relicList", &RunSummary::relicList)
        .Add("continueButton", &RunSummary::continueButton)
        .Add("newClassUnlockedInfo", &RunSummary::newClassUnlockedInfo)
        .Add("deckManager", &RunSummary::deckManager)
        .Add("relicManager", &RunSummary::relicManager)
        .Add("orbCapsulePrefab", &RunSummary::orbCapsulePrefab)
        .Add("relicCapsulePrefab", &RunSummary::relicCapsulePrefab)
        .Method("LoadMainMenu", &RunSummary::LoadMainMenu);
}
REGISTER_TYPE(RunSummary);

void RunSummary::OnActivated() {
    const auto profile = Saving::PersistentPlayerData::Instance();
    const bool hasNews = !profile->QueuedOrbUnlocks.empty() || !profile->QueuedRelicUnlocks.empty();
    // A queued class alone does not count as news. Leaving here touches no queue, so whatever is
    // queued stays for a later visit.
    if (!hasNews || !profile->AnyDedoruzurUnlocked()) return Scenes::LoadInBackground(MAIN_MENU);

    // Both results are stored before they are tested. Calling the two inside the || would skip the
    // relics whenever there were orbs.
    const bool showsOrbs = SetupOrbs();
    const bool showsRelics = SetupRelics();
    if (newClassUnlockedInfo) newClassUnlockedInfo->SetActive(!profile->QueuedClassUnlocks.empty());
    if (showsOrbs || showsRelics) {
        // The class queue is emptied only when the screen stays up. If the queued orbs and relics
        // yield no icon, the classes stay queued.
        profile->QueuedClassUnlocks.clear();
    } else {
        Scenes::LoadInBackground(MAIN_MENU);
    }
    // Emptied even when no icon came of them, so that the same entries do not count as news next
    // time.
    profile->QueuedOrbUnlocks.clear();
    profile->QueuedRelicUnlocks.clear();
    profile->SavePersistentData();
}

bool RunSummary::SetupOrbs() {
    ImageCarousel::Icons capsules;
    for (const auto& orb : deckManager->GetOrbPrefabs(Saving::PersistentPlayerData::Instance()->QueuedOrbUnlocks)) {
        // emplace_back returns the capsule just stored, so the icon is looked up in the same
        // object the carousel will receive.
        const auto icon =
            capsules.emplace_back(Instantiate(orbCapsulePrefab, {.parent = orbList}))->GetInChildren<LoadoutIcon>();
        icon->InitializeOrb(orb, 0);
        icon->SetupTooltipEventsOrb();
    }
    return ShowOrHide(*orbsCarousel, capsules);
}

bool RunSummary::SetupRelics() {
    ImageCarousel::Icons capsules;
    for (const auto& relic :
         relicManager->GetRelicsForEffects(Saving::PersistentPlayerData::Instance()->QueuedRelicUnlocks)) {
        const auto icon =
            capsules.emplace_back(Instantiate(relicCapsulePrefab, {.parent = relicList}))->GetInChildren<LoadoutIcon>();
        icon->InitializeRelic(relic);
        icon->SetupTooltipEventsRelic();
    }
    return ShowOrHide(*relicsCarousel, capsules);
}

void RunSummary::OnFirstRun() { Scenes::Find<FadeCurtain>()->FadeOut(); }

void RunSummary::OnUpdate() {
    const bool usesController = !UI::ControllerInputManager::IsPointerBased();
    // exchange stores the new state and returns the old one, so the selection changes only in the
    // frame where the device does. The flag starts false, so a controller in use from the start
    // selects the continue button on the first update.
    if (std::exchange(_isControllerActive, usesController) != usesController)
        Selection::Set(usesController ? continueButton : nullptr);
}

void RunSummary::LoadMainMenu() { Scenes::Load(MAIN_MENU); }

}  // namespace NubbinUI::RunSummary
