/*
 * Walks through the main menu as a new player, as one whose files cannot be read and as a veteran,
 * and goes on to the run summary and the ladder victory. After LaunchGame, the tours press
 * controls by name through PressAndSnap, which waits for the menu to settle before any picture.
 * Each press relies on the screen that the one before it left open, so the steps cannot be
 * reordered or dropped singly. The veteran's profile is filled before the first press.
 */
#include "battle/attacks/Attack.h"
#include "platform/storage/Files.h"
#include "playtest/players/Playthrough.h"
#include "playtest/players/Sight.h"
#include "playtest/verbs/Screens.h"
#include "run/deck/DeckManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "run/saving/PersistentPlayerData.h"
#include "run/startup/Launch.h"

namespace {

constexpr float SETTLING_TIME = 2.5f;

void PressAndSnap(Studio& studio, std::string_view control, std::string_view name) {
    Player(studio, Hands::Device::MOUSE, Player::Style::CAREFUL, 1).PressWhenShown(control);
    studio.Advance(SETTLING_TIME);
    // Without a name there is only the press and the wait, for steps that merely lead to the next
    // screen.
    if (!name.empty()) studio.Snap(name);
}

/// Two of every three orbs and relics.
void FindMostThings() {
    const auto profile = Saving::PersistentPlayerData::Instance();
    int count = 0;
    for (const auto& orb : Content::TemplatesIn(DeckManager::ORB_GROUP)) {
        const auto attack = orb->Get<Battle::Attacks::Attack>();
        // Only orbs up to level 1 advance the count, as && stops before the increment for the
        // others. Counts 1 and 2 are unlocked, 3 is left out, and the relics below carry on from
        // wherever the orbs stopped.
        if (attack->Level <= 1 && ++count % 3 != 0) profile->SetOrbUnlocked(attack->locNameString);
    }
    for (const auto& relic : Content::All<Relics::Relic>()) {
        if (++count % 3 != 0) profile->SetRelicUnlocked(relic->effect);
    }
}

const ScreenTour FIRST_LAUNCH("main-menu-first", [](Studio& studio) {
    LaunchGame();
    studio.Advance(SETTLING_TIME);
    studio.Snap("main-menu");
    PressAndSnap(studio, "OpenOptions", "main-menu-options");
    PressAndSnap(studio, "MoreButton", "main-menu-options-more");
    PressAndSnap(studio, "Cancel", "");
    PressAndSnap(studio, "Cancel", "");
    PressAndSnap(studio, "Play", "main-menu-class-select");
});

// The most that the first menu has to tell: a damaged run, and a profile and settings that the system refuses to read.
const ScreenTour NOTICES("main-menu-notices", [](Studio& studio) {
    Files::WriteAllBytes(studio.DataFolder() / "Save_0r.data", Bytes(300, 7));
    for (const char* name : {"Save_0.data", "Preferences.data"})
        Files::WriteAllBytes(studio.DataFolder() / name, Bytes{1});
    studio.Relaunch();  // the settings are read anew
    // Set after the files are written and the settings read, and before the launch that must meet
    // it. It refuses reads alone, and spares Save_0r.data so that the launch gets to its damaged
    // contents.
    Files::SetFault([](Files::Operation operation, const Files::Path& path) {
        const bool isRefused = operation == Files::Operation::READ && path.filename() != "Save_0r.data";
        return isRefused ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });
    LaunchGame();
    studio.Advance(SETTLING_TIME);
    studio.Snap("main-menu-notices");
    // An error still in the log after the visit would fail the verb, so the two provoked here are
    // taken out. The first is the system's text for io_error.
    studio.TakeLogged("Input/output error");
    studio.TakeLogged("could not be read at launch");
});

const ScreenTour VETERAN("main-menu-veteran", [](Studio& studio) {
    constexpr int LADDER_LEVEL = 12;
    LaunchGame();
    Playthrough::OpenProfile(LADDER_LEVEL);
    // Marks whichever profile is current, so it has to follow OpenProfile.
    FindMostThings();
    studio.Advance(2 * SETTLING_TIME);
    studio.Snap("main-menu-veteran");
    PressAndSnap(studio, "Play", "");
    // The names only label the pictures; nothing selects a class by them. They have to follow the
    // order in which NextClass goes through the classes.
    for (const char* name : {"ravorare", "zizezeva", "dazirozeva"}) {
        PressAndSnap(studio, "NextClass", fmt::format("main-menu-class-{}", name));
    }
    PressAndSnap(studio, "OpenLoadout", "main-menu-loadout");
    PressAndSnap(studio, "EditOrbs", "main-menu-orb-editor");
    // The pad is used just for this picture; the presses after it go back to the mouse, which
    // PressAndSnap always uses.
    Hands pad(studio, Hands::Device::GAMEPAD);
    pad.PickUpDevice();
    pad.Tap("CatalogPanelTabLeft");
    pad.Tap("UIVertical", -1);
    studio.Advance(1);
    studio.Snap("main-menu-orb-editor-pad");
    PressAndSnap(studio, "Cancel", "");
    PressAndSnap(studio, "EditRelics", "");
    PressAndSnap(studio, "CatalogIcon(Clone)", "main-menu-relic-editor");
    PressAndSnap(studio, "Accept", "");
    PressAndSnap(studio, "Done", "main-menu-custom-loadout");

    // Queued before the scene loads, so that the summary finds an unlock to show.
    Saving::PersistentPlayerData::Instance()->QueuedClassUnlocks = {Nubbin::ClassSystem::Class::Ravorare};
    studio.LoadScene("RunSummary");
    studio.Advance(SETTLING_TIME);
    studio.Snap("run-summary");

    // Comes before the scene, which the endings tour loads without a ladder victory.
    Content::Get<Dedoruzur::DedoruzurManager>("DedoruzurManager")->DedoruzurVictoryAchieved();
    studio.LoadScene("FinalWinScene");
    studio.Advance(SETTLING_TIME);
    studio.Snap("ladder-victory");
});

}  // namespace
