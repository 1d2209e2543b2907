/*
 * Reads through all scenarios of the game's content with a story reader. One test exhausts the
 * answers and checks that a map offers each story. The other plays with the smallest deck that the
 * prerequisites allow, to show that they ask for enough.
 */
#include "playtest/players/StoryReader.h"
#include "run/deck/DeckManager.h"
#include "run/relics/RelicManager.h"
#include "support/GameTest.h"
#include "world/map/MapDataScenario.h"

namespace {

using Data::Scenarios::MapDataScenario;

class StoriesTest : public GameTest {
protected:
    /// What is left of the varied deck when every orb is gone that the scenario's prerequisites can do without.
    static std::vector<std::string> LeanestDeckFor(const MapDataScenario& scenario) {
        auto orbs = StoryReader::VARIED_DECK;
        // Tries to drop each orb once and keeps the smaller deck only if the scenario is still
        // offered. Of two equal orbs where one is required, the first try succeeds and the second
        // fails, so one stays.
        for (const auto& orb : StoryReader::VARIED_DECK) {
            auto fewer = orbs;
            fewer.erase(std::ranges::find(fewer, orb));
            if (IsOffered(scenario, fewer)) orbs = fewer;
        }
        return orbs;
    }

private:
    // Overwrites the shared deck and clears the relics to ask the question, so it must not run in
    // the middle of a visit.
    static bool IsOffered(const MapDataScenario& scenario, const std::vector<std::string>& orbs) {
        std::vector<Ref<SceneObject>> templates;
        for (const auto& orb : orbs) templates.push_back(Content::GetTemplate(orb));
        const auto deck = Content::Get<DeckManager>("DeckManager");
        deck->InstantiateDeck(templates);
        const auto relics = Content::Get<Relics::RelicManager>("RelicManager");
        relics->Reset();
        return scenario.ValidatePreReqs(nullptr, deck, relics, nullptr, 1, 100);
    }
};

TEST_F(StoriesTest, EveryAnswerCanBeTakenAndLeadsOut) {
    const auto acts = StoryReader::FindActs(*this);
    for (const auto& scenario : Content::All<MapDataScenario>()) {
        SCOPED_TRACE(scenario->Name());
        EXPECT_TRUE(acts.contains(scenario->Name())) << "no map offers it";
        StoryReader reader(*this, Hands::Device::GAMEPAD, scenario);
        reader.ExhaustWithEveryKeepsake();
        EXPECT_THAT(reader.Unread(), testing::IsEmpty());
    }
}

TEST_F(StoriesTest, ThePrerequisitesAreAllThatAStoryNeeds) {
    constexpr int MOST_ANSWERS_ON_A_PAGE = 4;
    for (const auto& scenario : Content::All<MapDataScenario>()) {
        const auto orbs = LeanestDeckFor(*scenario);
        StoryReader reader(*this, Hands::Device::TOUCH, scenario);
        for (int visit = 0; visit < MOST_ANSWERS_ON_A_PAGE; ++visit) reader.Visit({.orbs = orbs, .health = 70});
        // With 1 health left, a loss of health along the way can end the run, and the story has to
        // cope with that too.
        reader.Visit({.orbs = orbs, .health = 1});
    }
}

}  // namespace
