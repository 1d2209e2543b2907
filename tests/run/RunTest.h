/*
 * Gives tests of a run a launched game with known orbs, a deck, relics and health of 100 out of
 * 100. The constructor launches, and QuitAndLaunch does so again to test what outlasts a restart.
 * Both go through Launch, which sets all the members anew, so a Ref that a test copied earlier
 * belongs to the launch before. Decks are built from orb names and read back as names.
 */
#pragma once

#include "platform/storage/Files.h"
#include "run/data/FloatVariable.h"
#include "run/deck/DeckManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "run/relics/RelicSet.h"
#include "run/saving/DataSerializer.h"
#include "run/saving/PersistentPlayerData.h"
#include "support/GameTest.h"

using Nubbin::ClassSystem::Class;
using Relics::RelicEffect;
using Relics::RelicRarity;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The game's shared assets at full health, with a few plain orbs to build decks from.
class RunTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    RunTest() { Launch(); }

    /// A fault, if given, meets the files from the launch on.
    void QuitAndLaunch(Files::Fault fault = {}) {
        // The fault is set between the two calls: the old session ends without it, and the new one
        // meets it from its first file on.
        Relaunch();
        Files::SetFault(std::move(fault));
        Launch();
    }

    static Ref<SceneObject> Orb(std::string_view name) { return Content::GetTemplate(name); }

    void BuildDeck(const Names& names) {
        DeckManager::OrbList orbs;
        for (const auto& name : names) orbs.push_back(Orb(name));
        deck->InstantiateDeck(orbs);
    }

    // Cuts a name at its first bracket, so an instance called "Chert1(Clone)" reads "Chert1";
    // without a bracket, npos keeps the whole name. The default argument is evaluated at each call
    // and so reads the current complete deck, in deck order.
    static Names NamesOf(const DeckManager::OrbList& orbs = DeckManager::completeDeck) {
        Names names;
        for (const auto& orb : orbs) names.push_back(orb->Name().substr(0, orb->Name().find('(')));
        return names;
    }

    // Gives the first global relic with this effect, or null if there is none.
    Ref<Relics::Relic> RelicWith(RelicEffect effect) const {
        for (const auto& relic : relics->GlobalRelics()->relics()) {
            if (relic->effect == effect) return relic;
        }
        return nullptr;
    }

    void Gain(RelicEffect effect) { relics->AddRelic(RelicWith(effect)); }

    static Ref<Saving::PersistentPlayerData> Profile() { return Saving::PersistentPlayerData::Instance(); }

    Ref<DeckManager> deck;
    Ref<Relics::RelicManager> relics;
    Ref<Dedoruzur::DedoruzurManager> ladder;
    Ref<FloatVariable> health;
    Ref<FloatVariable> maxHealth;

private:
    void Launch() {
        // Chert1 to Chert3 form a chain of upgrades and share the name stone, which Chert2 and
        // Chert3 inherit. The other three have no next level. Glass copies another orb on reload,
        // Burr persists, and Roe goes by test_egg, the name by which tests look it up.
        AddContent(R"(
templates:
  Chert1: { group: Prefabs/Orbs, components: { Attack: { locNameString: stone, Level: 1, NextLevelPrefab: $Chert2 } } }
  Chert2: { base: Chert1, components: { Attack: { Level: 2, NextLevelPrefab: $Chert3 } } }
  Chert3: { base: Chert1, components: { Attack: { Level: 3, NextLevelPrefab: none } } }
  Glass: { base: Chert1, components: { Attack: { locNameString: test_glass, NextLevelPrefab: none }, CopyOrbOnReload: {} } }
  Burr:
    base: Chert1
    components:
      Attack: { locNameString: test_burr, NextLevelPrefab: none }
      PersistentOrb: { _relicManager: RelicManager }
  Roe: { base: Chert1, components: { Attack: { locNameString: test_egg, NextLevelPrefab: none } } }
strings:
  Orbs/test_glass_name: { en: Glass, es: Vidrio }
  Orbs/test_burr_name: { en: Burr, es: Abrojo }
  Orbs/test_egg_name: { en: Roe, es: Hueva }
)");
        ToolBox::Serialization::DataSerializer::Setup();
        deck = Content::Get<DeckManager>("DeckManager");
        relics = Content::Get<Relics::RelicManager>("RelicManager");
        ladder = Content::Get<Dedoruzur::DedoruzurManager>("DedoruzurManager");
        health = Content::Get<FloatVariable>("PlayerHealth");
        maxHealth = Content::Get<FloatVariable>("PlayerMaxHealth");
        // The maximum is set first, since a FloatVariable can be bounded by another one and would
        // be held to the older, perhaps lower limit.
        maxHealth->Set(100);
        health->Set(100);
    }
};
