/*
 * Fades the curtain, sets the branch to follow, makes and arms the navigation orb, and loads the
 * next scene. The functions keep no state of their own: they work on PauseMenu::PauseBlock and on
 * StaticGameData, where the chosen index is left. Both Load and the callers that start navigation
 * ask IsBarredByDeath first, so a dead player does not leave the room.
 */
#include "world/rooms/RoomExit.h"

#include "board/orbs/PachinkoBall.h"
#include "board/prediction/PredictionManager.h"
#include "board/prediction/TrajectorySimulation.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/pause/PauseMenu.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "run/data/StaticGameData.h"
#include "world/map/MapNode.h"
#include "world/rooms/NonBattleDeathHandler.h"

namespace RoomExit {

namespace {

Ref<Tween> FadeCurtain(Ref<Image> curtain, float from, float to, float seconds) {
    curtain->Object().SetActive(true);
    curtain->SetEnabled(true);
    PauseMenu::PauseBlock = true;
    // An earlier fade must stop first, or two tweens would pull the alpha in different directions.
    Tweens::Stop(curtain);
    return Tweens::Fade(curtain, to, seconds)->From(from)->Then(curtain.Get(), [] { PauseMenu::PauseBlock = false; });
}

int BranchCount() {
    // No current node counts as no branches, so callers need no check of their own.
    return StaticGameData::currentNode ? static_cast<int>(StaticGameData::currentNode->ChildNodes().size()) : 0;
}

}  // namespace

Ref<Image> FindCurtain() {
    const auto object = Scenes::FindWithTag("Curtain");
    return object ? object->Get<Image>() : nullptr;
}

Ref<Tween> OpenCurtain(Ref<Image> curtain, float seconds) {
    return FadeCurtain(curtain, 1, 0, seconds)->Then(curtain.Get(), [curtain] { curtain->SetEnabled(false); });
}

void CloseCurtain(Ref<Image> curtain, float seconds, const Entity& owner, std::function<void()> then) {
    // A hidden curtain may keep the alpha at which it was switched off.
    const float from = curtain->IsActiveAndEnabled() ? curtain->Alpha() : 0;
    if (from < 1) {
        // The time shrinks with the distance left: from alpha 0.4 with seconds at 1, the fade
        // lasts 0.6 seconds.
        FadeCurtain(curtain, from, 1, seconds * (1 - from))->Then(&owner, std::move(then));
        return;
    }
    Tweens::Stop(curtain);
    // The fade just stopped may not reach the step that releases pausing, so it is released here.
    PauseMenu::PauseBlock = false;
    then();
}

bool IsInputBlocked() {
    return PauseMenu::Paused || PauseMenu::WasPausedAtStartOfFrame || NubbinUI::GameBlockingWindow::wasOpenThisFrame();
}

bool IsAtFork() { return BranchCount() > 1; }
void ChooseFirstBranch() { StaticGameData::chosenNextNodeIndex = 0; }
// Three children give index 2; with none, max(0, -1) gives 0 and not a negative index.
void ChooseLastBranch() { StaticGameData::chosenNextNodeIndex = std::max(0, BranchCount() - 1); }

Ref<PachinkoBall> MakeOrb(Ref<SceneObject> orb, Vec3 position, Ref<Relics::RelicManager> relicManager, Vec2 aim) {
    const auto ball = Instantiate(orb, {.position = position, .rotation = 0})->Get<PachinkoBall>();
    ball->Init(relicManager, aim, Scenes::Find<PredictionManager>());
    return ball;
}

void Arm(PachinkoBall& orb) {
    orb.Arm();
    orb.Get<TrajectorySimulation>()->SetEnabled(true);
}

bool IsBarredByDeath() {
    const auto deathHandler = Scenes::Find<Scenarios::NonBattleDeathHandler>();
    if (!deathHandler || !deathHandler->PlayerHasDied()) return false;
    if (const auto curtain = FindCurtain()) curtain->SetEnabled(false);
    return true;
}

void Load(const std::string& scene) {
    // Comes before the check for death, whose early return would otherwise leave pausing blocked
    // on the game-over screen.
    PauseMenu::PauseBlock = false;
    if (IsBarredByDeath()) return;
    if (!scene.empty()) return Scenes::Load(scene);
    if (!StaticGameData::activeMapScene.empty()) return Scenes::Load(StaticGameData::activeMapScene);
    Log::Warning("No active map set in treasure/scenario room!");
    Scenes::Load("ForestMap");
}

}  // namespace RoomExit
