/*
 * Turns the deck into a save record and back. Saving writes template names for the owned and the
 * starting orbs, along with the class; loading finds the templates by name, sets up the class's
 * pools and builds the deck anew. Only names are kept, so changes made to an individual orb are
 * not part of this record.
 */
#include "run/deck/DeckManagerSaveData.h"

#include "platform/core/Guard.h"
#include "run/data/StaticGameData.h"

using Nubbin::ClassSystem::Class;

namespace {

// An orb listed three times is written three times, in deck order. The mark is cut off repeatedly
// because a clone of a clone carries it more than once: Stone(Clone)(Clone) becomes Stone, the
// name by which the template is found.
std::vector<std::string> TemplateNamesOf(const DeckManager::OrbList& orbs) {
    constexpr std::string_view CLONE_MARK = "(Clone)";
    std::vector<std::string> names;
    for (const auto& orb : orbs) {
        std::string_view name = orb->Name();
        while (name.ends_with(CLONE_MARK)) name.remove_suffix(CLONE_MARK.size());
        names.emplace_back(name);
    }
    return names;
}

/// An orb whose content cannot be built is reported as all broken content is, and costs the deck only that orb.
DeckManager::OrbList TemplatesNamed(const std::vector<std::string>& names, const DeckManager& deck) {
    DeckManager::OrbList orbs;
    for (const std::string& name : names) {
        Guard(&deck, [&] {
            // A name without a template is logged and skipped, so the deck comes back shorter,
            // with the others in their saved order.
            if (const auto orb = Content::FindTemplate(name, DeckManager::ORB_GROUP)) {
                orbs.push_back(orb);
            } else {
                Log::Error("Prefab/Orbs/{}.prefab not found when loading deck!", name);
            }
        });
    }
    return orbs;
}

}  // namespace

void DeckManager::DeckManagerSaveData::Describe(Fields<DeckManagerSaveData>& fields) {
    fields.Base<SaveObjectData>()
        .Add("_prefabNames", &DeckManagerSaveData::PrefabNames)
        .Add("_startingDeck", &DeckManagerSaveData::StartingOrbs)
        .Add("_class", &DeckManagerSaveData::Class);
}
REGISTER_TYPE(DeckManager::DeckManagerSaveData);

// One known orb is enough, even if other names have gone; an empty list is refused.
bool DeckManager::DeckManagerSaveData::CanBeRestored() const {
    // Judging builds nothing: an orb whose content is broken says so when the run builds it, not at every launch.
    return std::ranges::any_of(PrefabNames, [](const std::string& name) {
        return !name.empty() && Content::HasTemplate(name, DeckManager::ORB_GROUP);
    });
}

void DeckManager::SaveDeckData() const {
    // The test is for the container, not for orbs: a deck that has lost all its orbs is still
    // saved.
    if (!HasCompleteDeck()) {
        return Log::Error("DeckManager::SaveDeckData(): Attempted to save a deck, but completeDeck was null. Bailing.");
    }
    DeckManagerSaveData record;
    record.PrefabNames = TemplateNamesOf(completeDeck);
    record.StartingOrbs = TemplateNamesOf(StaticGameData::StartingOrbs);
    record.Class = _selectedClass;
    record.Save();
}

void DeckManager::LoadDeckData() {
    if (!HasCompleteDeck()) {
        return Log::Error("DeckManager::LoadDeckData(): Attempted to load a deck, but completeDeck was null. Bailing.");
    }
    const auto record = RunSaveData::Find<DeckManagerSaveData>();
    // Nothing has been changed up to here, so a run without a record keeps its deck, starting orbs
    // and pools.
    if (!record) return Log::Error("DeckManager::LoadDeckData(): The run has no saved deck. Keeping the present one.");

    const OrbList orbs = TemplatesNamed(record->PrefabNames, *this);
    StaticGameData::StartingOrbs = TemplatesNamed(record->StartingOrbs, *this);
    const auto& loadouts = StaticGameData::classLoadouts;
    // Without any loadouts the pools fall back to Nubbin. If there are loadouts but none for the
    // saved class, the pools stay as they are, and the deck is still built.
    if (loadouts.empty()) {
        SetupClassOrbPools(Class::Nubbin);
    } else if (std::ranges::any_of(loadouts, [&](const auto& pair) { return pair.Class == record->Class; })) {
        SetupClassOrbPools(record->Class);
    }
    InstantiateDeck(orbs);
}
