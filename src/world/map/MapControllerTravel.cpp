/*
 * Carries the hero from the opening fade of the map to the scene of the next room. The steps hand
 * over to one another through tweens and routines: fade, camera pan on the first load, walk,
 * activation of the node, closing fade and scene load. _previousNode is the room being left until
 * NodeSelected moves it on, and the scene load relies on that having happened. Scenarios that
 * start a battle enter at the last step. What the next scene needs is left in StaticGameData.
 */
#include "hud/pause/ModalPanel.h"
#include "hud/pause/PauseMenu.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "run/data/MapDataBattle.h"
#include "run/data/MapDataPegMinigame.h"
#include "run/data/StaticGameData.h"
#include "run/startup/BossStreak.h"
#include "world/map/CameraFollowPoint.h"
#include "world/map/MapController.h"
#include "world/map/MapDataScenario.h"
#include "world/map/MapNode.h"

using Worldmap::RoomState;

namespace Map {
namespace {

/// The opening pan takes at least this share of its full time.
constexpr float SHORTEST_PAN = 0.2f;
/// Seconds in which the hero ducks into a secret tunnel, and climbs out of it.
constexpr float TUNNEL_SCALE_TIME = 0.3f;

}  // namespace

// Null when no object has the tag or the object has no Image; both callers then go on without a
// fade.
Ref<Image> MapController::FindCurtain() {
    const auto curtain = Scenes::FindWithTag("Curtain");
    return curtain ? curtain->Get<Image>() : nullptr;
}

void MapController::IntroFade() {
    if (_previousNode) _player->SetPosition(Vec2(_previousNode->Object().Position()));
    const auto curtain = FindCurtain();
    if (!curtain) {
        IntroCameraPan();
        return;
    }
    // The pause menu stays blocked while the curtain lifts; IntroCameraPan releases it.
    PauseMenu::PauseBlock = true;
    curtain->SetEnabled(true);
    Tweens::Fade(curtain, 0, fadeInTime)->From(1.0f)->Then(this, &MapController::IntroCameraPan);
}

void MapController::IntroCameraPan() {
    PauseMenu::PauseBlock = false;
    // The exchange makes the pan happen once for each controller; later calls go straight to
    // PostFadeInit. The follow point stays off during the pan and is enabled again there.
    if (std::exchange(_firstLoad, false)) {
        _cameraFollowPoint->SetEnabled(false);
        Run(PanToPlayer());
    } else {
        PostFadeInit();
    }
}

Routine MapController::PanToPlayer() {
    co_await Seconds(prePanWaitTime);
    SceneObject& camera = Camera::Main()->Object();
    const Vec2 target = Vec2(_player->Position()) + Vec2(0, _cameraFollowPoint->yOffset());
    const float wholeMap = _playerInitialPosition.y - camera.Position().y;
    // The pan is timed by the share of the map it crosses. With the camera at y -20 and the hero's
    // first position at y 0, a target at -10 gives 0.5 of the full time, while one at -18 gives
    // 0.1 and is raised to SHORTEST_PAN. The zero test avoids a division by zero.
    const float share = wholeMap == 0 ? 0 : std::max(target.y - camera.Position().y, 0.0f) / wholeMap;
    Tweens::Move(camera, target, initialCameraPanTime * std::max(share, SHORTEST_PAN))
        ->Eased(Ease::InOutSine)
        ->Then(this, &MapController::PostFadeInit);
}

void MapController::PostFadeInit() {
    // A single way on is not animated, just as DrawLinesToChildren gives a lone line no room
    // colours.
    if (_previousNode && _previousNode->ChildNodes().size() > 1) {
        _previousNode->AnimateNextLine(ChosenBranch(), nextLineColorTime);
    }
    _cameraFollowPoint->SetEnabled(true);
    Run(WalkToNextNode());
}

Routine MapController::WalkToNextNode() {
    // A notice waits to be read before the hero leaves the map with it.
    const Ref<ModalPanel> notice = ModalPanel::InScene();
    while (notice && notice->Object().IsActive()) co_await EndOfFrame();
    co_await Seconds(preWalkWaitTime);
    const Vec2 goal = _nextNode->Object().Position();
    // In a tunnel the hero shrinks to nothing before moving, so there is no walking animation and
    // no turning. FinishWalk brings back the size.
    if (StaticGameData::specificNodeOverride) {
        Tweens::Sequence(_player)
            ->Add(Tweens::Scale(_player, 0.0f, TUNNEL_SCALE_TIME))
            ->Add(Tweens::Move(_player, goal, walkTime))
            ->Then(this, &MapController::FinishWalk);
    } else {
        // The picture is mirrored when the goal lies to the left: from x 3 to x 1 flipX is true.
        _player->GetInChildren<SpriteRenderer>()->flipX = goal.x < _player->Position().x;
        SetPlayerMoving(true);
        Tweens::Move(_player, goal, walkTime)->Eased(walkCurve)->Then(this, &MapController::FinishWalk);
    }
}

void MapController::FinishWalk() {
    // Taking the override and clearing it in one step keeps the next walk from using the tunnel
    // again. The node is activated at once, while the hero is still growing back.
    if (std::exchange(StaticGameData::specificNodeOverride, nullptr)) {
        Tweens::Scale(_player, _playerDefaultScale, TUNNEL_SCALE_TIME);
    }
    _nextNode->ActivateNode();
}

void MapController::SetPlayerMoving(bool moving) const {
    if (const auto animator = _player->GetInChildren<Animator>()) animator->SetBool("moving", moving);
}

void MapController::ResolveNode(Node node) {
    if (const auto scenario = node->MapData.As<Data::Scenarios::MapDataScenario>()) scenario->Init(_deckManager);
    Run(NodeSelected(node));
}

// Both counters rise before the fade and the scene load, so the new scene already finds the new
// totalFloorCount.
Routine MapController::NodeSelected(Node node) {
    ++floorCount;
    ++StaticGameData::totalFloorCount;
    AnnounceFloor(floorCount);
    SetPlayerMoving(false);
    co_await Seconds(postWalkWaitTime);

    if (const auto curtain = FindCurtain()) {
        curtain->SetEnabled(true);
        PauseMenu::PauseBlock = true;
        const auto fade = Tweens::Fade(curtain, 1, fadeOutTime)->From(0.0f)->Eased(Ease::Linear);
        while (fade) co_await EndOfFrame();
        PauseMenu::PauseBlock = false;
    }
    // The room being left must be marked before _previousNode moves on, or the mark would land on
    // the room just entered. The load below in turn needs the new value.
    if (_previousNode) _previousNode->SetActiveState(RoomState::TRAVERSED, true, false);
    _previousNode = node;
    LoadSceneFromMapData(node->MapData);
}

// Data that is null or has no scene is replaced by a random battle, so the run goes on. Expects
// _previousNode to be the room that is entered, as it is stored as currentNode and decides whether
// this counts as a boss.
void MapController::LoadSceneFromMapData(Ref<MapData> data) {
    if (!data) {
        Log::Warning("Data is null before load, something is wrong.");
        data = ChooseRandomBattle().data;
    } else if (SceneNameFor(*data).empty()) {
        Log::Warning("MAPDATA SCENETYPE NOT MAPPED IN MAP CONTROLLER! {}", EnumName(data->GetSceneType()));
        data = ChooseRandomBattle().data;
    }
    StaticGameData::currentNode = _previousNode;
    StaticGameData::dataToLoad = data;
    StaticGameData::activeMapScene = _activeMapScene;
    FurnishRoom(data);

    const std::string scene = SceneNameFor(*data);
    // A boss room extends the streak whatever scene it loads, and leaves the victory override as
    // it is. Another battle sets that override to the current map.
    if (_previousNode && _previousNode->RoomType == Worldmap::RoomType::BOSS) {
        BossStreak::Extend();
    } else if (scene == battleSceneName) {
        StaticGameData::battleVictorySceneOverride = _activeMapScene;
    }
    Scenes::Load(scene);
}

void MapController::FurnishRoom(Ref<MapData> data) {
    data->SetBackground(GetBackground());
    if (data.As<Data::MapDataBattle>()) {
        data->SetPegboardFrame(FrameFrom(battlePegboardFrame));
    } else if (const auto minigame = data.As<MapDataPegMinigame>()) {
        data->SetPegboardFrame(FrameFrom(pegMinigamePegboardFrame));
        // Without a current bouncer the minigame keeps the prefab it has.
        if (const auto bouncer = CurrentBouncer()) minigame->bouncerPrefab = bouncer;
    } else {
        data->SetPegboardFrame(FrameFrom(scenarioPegboardFrame));
    }
}

// A scene override wins over the scene type and leads to the battle scene. An empty result means
// that no scene fits, which LoadSceneFromMapData tests for.
std::string MapController::SceneNameFor(const MapData& data) const {
    if (!data.GetSceneOverride().empty()) return battleSceneName;
    switch (data.GetSceneType()) {
        case SceneType::BATTLE: return battleSceneName;
        case SceneType::TREASURE: return treasureScenarioName;
        case SceneType::STORE: return shopScenarioName;
        case SceneType::SCENARIO: return textScenarioName;
        case SceneType::PEG_MINIGAME: return pegMinigameScenarioName;
        default: return {};
    }
}

// Skips NodeSelected, so a battle started by a scenario adds no floor and stays in the same room.
void MapController::LoadBattleFromScenario(bool elite) {
    LoadSceneFromMapData((elite ? ChooseRandomMiniboss() : ChooseRandomBattle()).data);
}

// On false nothing has been changed or loaded, and the caller has to carry on by itself. The relic
// rarity is set before the load and after the check for that reason.
bool MapController::LoadBossBattleFromScenario() {
    const auto bosses = Get<Worldmap::ScenarioBossFightData>();
    if (!bosses || bosses->availableBossFights.empty()) {
        Log::Warning("No ScenarioBossFightData found on MapController when requested by a Scenario.");
        return false;
    }
    StaticGameData::relicRarityOverride = Relics::RelicRarity::RARE;
    LoadSceneFromMapData(Random::Pick(bosses->availableBossFights));
    return true;
}

void MapController::LoadSpecificBattleFromScenario(Ref<Data::MapDataBattle> battle) { LoadSceneFromMapData(battle); }

}  // namespace Map
