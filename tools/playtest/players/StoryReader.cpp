/*
 * Plays one text scenario over and over and counts how often each line and answer of its script
 * has come up. The constructor enters every text with a count of 0, Visit raises the counts as it
 * answers pages, and Exhaust repeats visits while any count is still 0. The counts last as long as
 * the reader, so each visit steers towards what earlier ones left out.
 */
#include "playtest/players/StoryReader.h"

#include "hud/inventory/InventoryViewController.h"
#include "platform/content/Content.h"
#include "platform/conversation/ConversationPlayer.h"
#include "platform/conversation/ConversationText.h"
#include "platform/conversation/ConversationVariables.h"
#include "platform/core/Service.h"
#include "run/data/StaticGameData.h"
#include "support/MapRig.h"
#include "world/map/MapDataScenario.h"
#include "world/map/MapNode.h"
#include "world/scenarios/TextScenarioInteractions.h"

namespace {

constexpr float WINDOW_SECONDS = 0.4f;
constexpr int MOST_PRESSES = 20;
constexpr float LONGEST_EXIT_SECONDS = 10;

}  // namespace

StoryReader::StoryReader(Harness& game, Hands::Device device, Ref<Data::Scenarios::MapDataScenario> scenario)
    : _game(game), _rig(game), _hands(game, device), _scenario(scenario) {
    for (const auto& step : Content::Get<Conversation>("Scenario/" + scenario->scenarioName)->Steps()) {
        // Indexing alone creates the entry with a count of 0. Texts that are the same after
        // translation share one entry.
        if (const auto* say = std::get_if<Conversation::Say>(&step)) _timesRead[TranslateConversationText(say->text)];
        if (const auto* ask = std::get_if<Conversation::Ask>(&step)) {
            for (const auto& answer : ask->answers) _timesRead[TranslateConversationText(answer.text)];
        }
    }
}

std::map<std::string, std::string> StoryReader::FindActs(Harness& game) {
    std::map<std::string, std::string> acts;
    for (const auto& [act, scene] : {std::pair{"Forest", "ForestMap"}, {"Castle", "CastleMap"}, {"Mine", "MinesMap"}}) {
        MapRig(game).StartRun(scene);
        for (const auto& scenario : Content::All<Data::Scenarios::MapDataScenario>()) {
            const std::string name = scenario->Name();
            // emplace keeps the first entry, so a scenario offered in both Forest and Castle stays
            // with Forest.
            if (MapRig::Controller()->GetMapDataByName(name, Map::MapDataType::RANDOM_SCENARIO))
                acts.emplace(name, act);
        }
        // Asking an act for scenarios it does not offer is a normal part of this search, so the
        // messages about it are taken out of the log here.
        game.TakeLogged("Did not find MapData");
        game.Relaunch();
    }
    return acts;
}

void StoryReader::Exhaust(const RoomSetup& setup) {
    // Enough to go round the answers of a page several times, for the branches that chance picks.
    constexpr int MOST_FRUITLESS_VISITS = 30;
    for (int fruitless = 0; fruitless < MOST_FRUITLESS_VISITS && !Unread().empty(); ++fruitless) {
        const auto unread = Unread().size();
        Visit(setup);
        // Progress means a shorter unread list. A visit that only repeats known text uses up
        // patience, while one new text starts the count over.
        if (Unread().size() < unread) fruitless = 0;
    }
}

void StoryReader::ExhaustWithEveryKeepsake(const std::string& act) {
    using enum Relics::RelicEffect;
    Exhaust({.orbs = VARIED_DECK, .health = 70, .act = act});
    auto orbs = VARIED_DECK;
    orbs.push_back("Egg1");
    // The counts carry over from the first run, so this one only hunts for what is still unread,
    // and makes no visit if nothing is.
    Exhaust({.orbs = orbs, .relics = {REDUCE_ORB_SELF_DAMAGE, LIFESTEAL_PEG_HITS}, .health = 10, .act = act});
}

std::vector<std::string> StoryReader::Unread() const {
    std::vector<std::string> unread;
    for (const auto& [text, times] : _timesRead) {
        if (times == 0) unread.push_back(text);
    }
    return unread;
}

void StoryReader::Visit(const RoomSetup& setup) {
    _rig.Enter(_scenario->Name(), setup);
    // Has to follow Enter, which sets up the room, and needs a node with at least one child.
    StaticGameData::currentNode->secretTunnelConnection = StaticGameData::currentNode->ChildNodes().front();
    _hands.PickUpDevice();
    for (int press = 0; press < MOST_PRESSES && ConversationPlayer::Current(); ++press) {
        // Open windows come before the page's answers, and the short circuit stops at the first
        // that succeeds. If none does, pressing on would change nothing.
        if (!TakeRelic() && !PickOrb() && !TakeAnswer(*ConversationPlayer::Current())) break;
        _game.Advance(WINDOW_SECONDS);
    }
    // A conversation that is still current has either run out of things to press or used up all 20
    // presses.
    if (const auto player = ConversationPlayer::Current()) {
        return Log::Error("{} stalls at \"{}\"", _scenario->Name(), player->Line());
    }
    if (!_game.StepUntil([this] { return HasLeft(); }, LONGEST_EXIT_SECONDS))
        Log::Error("{} has no exit", _scenario->Name());
}

bool StoryReader::TakeRelic() {
    return Scenarios::TextScenarioInteractions::isOpen && PressAndConfirm(Scenes::FindNamed("Relic 1"));
}

bool StoryReader::PickOrb() {
    if (!NubbinUI::InventoryViewController::isOpen) return false;
    const auto orb = Scenes::FindNamed("DeckView")->GetInChildren<NubbinUI::PostBattle::UpgradeOption>();
    // Without an orb to choose, the way out is Back, so that an empty selection does not hold up
    // the visit.
    return orb ? PressAndConfirm(orb->Object()) : _hands.Press(Scenes::FindNamed("Back"));
}

bool StoryReader::PressAndConfirm(Ref<SceneObject> offer) {
    if (!_hands.Press(offer)) return false;
    // Gives the confirm button time to appear; it is looked up only afterwards.
    _game.Advance(WINDOW_SECONDS);
    const auto confirm = Scenes::FindNamed("ConfirmButton");
    return confirm && _hands.Press(confirm);
}

bool StoryReader::TakeAnswer(const ConversationPlayer& player) {
    const auto& answers = player.Answers();
    if (answers.empty()) return false;
    // The callback runs before the answer is pressed, while the new line is still on the page.
    if (TimesRead(player.Line())++ == 0) onNewLine();
    // Among equals the first wins: counts of 2, 1 and 1 pick the second answer, index 1. Since the
    // choice is then counted, the next visit to this page takes the third.
    const auto rarest =
        std::ranges::min_element(answers, {}, [this](const std::string& answer) { return TimesRead(answer); });
    ++TimesRead(*rarest);
    return _hands.Press(RoomRig::Answer(static_cast<int>(rarest - answers.begin())));
}

// An orb ready to aim also counts as an exit, for scenarios that lead to a shot without changing
// the scene.
bool StoryReader::HasLeft() const { return Scenes::Active()->Name() != "TextScenario" || RoomRig::AimingOrb(); }

int& StoryReader::TimesRead(const std::string& shown) {
    for (auto& [text, times] : _timesRead) {
        // The keys hold unfilled text, so each is filled in with the current variables before
        // comparing. The result is a reference so that callers can raise the count in place.
        if (Service<ConversationVariables>().FillIn(text) == shown) return times;
    }
    return _timesContinued;
}
