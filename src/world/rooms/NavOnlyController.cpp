/*
 * Lets a shot orb pick the next map node, then leaves the room. Initialize places the orb and must
 * come before PrepareForNavigation, which arms it and shows where each group of slots leads. A
 * slot trigger then records the branch through RoomExit and closes the curtain, and the end of
 * that fade loads the scene. Once _navStarted is set, further slot hits and destroyed orbs are
 * ignored.
 */
#include "world/rooms/NavOnlyController.h"

#include "battle/navigation/SlotManager.h"
#include "board/orbs/PachinkoBall.h"
#include "board/slots/SlotTrigger.h"
#include "run/data/StaticGameData.h"
#include "run/relics/RelicManager.h"
#include "world/map/MapNode.h"
#include "world/rooms/RoomExit.h"

namespace {

constexpr int MIDDLE_SLOT = 2;

void ShowBranch(Battle::SlotManager& slots, const Worldmap::MapNode& branch) {
    slots.Object().SetActive(true);
    slots.ConfigureForNavigation(branch.activeIcon(), Worldmap::MapNode::GetColorForNodeType(branch.RoomType), 0, 0);
}

}  // namespace

void NavOnlyController::Describe(Fields<NavOnlyController>& fields) {
    fields.Add("_relicManager", &NavOnlyController::_relicManager)
        .Add("_navigationOrb", &NavOnlyController::_navigationOrb)
        .Add("_ballStartTransform", &NavOnlyController::_ballStartTransform)
        .Add("_leftSlotManager", &NavOnlyController::_leftSlotManager)
        .Add("_rightSlotManager", &NavOnlyController::_rightSlotManager)
        .Add("_fadeTime", &NavOnlyController::_fadeTime);
}
REGISTER_TYPE(NavOnlyController);

void NavOnlyController::OnActivated() {
    Listen(PachinkoBall::OnPachinkoBallDestroyed, &NavOnlyController::PachinkoBallDestroyed);
    Listen(SlotTrigger::onSlotTriggerActivated, &NavOnlyController::HandleSlotTriggerActivated);
}

void NavOnlyController::Initialize() {
    _ball = RoomExit::MakeOrb(_navigationOrb, _ballStartTransform->Position(), _relicManager);
}

void NavOnlyController::PrepareForNavigation() {
    if (RoomExit::IsBarredByDeath()) return;
    RoomExit::Arm(*_ball);
    if (!RoomExit::IsAtFork()) {
        Log::Warning("In Nav with no node data.");
        // With one way or none there is nothing to shoot for, so the scene loads at once, without
        // a fade. An empty _selectedScene means the map.
        return LoadSelectedScene();
    }
    // IsAtFork has just established that currentNode is set and has at least two children, so
    // front() is valid here.
    ShowBranch(*_leftSlotManager, *StaticGameData::currentNode->ChildNodes().front());
    ShowBranch(*_rightSlotManager, *StaticGameData::currentNode->RightChild());
}

void NavOnlyController::PachinkoBallDestroyed(Ref<PachinkoBall> lost) {
    if (_navStarted) return;
    lost->Object().Destroy();
    // A lost orb is replaced by one with the same aim, so the player can go on shooting until a
    // slot decides.
    _ball = RoomExit::MakeOrb(_navigationOrb, _ballStartTransform->Position(), _relicManager, lost->aimVector());
    RoomExit::Arm(*_ball);
}

void NavOnlyController::HandleSlotTriggerActivated(int index) {
    // Slots 0 and 1 take the first branch, 3 and above the last, and 2 decides nothing.
    if (_navStarted || index == MIDDLE_SLOT) return;
    if (index < MIDDLE_SLOT) {
        RoomExit::ChooseFirstBranch();
    } else {
        RoomExit::ChooseLastBranch();
    }
    FadeAndLoad();
}

void NavOnlyController::FadeAndLoad(std::string scene, float fadeTime) {
    const auto curtain = RoomExit::FindCurtain();
    if (!curtain) return Log::Warning("Nav controller trying to navigate with a missing curtain fade!");
    // Set only once a curtain is found, so a failed attempt leaves the controller open to another.
    _navStarted = true;
    _selectedScene = std::move(scene);
    RoomExit::CloseCurtain(curtain, fadeTime > 0 ? fadeTime : _fadeTime, *this, [this] { LoadSelectedScene(); });
}

void NavOnlyController::LoadSelectedScene() { RoomExit::Load(_selectedScene); }
