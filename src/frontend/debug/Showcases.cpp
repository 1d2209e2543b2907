/*
 * Stages scenes for recording and fills managers for scenes that start outside a run. The two
 * staging components set an animator flag and hand the motion to tweens, so they have no update of
 * their own. The two populating components work in OnCreated, on a manager given in their fields.
 * The references are used without a check and have to be assigned beforehand.
 */
#include "frontend/debug/Showcases.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "run/deck/DeckManager.h"
#include "run/relics/RelicManager.h"
#include "run/relics/RelicSet.h"

namespace {

constexpr const char* HERO_MOVING = "moving";
constexpr const char* ENEMY_MOVING = "Running";

}  // namespace

void WembaMakeDudesRun::Describe(Fields<WembaMakeDudesRun>& fields) {
    using Self = WembaMakeDudesRun;
    fields.Add("nubbin", &Self::nubbin)
        .Add("playerCharacters", &Self::playerCharacters)
        .Add("enemies", &Self::enemies)
        .Add("moveOffset", &Self::moveOffset)
        .Add("nubbinMoveTime", &Self::nubbinMoveTime)
        .Add("playerMoveTime", &Self::playerMoveTime)
        .Add("enemyMoveTime", &Self::enemyMoveTime);
}
REGISTER_TYPE(WembaMakeDudesRun);

void WembaMakeDudesRun::OnFirstRun() {
    // Moves a runner by moveOffset from wherever it stands, so a group keeps its spacing if its
    // members share a duration. With the default of 20, a runner at x = -5 ends at x = 15. The
    // tween is returned so that the caller can choose its easing.
    const auto run = [this](Ref<Animator> runner, const char* flag, float seconds) {
        runner->SetBool(flag, true);
        return Tweens::MoveX(runner->Object(), runner->Object().Position().x + moveOffset, seconds);
    };
    run(nubbin, HERO_MOVING, nubbinMoveTime)->Eased(Ease::Linear);
    for (const auto& hero : playerCharacters) run(hero, HERO_MOVING, playerMoveTime)->Eased(Ease::Linear);
    // Enemies have their own animator flag and keep the easing that MoveX gives them.
    for (const auto& enemy : enemies) run(enemy, ENEMY_MOVING, enemyMoveTime);
}

namespace NubbinDebug {

void DragonTrailerScene::Describe(Fields<DragonTrailerScene>& fields) {
    using Self = DragonTrailerScene;
    fields.Add("nubbin", &Self::nubbin)
        .Add("nubbinAnimator", &Self::nubbinAnimator)
        .Add("cam", &Self::cam)
        .Add("nubbinEndPos", &Self::nubbinEndPos)
        .Add("cameraEndPos", &Self::cameraEndPos)
        .Add("nubbinMoveTime", &Self::nubbinMoveTime)
        .Add("cameraMoveTime", &Self::cameraMoveTime);
}
REGISTER_TYPE(DragonTrailerScene);

void DragonTrailerScene::OnActivated() {
    nubbinAnimator->SetBool(HERO_MOVING, true);
    // The pan is chained to the end of the walk: with the defaults the hero walks for 2 seconds,
    // the moving flag is cleared, and the camera then travels for 4. Only the x of either end
    // position is used.
    Tweens::MoveX(nubbin, nubbinEndPos.x, nubbinMoveTime)->Then(this, [this] {
        nubbinAnimator->SetBool(HERO_MOVING, false);
        Tweens::MoveX(cam->Object(), cameraEndPos.x, cameraMoveTime);
    });
}

void DebugPopulateOrbs::Describe(Fields<DebugPopulateOrbs>& fields) {
    fields.Add("deckManager", &DebugPopulateOrbs::deckManager).Add("playerClass", &DebugPopulateOrbs::playerClass);
}
REGISTER_TYPE(DebugPopulateOrbs);

void DebugPopulateOrbs::OnCreated() { deckManager->SetupClassOrbPools(playerClass); }

void DebugPopulateRelics::Describe(Fields<DebugPopulateRelics>& fields) {
    fields.Add("rm", &DebugPopulateRelics::rm).Add("globalRelics", &DebugPopulateRelics::globalRelics);
}
REGISTER_TYPE(DebugPopulateRelics);

void DebugPopulateRelics::OnCreated() {
    rm->Reset();
    rm->ResetRelicPools();
    // The relics go in after both resets and before SetupInternalRelicPools, so that the setup
    // finds the pools filled.
    for (const auto& relic : globalRelics->relics()) rm->PoolOf(relic->globalRarity).push_back(relic);
    rm->SetupInternalRelicPools();
}

}  // namespace NubbinDebug
