/*
 * Takes a run across a map without playing its rooms. SetUpClass gives the run its loadout,
 * relics, deck and health, StartRun or ContinueRun then loads the map, and after that EnterRoom
 * and LeaveRoom take turns. The rig keeps no state of its own: where the run stands is read from
 * StaticGameData and the map controller.
 */
#include "support/MapRig.h"

#include "run/data/ClassLoadoutData.h"
#include "run/data/FloatVariable.h"
#include "run/data/LoadMapData.h"
#include "run/data/MapData.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/relics/RelicManager.h"
#include "run/saving/DataSerializer.h"

using Nubbin::ClassSystem::Class;

namespace {

/// The walk takes seconds, and nothing on the map minds long frames.
constexpr float LONG_FRAME = 0.1f;
// At 0.1 seconds a frame, this gives the hero 20 seconds of game time to arrive.
constexpr int LONGEST_WALK = 200;

}  // namespace

void MapRig::SetUpClass() {
    // The marker template stands for the whole block, so a second run in the same application does
    // not add BareRoom twice.
    if (!Content::FindTemplate("BareRoomMarker")) {
        _game.AddContent(R"(
templates: { BareRoomMarker: {} }
scenes:
  BareRoom:
    InputSystem: { base: InputSystem }
    Services: { components: { ControllerInputManager: {}, SaveManager: {} } }
    Camera: { base: RoomCamera }
    MapButton: { base: MapButton }
)");
    }
    const auto loadout = Content::Get<Nubbin::ClassSystem::ClassLoadoutData>("NubbinLoadout");
    StaticGameData::classLoadouts = {{Class::Nubbin, loadout}};

    const auto relics = Content::Get<Relics::RelicManager>("RelicManager");
    relics->Reset();
    relics->PopulateRelicPools(Class::Nubbin);
    relics->SetupInternalRelicPools();
    const auto deck = Content::Get<DeckManager>("DeckManager");
    deck->SetupClassOrbPools(Class::Nubbin);
    deck->InstantiateDeck(loadout->StartingOrbs);
    for (const char* health : {"PlayerMaxHealth", "PlayerHealth"}) Content::Get<FloatVariable>(health)->Reset();
}

void MapRig::StartRun(const std::string& scene) {
    SetUpClass();
    Content::Get<LoadMapData>("LoadMapData")->SetUpNewGame();
    _game.LoadScene(scene);
    _game.Step();
}

void MapRig::ContinueRun(const std::string& scene) {
    ToolBox::Serialization::DataSerializer::Setup();
    SetUpClass();
    Content::Get<LoadMapData>("LoadMapData")->SetUpContinue(scene);
    _game.LoadScene(scene);
    _game.Step();
}

Ref<Worldmap::MapNode> MapRig::EnterRoom() {
    Map::MapController& map = *Controller();
    // Whatever kind of room comes next, the map then loads the same bare scene, so one scene name
    // is enough to detect arrival.
    map.battleSceneName = ROOM_SCENE;
    map.textScenarioName = map.treasureScenarioName = map.pegMinigameScenarioName = map.shopScenarioName = ROOM_SCENE;
    for (int frame = 0; frame < LONGEST_WALK; ++frame) {
        // Read before the step, so that the room has run one more frame by the time its node is
        // returned.
        const bool hasArrived = Scenes::Active()->Name() == ROOM_SCENE;
        _game.Step(1, LONG_FRAME);
        if (hasArrived) return StaticGameData::currentNode;
    }
    return nullptr;
}

void MapRig::LeaveRoom(int branch) {
    StaticGameData::chosenNextNodeIndex = branch;
    // Decided by the contents that were loaded, not by the node's RoomType: an UNKNOWN room that
    // holds a battle must also leave by way of the controller.
    if (StaticGameData::dataToLoad->GetSceneType() == SceneType::BATTLE) {
        Controller()->ProceedAfterBattle();
    } else {
        Scenes::Load(StaticGameData::activeMapScene);
    }
    _game.Step(2);
}

Ref<Worldmap::MapNode> MapRig::NodeNamed(std::string_view name) {
    return Controller()->Object().FindDescendant(name)->Get<Worldmap::MapNode>();
}

std::vector<std::string> MapRig::Survey() {
    std::vector<std::string> lines;
    for (const auto& node : Controller()->Nodes()) {
        lines.push_back(fmt::format("{} {} {} {}", node->Object().Name(), EnumName(node->RoomType),
                                    EnumName(node->RoomStatus()), node->MapData ? node->MapData->Name() : "-"));
    }
    return lines;
}

Ref<SceneObject> MapRig::PlaceFork(Harness& game, std::span<const char* const> roomTypes) {
    std::string names, children;
    // For BATTLE and STORE, names becomes "Room0, Room1, " and children gets one entry for each.
    // YAML allows the trailing comma in a flow list or mapping, and the doubled braces are how fmt
    // prints single ones.
    for (size_t room = 0; room < roomTypes.size(); ++room) {
        names += fmt::format("Room{}, ", room);
        children += fmt::format("Room{}: {{ base: Room, components: {{ MapNode: {{ RoomType: {} }} }} }}, ", room,
                                roomTypes[room]);
    }
    const auto fork = game.Place(fmt::format(
        "Fork: {{ position: [0, -100], components: {{ MapNode: {{ _childNodes: [{}] }} }}, children: {{ {} }} }}",
        names, children));
    StaticGameData::currentNode = fork->Get<Worldmap::MapNode>();
    for (const auto& room : StaticGameData::currentNode->ChildNodes()) room->GenerateIcon();
    return fork;
}

Ref<DeckManager> MapRig::DealDeck(const std::vector<std::string>& orbs) {
    std::vector<Ref<SceneObject>> templates;
    for (const auto& orb : orbs) templates.push_back(Content::GetTemplate(orb));
    const auto deck = Content::Get<DeckManager>("DeckManager");
    deck->SetupClassOrbPools(deck->SelectedClass());
    deck->InstantiateDeck(templates);
    return deck;
}
