#pragma once

#include <map>

#include "platform/content/Asset.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Event.h"
#include "run/data/Class.h"

class DeckData;
class OrbPool;
class SceneObject;
namespace Battle::Pachinko {
class PersistentOrb;
}
namespace Data::Deck {
class BattleDeckOrbContainer;
class CompleteDeckOrbContainer;
}  // namespace Data::Deck
namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics

/// The run's orbs: those that the player owns, their copies in the present battle, and the pile they are drawn from.
/// All of them lie switched off under their containers; the battle plays with clones.
class DeckManager : public Asset {
public:
    using Orb = Ref<SceneObject>;
    using OrbList = std::vector<Orb>;
    class DeckManagerSaveData;

    /// The content group of all orb templates.
    static constexpr const char* ORB_GROUP = "Prefabs/Orbs";

    /// After every draw.
    static inline Event<Orb> onBallDrawn;
    /// The orb leaves the pile; a persistent one does so at its first draw only.
    static inline Event<Orb> onBallUsed;
    static inline Event<> onDeckEmpty;
    /// With the size of the pile.
    static inline Event<int> onDeckShuffled;
    static inline Event<> onDeckSizeChanged;

    /// One orb for each that the player owns.
    static inline OrbList& completeDeck = ClassWide<OrbList>();

    static void Describe(Fields<DeckManager>& fields);

    // The complete deck

    static int DeckSize() { return static_cast<int>(completeDeck.size()); }
    bool HasCompleteDeck() const { return static_cast<bool>(completeDeckOrbContainerInstance); }
    OrbList GetUpgradeableOrbs() const;
    OrbList GetOrbsForParticularLevel(int level) const;
    int GetNumberOfStonesInDeck() const;

    void InstantiateDeck(const OrbList& orbs);
    void SafeDebugInstantiateDeck(Nubbin::ClassSystem::Class selectedClass);
    void AddOrbToDeck(Orb orb);
    void AddOrbToDeckSilent(Orb orb);
    void RemoveRandomOrbFromDeck();
    /// Removes that very orb, or else the first that is equivalent.
    void RemoveSpecifiedOrbFromDeck(Orb orb);
    void SoftRemoveSpecifiedOrbFromDeck(Orb orb, bool deepRemove);
    /// Both give the template of the next level, or none when there is nothing to upgrade.
    Orb UpgradeRandomOrb();
    Orb UpgradeSpecificOrb(Orb toUpgrade);
    void RelicModifyDeck(Ref<Relics::Relic> relic);
    void DuplicateAllOrbs();
    void RemoveHalfOrbs();

    // The class's pools

    void SetupClassOrbPools(Nubbin::ClassSystem::Class selectedClass);
    Nubbin::ClassSystem::Class SelectedClass() const { return _selectedClass; }
    const OrbList& GetRandomOrbPool() const;
    /// The templates of the class's pools that have these name keys.
    OrbList GetOrbPrefabs(const std::vector<std::string>& nameKeys) const;

    // In battle

    /// From the complete deck at the start of a battle, from the battle deck at a reload.
    void ShuffleCompleteDeck(bool fromComplete);
    void ShuffleBattleDeck() { ShuffleCompleteDeck(false); }
    /// None when the pile is empty.
    Orb DrawBall();
    /// From the top of the pile down.
    OrbList GetShuffledUpgradeableOrbs() const;
    void RemoveOrbFromBattleDeck(Orb orb);
    /// Discards what is left of a persistent orb's draws. Harmless when given none.
    void ClearCurrentPersistCharges(Ref<Battle::Pachinko::PersistentOrb> inPlay);
    void ModifyStatsOnFire(Orb firedOrb);

    void SaveDeckData() const;
    void LoadDeckData();

    // For conversations. These set the variables by which a text names the orbs.

    void ClearDialogueOrbMapping() { _dialogueOrbMapping.clear(); }
    void DialoguePopulateRandomOrbs(int numChosen);
    void DialoguePopulateUpgradableOrbs(int numChosen);
    void DialoguePopulateLowestStones(int numChosen);
    void DialoguePopulateHelpfulSpiritsEvent();
    void DialoguePopulateNumberOfUpgradeableOrbs() const;
    void DialoguePopulatePlayerOwnsEgg() const;
    void DialogueUpgradeOrb(const std::string& orbKey);
    void DialogueRemoveOrb(const std::string& orbKey);
    void DialogueRemoveOrb(Orb orb);
    void DialogueDuplicateOrb(const std::string& orbKey);
    void DialogueAddOrb(Orb orb);
    void AddRandomOrbFromPool(Ref<::OrbPool> pool);
    void AddThreeRandomOrbsFromPool(Ref<::OrbPool> pool);
    void DialogueAddMultipleOrbs(Ref<::OrbPool> pool);
    void DialogueRemoveAllOrbsAndAddNew(Ref<::OrbPool> pool);
    void DialogueDuplicateRandomOrb();
    void DialogueUpgradeRandomOrb();
    void DialogueUpgradeAllStones();
    void DialogueConvertStonesToObelisks(Ref<::OrbPool> pool);
    void DialogueRemoveFirstEgg();

    /// Every orb that can be offered.
    Ref<::OrbPool> OrbPool;
    OrbList CommonOrbPool;
    OrbList UncommonOrbPool;
    OrbList RareOrbPool;
    OrbList SpecialOrbPool;
    OrbList battleDeck;
    /// The draw pile. Its top is the last element.
    OrbList shuffledDeck;

private:
    /// Whether a shuffle puts a copy of another orb in a mirror orb's place.
    enum class Mirrors { REPLACE, KEEP };

    void AppendCopyOf(Orb orb);
    static OrbList Upgradeable(OrbList orbs);
    static OrbList Stones();
    static bool RemoveEquivalent(OrbList& orbs, Orb orb);
    void Shuffle(bool fromComplete, Mirrors mirrors);
    void RenewBattleDeck(const OrbList& orbs);
    Orb CopyForMirror(const OrbList& source) const;
    static void ApplyAllFireStatModsToOrb(Orb orb);

    static void DescribeDialogueHooks(Fields<DeckManager>& fields);
    void BeginDialogueOffer();
    void OfferOrbs(const OrbList& orbs, int count);
    Orb OfferedOrb(const std::string& key) const;
    void AddNamedOrbs(const OrbList& orbs);

    Ref<Relics::RelicManager> _relicManager;
    Ref<Data::Deck::CompleteDeckOrbContainer> completeDeckOrbContainerPrefab;
    Ref<SceneObject> completeDeckOrbContainerInstance;
    Ref<Data::Deck::BattleDeckOrbContainer> battleDeckOrbContainerPrefab;
    Ref<SceneObject> battleDeckOrbContainerInstance;
    Ref<DeckData> _debugDeck;
    Nubbin::ClassSystem::Class _selectedClass = Nubbin::ClassSystem::Class::Nubbin;
    std::map<std::string, Orb> _dialogueOrbMapping;
};
